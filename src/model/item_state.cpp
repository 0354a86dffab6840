/*
 * Holds per-item state sparsely: flag bits and icon ids in vectors that end at their last non-zero
 * entry, texts as sorted records into one shared buffer. A changed flag or text raises the
 * revision, and a changed flag is also listed for the next takeChanges(). Saving writes flags and
 * texts as strings. Loading parses them into a second table, which replaces this one only after
 * all four strings have parsed.
 */
#include "model/item_state.h"

#include <algorithm>

#include "model/quorvel.h"

namespace quorvel {

bool ItemStates::inRange(int item) {
    return item >= 0 && item < kMaxItems;
}

bool ItemStates::setFlag(int item, uint8_t bit, bool set) {
    // Past the end flags() reads 0, so clearing a bit there returns here; the clearing branch
    // below can then index without growing the vector.
    if (((flags(item) & bit) != 0) == set) return false;
    const auto at = static_cast<size_t>(item);
    if (set) {
        if (at >= flags_.size()) flags_.resize(at + 1, 0);
        flags_[at] |= bit;
    } else {
        flags_[at] &= static_cast<uint8_t>(~bit);
        // Trailing zeros must go, since allAvailable() takes an empty vector to mean no flags:
        // with items 2 and 5 flagged, clearing 5 cuts the size from 6 to 3.
        while (!flags_.empty() && flags_.back() == 0)
            flags_.pop_back();
        if (flags_.empty()) flags_.shrink_to_fit();
    }
    if (!changes_.all) {
        constexpr std::size_t kMaxListed = 256; // past that a layout places every item anyway
        // An item changed twice is listed twice, and both count towards the limit; the 257th
        // change since the last take switches to `all`.
        if (changes_.items.size() < kMaxListed) {
            changes_.items.push_back(item);
        } else {
            changes_.items = {};
            changes_.all = true;
        }
    }
    ++revision_;
    return true;
}

// Gives the first entry not below `item`, which is also where a new one must be inserted; the
// caller checks whether it is a match.
std::vector<ItemStates::Texts::Entry>::iterator ItemStates::Texts::at(int item) {
    return std::lower_bound(entries_.begin(), entries_.end(), item,
                            [](const Entry& e, int i) { return e.item < i; });
}

// The view points into the pool, so it holds only until the texts next change.
std::string_view ItemStates::Texts::find(int item) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), item,
                                     [](const Entry& e, int i) { return e.item < i; });
    if (it == entries_.end() || it->item != item) return {};
    return std::string_view(pool_).substr(it->offset, it->size);
}

// New text goes to the end of the pool and the old bytes stay behind, counted as unused: replacing
// "abc" with "abcd" adds 4 bytes and counts 3. An empty text removes the entry.
bool ItemStates::Texts::set(int item, std::string_view s) {
    auto it = at(item);
    const bool found = it != entries_.end() && it->item == item;
    if (found && std::string_view(pool_).substr(it->offset, it->size) == s) return false;
    if (!found && s.empty()) return false;
    if (found) unused_ += it->size;
    if (s.empty()) {
        entries_.erase(it);
    } else {
        const Entry e{item, static_cast<uint32_t>(s.size()), pool_.size()};
        pool_.append(s);
        if (found)
            *it = e;
        else
            entries_.insert(it, e);
    }
    compactIfWasteful();
    return true;
}

// Leaves the entries unsorted, so finish() must run before find() or set(), which search by
// halves.
void ItemStates::Texts::append(int item, std::string_view s) {
    entries_.push_back({item, static_cast<uint32_t>(s.size()), pool_.size()});
    pool_.append(s);
}

void ItemStates::Texts::finish() {
    // Stable: of two texts for one item the later one stays.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.item < b.item; });
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (const Entry& e : entries_) {
        // The earlier text goes even if the later one is empty: records "3=a;3=;" leave item 3
        // without a text.
        if (!kept.empty() && kept.back().item == e.item) {
            unused_ += kept.back().size;
            kept.pop_back();
        }
        if (e.size == 0) continue;
        kept.push_back(e);
    }
    entries_ = std::move(kept);
    compactIfWasteful();
}

// Both limits must be met: 3,000 unused bytes of 6,000 stay, 5,000 of 10,000 cause a rebuild.
void ItemStates::Texts::compactIfWasteful() {
    // Replaced and removed texts are given back once they are half the buffer.
    if (unused_ < 4096 || unused_ < pool_.size() / 2) return;
    std::string pool;
    pool.reserve(pool_.size() - unused_);
    for (Entry& e : entries_) {
        const uint64_t offset = pool.size();
        pool.append(pool_, e.offset, e.size);
        e.offset = offset;
    }
    pool_ = std::move(pool);
    unused_ = 0;
}

