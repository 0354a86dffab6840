/*
 * Keeps a control's settings in memory as an ordered list of key and value pairs. Writing goes
 * through the default test first: a value equal to its default removes the key, anything else is
 * set. Reading falls back to the caller's default, so the same default must be passed on both
 * sides for a setting to survive the round trip.
 */
#include "host/bag.h"

#include <algorithm>
#include <cctype>

namespace quorvel::host {

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test comes first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool sameAsDefault(const Variant& value, const Variant& dflt) {
    auto numericLike = [](const Variant& v) { return v.isNumeric() || v.isEmpty(); };
    if (numericLike(value) && numericLike(dflt)) {
        auto a = value.toDouble(), b = dflt.toDouble();
        // A failed conversion counts as different, so the value is stored rather than dropped.
        return a.ok() && b.ok() && *a == *b;
    }
    if (value.type() == VarType::String && dflt.type() == VarType::String)
        return value.rawString() == dflt.rawString();
    if (value.type() == VarType::Font && dflt.type() == VarType::Font)
        return value.rawFont() == dflt.rawFont();
    return false;
}

} // namespace quorvel::host

namespace quorvel::host::memory {

const Variant* Bag::find(std::string_view key) const {
    for (const auto& [k, v] : entries_)
        if (equalsIgnoreCase(k, key)) return &v;
    return nullptr;
}

void Bag::set(std::string_view key, Variant value) {
    for (auto& [k, v] : entries_) {
        if (equalsIgnoreCase(k, key)) {
            v = std::move(value);
            return;
        }
    }
    // The new entry may move the vector's storage, so a pointer obtained from find must not be
    // kept across a set.
    entries_.emplace_back(std::string(key), std::move(value));
}

bool Bag::unset(std::string_view key) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return equalsIgnoreCase(e.first, key); });
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
}

Result<Variant> Bag::ReadProperty(std::string_view key, const Variant& dflt) {
    const Variant* v = find(key);
    return v != nullptr ? *v : dflt;
}

Status Bag::WriteProperty(std::string_view key, const Variant& value, const Variant& dflt) {
    // Removing the key matters when an earlier write stored something else: after 5 and then the
    // default 0, a read must give 0, not 5.
    if (sameAsDefault(value, dflt))
        unset(key);
    else
        set(key, value);
    return {};
}

} // namespace quorvel::host::memory
