// The names by which commands address the control's children.
#pragma once

#include <optional>
#include <string_view>

#include "automation/driver.h"
#include "host/variant.h"
#include "model/quorvel.h"

namespace quorvel::automation {

// Image1, Image2, Image3, Label1 (without regard to case).
std::optional<ItemArray> itemArrayNamed(std::string_view name);
std::string_view itemArrayName(ItemArray array);
// The member count of that array, and whether member `index` exists.
bool memberExists(const Quorvel& q, ItemArray array, long index);
// A member index from a value: Subscript when it does not convert or names no member.
host::Result<int> memberIndex(const Quorvel& q, ItemArray array, const host::Variant& index);

} // namespace quorvel::automation
