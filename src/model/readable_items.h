// What an assistive technology reads: the group, with one radio button per item a program has
// not hidden, in item order. A child's index counts the shown items before it. The backends
// give the roles and events their toolkit's form; the names, states, actions, relations and
// places come from here.
#pragma once

#include <string>
#include <vector>

#include "quorvel/core_export.h"

#include "host/text.h"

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

// The group's name: the frame's title. A non-empty title labels every item (as a group box's
// title labels its buttons): the items' Label relation, the group's Labelled ones.
QUORVEL_CORE_EXPORT std::string groupName(const Quorvel& q);
QUORVEL_CORE_EXPORT bool titleLabelsItems(const Quorvel& q);

// What the backend's own object says of the control as a whole.
struct QUORVEL_CORE_EXPORT Control {
    bool enabled = true; // takes input (a disabled ancestor disables it too)
    bool visible = true; // shown on screen
    bool focused = false;
};

// The states of one item, an existing one.
struct QUORVEL_CORE_EXPORT ItemReading {
    bool checkable = true, checked = false;
    bool focusable = true, focused = false; // focused: the control's focus mark is on it
    bool enabled = false;                   // the control and the item enabled
    bool shown = false; // the control shown, the item not hidden, its caption showing
    // A program hid the item: it is not among the group's children.
    bool removed = false;
    // Its actions are offered and performed.
    bool usable() const { return enabled && shown; }
};
QUORVEL_CORE_EXPORT ItemReading readItem(const Quorvel& q, int item, const Control& c);

// The item's name: its caption.
QUORVEL_CORE_EXPORT std::string itemName(const Quorvel& q, int item);
// Its place among the children, "n of N": position from 1, and the count; position 0 for a
// hidden item, which has none.
struct QUORVEL_CORE_EXPORT Place {
    int position = 0, count = 0;
};
QUORVEL_CORE_EXPORT Place itemPlace(const Quorvel& q, int item);
// Its description: the tool tip, and the place as a reader announces it (translatable); a
// hidden item's tool tip alone.
QUORVEL_CORE_EXPORT host::Text itemDescription(const Quorvel& q, int item);

// A radio button's actions, and press: Toggle and Press choose the item, SetFocus puts the
// focus mark on it. None while the item cannot be used.
enum class Action { Toggle, Press, SetFocus };
QUORVEL_CORE_EXPORT std::vector<Action> itemActions(const ItemReading& r);
} // namespace readable

} // namespace quorvel
