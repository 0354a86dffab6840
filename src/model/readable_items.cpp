/*
 * Works out how the group and its items are read out: name, state, place, description and actions.
 * Hidden items get no child number, so the others are numbered without gaps, and childOfItem and
 * itemOfChild convert between the two numberings. The hidden list is built anew from the control
 * at each use, so nothing here can go stale.
 */
#include "model/readable_items.h"

#include "model/quorvel.h"

namespace quorvel::readable {

std::vector<int> hiddenItems(const Quorvel& q) {
    std::vector<int> out;
    const int count = q.Label1().Count();
    for (int i : q.itemStates().nonDefaultItems()) {
        // Stopping here relies on ascending indices, as do the early exits in both conversions
        // below.
        if (i >= count) break;
        if (!q.itemStates().visible(i)) out.push_back(i);
    }
    return out;
}

int itemCount(const Quorvel& q) {
    return q.Label1().Count() - static_cast<int>(hiddenItems(q).size());
}

int childOfItem(const Quorvel& q, int item) {
    if (!q.itemStates().visible(item)) return -1;
    int child = item;
    for (int h : hiddenItems(q)) {
        if (h >= item) break;
        --child;
    }
    return child;
}

int itemOfChild(const Quorvel& q, int child) {
    int item = child;
    for (int h : hiddenItems(q)) {
        // Compares with the growing item, not with child: with 1 and 3 hidden, child 2 becomes 3,
        // then 4.
        if (h > item) break;
        ++item;
    }
    return item;
}

} // namespace quorvel::readable

namespace quorvel::readable {

std::string groupName(const Quorvel& q) {
    const Result<std::string> title = q.Caption();
    return title.ok() ? *title : std::string();
}

bool titleLabelsItems(const Quorvel& q) {
    return !groupName(q).empty();
}

ItemReading readItem(const Quorvel& q, int item, const Control& c) {
    ItemReading r;
    const ItemStates& states = q.itemStates();
    const Result<int16_t> value = q.Value();
    // Value counts from 1, so Value 3 checks item 2; a Value that can't be read checks none.
    r.checked = value.ok() && *value == item + 1;
    r.focused = c.focused && q.FocusItem() == item;
    r.enabled = c.enabled && states.enabled(item);
    r.shown =
        c.visible && states.visible(item) && q.Label1().exists(item) && q.Label1()[item].shown();
    r.removed = !states.visible(item);
    return r;
}

std::string itemName(const Quorvel& q, int item) {
    return q.Label1().exists(item) ? q.Label1()[item].Caption() : std::string();
}

Place itemPlace(const Quorvel& q, int item) {
    const int child = childOfItem(q, item);
    // A hidden item has no place; itemDescription recognizes this by position 0 and gives the tip
    // alone.
    if (child < 0) return {};
    return {child + 1, itemCount(q)};
}

host::Text itemDescription(const Quorvel& q, int item) {
    using host::Text;
    std::string tip = q.itemStates().toolTip(item);
    const Place place = itemPlace(q, item);
    if (place.position == 0) return Text::literal(std::move(tip));
    Text position = host::itemPosition(place.position, place.count);
    if (tip.empty()) return position;
    return Text(host::Msg::ItemTipAndPlace, {Text::literal(std::move(tip)), std::move(position)});
}

std::vector<Action> itemActions(const ItemReading& r) {
    if (!r.usable()) return {};
    return {Action::Toggle, Action::Press, Action::SetFocus};
}

} // namespace quorvel::readable
