// The property bag through which a container saves and restores a control's settings, and the
// in-memory bag that the headless container and the form files use.
#pragma once

#include "quorvel/core_export.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/variant.h"

namespace quorvel::host {

class QUORVEL_CORE_EXPORT PropertyBag {
public:
    virtual ~PropertyBag() = default;
    // The value stored under the key, or `dflt` when the key is absent.
    virtual Result<Variant> ReadProperty(std::string_view key, const Variant& dflt) = 0;
    // Stores the value under the key; a value equal to its default is left out.
    virtual Status WriteProperty(std::string_view key, const Variant& value,
                                 const Variant& dflt) = 0;
};

// Whether a value equals its default for the bag's purpose: numbers (and Booleans and Empty,
// which reads as 0) by value, strings and fonts exactly.
QUORVEL_CORE_EXPORT bool sameAsDefault(const Variant& value, const Variant& dflt);

QUORVEL_CORE_EXPORT bool equalsIgnoreCase(std::string_view a, std::string_view b);

} // namespace quorvel::host

namespace quorvel::host::memory {

// An ordered, in-memory bag. Keys match without regard to case and keep their first spelling.
class QUORVEL_CORE_EXPORT Bag : public PropertyBag {
public:
    using Entry = std::pair<std::string, Variant>;

    Result<Variant> ReadProperty(std::string_view key, const Variant& dflt) override;
    Status WriteProperty(std::string_view key, const Variant& value, const Variant& dflt) override;

    void clear() { entries_.clear(); }
    void set(std::string_view key, Variant value);
    bool unset(std::string_view key);
    const Variant* find(std::string_view key) const;
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<Entry>& entries() { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace quorvel::host::memory
