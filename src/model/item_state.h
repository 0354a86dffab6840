// Per-item state beside the captions: enabled, shown, tool tip, help text and icon. Every item
// starts enabled, shown and without texts; only items that differ cost anything, and a table where
// every item is at its defaults is empty, so the layout's per-item read is one bounds test.
#pragma once

#include "quorvel/core_export.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/status.h"

namespace quorvel {

// The saved form of the per-item state: four strings, each empty while every item is at its
// default. The index lists are "2;5;"; the texts are "3=text;" records, with "\\" and "\;"
// standing for a backslash and a semicolon inside the text.
struct QUORVEL_CORE_EXPORT SavedItemStates {
    std::string disabled, hidden, toolTips, helpTexts;
};

class QUORVEL_CORE_EXPORT ItemStates {
public:
    // Item indices run from 0 to kMaxItems - 1 (the items that can carry a caption).
    static bool inRange(int item);

    bool enabled(int item) const { return (flags(item) & kDisabled) == 0; }
    bool visible(int item) const { return (flags(item) & kHidden) == 0; }
    // Enabled and shown: the user can reach and choose it.
    bool available(int item) const { return flags(item) == 0; }
    // No item is disabled or hidden (the layout and the keys then skip the per-item checks).
    bool allAvailable() const { return flags_.empty(); }

    std::string toolTip(int item) const { return std::string(toolTips_.find(item)); }
    std::string helpText(int item) const { return std::string(helpTexts_.find(item)); }
    // The icon the item shows, as the id of an image the backend keeps (model/item_icons.h);
    // 0 for none. Icons are the backend's: they are neither saved nor replaced by load(), and
    // they count neither as a change for the layout nor in nonDefaultItems().
    int icon(int item) const {
        return item >= 0 && static_cast<size_t>(item) < icons_.size()
                   ? icons_[static_cast<size_t>(item)]
                   : 0;
    }
    // Some item shows an icon.
    bool anyIcon() const { return !icons_.empty(); }

    // The setters return whether anything changed. `item` must be in range.
    bool setEnabled(int item, bool on) { return setFlag(item, kDisabled, !on); }
    bool setVisible(int item, bool on) { return setFlag(item, kHidden, !on); }
    bool setToolTip(int item, std::string_view s) { return setText(toolTips_, s, item); }
    bool setHelpText(int item, std::string_view s) { return setText(helpTexts_, s, item); }
    bool setIcon(int item, int id);

    // The items with anything other than the defaults, ascending.
    std::vector<int> nonDefaultItems() const;
    SavedItemStates save() const;
    // Replaces the whole table with the saved one; malformed text (a record without its ';',
    // an index that is no number or out of range) fails with InvalidPropertyValue and changes
    // nothing.
    host::Status load(const SavedItemStates& saved);

    // Bumped by every change (the layout reads the flags).
    uint64_t revision() const { return revision_; }

    // The items whose enabled or shown state changed since the last take, so that a layout
    // places only those again; `all` when the whole table was replaced or too many to list.
    struct Changes {
        std::vector<int> items;
        bool all = false;
    };
    Changes takeChanges() { return std::exchange(changes_, {}); }

private:
    static constexpr uint8_t kDisabled = 1, kHidden = 2;
    uint8_t flags(int item) const {
        return item >= 0 && static_cast<size_t>(item) < flags_.size()
                   ? flags_[static_cast<size_t>(item)]
                   : uint8_t{0};
    }
    bool setFlag(int item, uint8_t bit, bool set);

    // One text per item that has one, kept compactly: the texts one after another in one
    // buffer, and a sorted index of where each item's lies (16 bytes an item besides its text),
    // so that 10,000 tool tips of a few letters cost some 200 KB, not a node and a string each.
    class Texts {
    public:
        std::string_view find(int item) const;
        // False when the item's text was `s` already.
        bool set(int item, std::string_view s);
        // Ascending by item; `f(item, text)`.
        template <class F> void forEach(F f) const {
            for (const Entry& e : entries_)
                f(e.item, std::string_view(pool_).substr(e.offset, e.size));
        }
        // Texts appended in any order; a later one for an item replaces an earlier one. Sorted
        // once by finish().
        void append(int item, std::string_view s);
        void finish();

    private:
        struct Entry {
            int32_t item;
            uint32_t size;
            uint64_t offset;
        };
        std::vector<Entry>::iterator at(int item);
        void compactIfWasteful();
        std::vector<Entry> entries_;
        std::string pool_;
        std::size_t unused_ = 0; // bytes of the pool no entry refers to any more
    };
    bool setText(Texts& t, std::string_view s, int item);

    // Flags up to the highest item that has any set; trimmed back when the last one clears.
    std::vector<uint8_t> flags_;
    // Icon ids up to the highest item that has one; trimmed back likewise.
    std::vector<int> icons_;
    Texts toolTips_, helpTexts_;
    uint64_t revision_ = 0;
    Changes changes_;
};

} // namespace quorvel
