/*
 * Stores properties as key and value pairs in the order they were first added, leaving out values
 * that match their default, so that reading a missing key returns the caller's default.
 */
#include "host/memory/bag.h"

#include <algorithm>

namespace quorvel::host::memory {

// The pointer leads into entries_, so adding or removing an entry can invalidate it.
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
    // Removing the entry also drops an earlier value, which ReadProperty would otherwise keep
    // returning.
    if (sameAsDefault(value, dflt))
        unset(key);
    else
        set(key, value);
    return {};
}

} // namespace quorvel::host::memory