bool ItemStates::setText(Texts& t, std::string_view s, int item) {
    if (!t.set(item, s)) return false;
    ++revision_;
    return true;
}

bool ItemStates::setIcon(int item, int id) {
    if (!inRange(item) || icon(item) == id) return false;
    const auto k = static_cast<size_t>(item);
    if (k >= icons_.size()) icons_.resize(k + 1, 0);
    icons_[k] = id;
    while (!icons_.empty() && icons_.back() == 0)
        icons_.pop_back();
    return true;
}

std::vector<int> ItemStates::nonDefaultItems() const {
    std::vector<int> items;
    for (size_t i = 0; i < flags_.size(); ++i)
        if (flags_[i] != 0) items.push_back(static_cast<int>(i));
    for (const Texts* t : {&toolTips_, &helpTexts_})
        t->forEach([&](int item, std::string_view) { items.push_back(item); });
    // An item with a flag and both texts was added three times; sorting brings the copies together
    // for unique.
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
    return items;
}

} // namespace quorvel

namespace quorvel {

namespace {
void appendIndex(std::string& out, int item) {
    out += std::to_string(item);
    out += ';';
}

// Item 3 with the text a;b is written as 3=a\;b; and an equals sign needs no escape, because the
// reader splits at the first one after the digits.
void appendText(std::string& out, int item, std::string_view text) {
    out += std::to_string(item);
    out += '=';
    for (char c : text) {
        if (c == '\\' || c == ';') out += '\\';
        out += c;
    }
    out += ';';
}

// Reads an item index at `pos` up to (not including) one of `ends`.
bool readIndex(std::string_view s, size_t& pos, std::string_view ends, int& item) {
    const size_t start = pos;
    int v = 0;
    // Five digits at most keep v within 99999, so it cannot overflow; a sixth digit is then found
    // where an end mark must be, and the read fails.
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && pos - start < 5) {
        v = v * 10 + (s[pos] - '0');
        ++pos;
    }
    if (pos == start || pos >= s.size() || ends.find(s[pos]) == std::string_view::npos)
        return false;
    if (!ItemStates::inRange(v)) return false;
    item = v;
    return true;
}
} // namespace

SavedItemStates ItemStates::save() const {
    SavedItemStates out;
    for (size_t i = 0; i < flags_.size(); ++i) {
        const int item = static_cast<int>(i);
        if ((flags_[i] & kDisabled) != 0) appendIndex(out.disabled, item);
        if ((flags_[i] & kHidden) != 0) appendIndex(out.hidden, item);
    }
    toolTips_.forEach(
        [&](int item, std::string_view text) { appendText(out.toolTips, item, text); });
    helpTexts_.forEach(
        [&](int item, std::string_view text) { appendText(out.helpTexts, item, text); });
    return out;
}

host::Status ItemStates::load(const SavedItemStates& saved) {
    ItemStates next;
    auto indices = [&next](std::string_view s, uint8_t bit) {
        for (size_t pos = 0; pos < s.size(); ++pos) { // ++pos steps over the ';'
            int item = 0;
            if (!readIndex(s, pos, ";", item)) return false;
            next.setFlag(item, bit, true);
        }
        return true;
    };
    auto texts = [](std::string_view s, Texts& into) {
        size_t pos = 0;
        std::string text;
        while (pos < s.size()) {
            int item = 0;
            if (!readIndex(s, pos, "=", item)) return false;
            text.clear();
            for (++pos; pos < s.size() && s[pos] != ';'; ++pos) {
                if (s[pos] == '\\' && pos + 1 < s.size()) ++pos;
                text += s[pos];
            }
            // An escaped semicolon closes nothing, so a string that ends in one fails here.
            if (pos >= s.size()) return false; // no closing ';'
            ++pos;
            into.append(item, text);
        }
        into.finish();
        return true;
    };
    if (!indices(saved.disabled, kDisabled) || !indices(saved.hidden, kHidden) ||
        !texts(saved.toolTips, next.toolTips_) || !texts(saved.helpTexts, next.helpTexts_))
        return host::Err::InvalidPropertyValue;
    // Counts on from the old table, not from the parse's own changes, so the revision never goes
    // back.
    next.revision_ = revision_ + 1;
    next.changes_ = {{}, true};
    // Moved only now, after the last possible failure, so that a failed load keeps the icons.
    next.icons_ = std::move(icons_);
    *this = std::move(next);
    return {};
}

} // namespace quorvel
