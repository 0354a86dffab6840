// What an assistive technology reads as the group's children: the items a program has not hidden,
// in item order. A child's index counts the shown items before it.
#pragma once

#include <vector>

#include "quorvel/core_export.h"

namespace quorvel {

class Quorvel;

namespace readable {
// The hidden items, in order, among the items there are.
QUORVEL_CORE_EXPORT std::vector<int> hiddenItems(const Quorvel& q);
// How many children the group has.
QUORVEL_CORE_EXPORT int itemCount(const Quorvel& q);
// The child index of `item`; -1 for a hidden one.
QUORVEL_CORE_EXPORT int childOfItem(const Quorvel& q, int item);
// The item that child `child` stands for.
QUORVEL_CORE_EXPORT int itemOfChild(const Quorvel& q, int child);
} // namespace readable

} // namespace quorvel
