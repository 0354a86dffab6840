/*
 * Translates between child array names and ItemArray values and checks indices against the
 * control's arrays. Both name lookups walk the same table, and memberIndex relies on memberExists
 * for its range check.
 */
#include "automation/targets.h"

#include "host/bag.h"

namespace quorvel::automation {

namespace {
constexpr std::array<std::pair<std::string_view, ItemArray>, 4> kArrays{{
    {"Image1", ItemArray::Image1},
    {"Image2", ItemArray::Image2},
    {"Image3", ItemArray::Image3},
    {"Label1", ItemArray::Label1},
}};
} // namespace

std::optional<ItemArray> itemArrayNamed(std::string_view name) {
    for (const auto& [n, a] : kArrays)
        if (host::equalsIgnoreCase(n, name)) return a;
    return std::nullopt;
}

std::string_view itemArrayName(ItemArray array) {
    for (const auto& [n, a] : kArrays)
        if (a == array) return n;
    // An array that is not in the table has an empty name.
    return "";
}

bool memberExists(const Quorvel& q, ItemArray array, long index) {
    // Tested before the narrowing cast; 32768 is refused without asking the array.
    if (index < 0 || index > INT16_MAX) return false;
    const int i = static_cast<int>(index);
    switch (array) {
    case ItemArray::Image1:
        return q.Image1().exists(i);
    case ItemArray::Image2:
        return q.Image2().exists(i);
    case ItemArray::Image3:
        return q.Image3().exists(i);
    case ItemArray::Label1:
        return q.Label1().exists(i);
    }
    return false;
}

host::Result<int> memberIndex(const Quorvel& q, ItemArray array, const host::Variant& index) {
    auto i = index.toLong();
    // A failed conversion is caught first, so *i is read only when it holds a number.
    if (!i.ok() || !memberExists(q, array, *i)) return host::Err::Subscript;
    return static_cast<int>(*i);
}

} // namespace quorvel::automation
