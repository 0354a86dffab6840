// The container's property bag in memory.
#pragma once

#include "quorvel/core_export.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/bag.h"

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
