#include "model/item_state.h"

#include <algorithm>

#include "model/quorvel.h"

namespace quorvel {

bool ItemStates::inRange(int item) {
    return item >= 0 && item < kMaxItems;
}

bool ItemStates::setFlag(int item, uint8_t bit, bool set) {
    if (((flags(item) & bit) != 0) == set) return false;
    const auto at = static_cast<size_t>(item);
    if (set) {
        if (at >= flags_.size()) flags_.resize(at + 1, 0);
        flags_[at] |= bit;
    } else {
        flags_[at] &= static_cast<uint8_t>(~bit);
        while (!flags_.empty() && flags_.back() == 0)
            flags_.pop_back();
        if (flags_.empty()) flags_.shrink_to_fit();
    }
    if (!changes_.all) {
        constexpr std::size_t kMaxListed = 256; // past that a layout places every item anyway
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

const std::string& ItemStates::text(const std::map<int, std::string>& m, int item) {
    static const std::string kEmpty;
    auto it = m.find(item);
    return it == m.end() ? kEmpty : it->second;
}

bool ItemStates::setText(std::map<int, std::string>& m, int item, std::string s) {
    auto it = m.find(item);
    if (s.empty()) {
        if (it == m.end()) return false;
        m.erase(it);
    } else if (it != m.end()) {
        if (it->second == s) return false;
        it->second = std::move(s);
    } else {
        m.emplace(item, std::move(s));
    }
    ++revision_;
    return true;
}

std::vector<int> ItemStates::nonDefaultItems() const {
    std::vector<int> items;
    for (size_t i = 0; i < flags_.size(); ++i)
        if (flags_[i] != 0) items.push_back(static_cast<int>(i));
    for (const auto* m : {&toolTips_, &helpTexts_})
        for (const auto& [item, s] : *m)
            items.push_back(item);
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

void appendText(std::string& out, int item, const std::string& text) {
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
    for (const auto& [item, text] : toolTips_)
        appendText(out.toolTips, item, text);
    for (const auto& [item, text] : helpTexts_)
        appendText(out.helpTexts, item, text);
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
    auto texts = [&next](std::string_view s, std::map<int, std::string>& into) {
        size_t pos = 0;
        while (pos < s.size()) {
            int item = 0;
            if (!readIndex(s, pos, "=", item)) return false;
            std::string text;
            for (++pos; pos < s.size() && s[pos] != ';'; ++pos) {
                if (s[pos] == '\\' && pos + 1 < s.size()) ++pos;
                text += s[pos];
            }
            if (pos >= s.size()) return false; // no closing ';'
            ++pos;
            next.setText(into, item, std::move(text));
        }
        return true;
    };
    if (!indices(saved.disabled, kDisabled) || !indices(saved.hidden, kHidden) ||
        !texts(saved.toolTips, next.toolTips_) || !texts(saved.helpTexts, next.helpTexts_))
        return host::Err::InvalidPropertyValue;
    next.revision_ = revision_ + 1;
    next.changes_ = {{}, true};
    *this = std::move(next);
    return {};
}

} // namespace quorvel
