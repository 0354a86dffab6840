// The stored captions of the items, ItemCaptions(0) to ItemCaptions(kMaxItems): every index
// reads, but only the indices up to the highest one written take memory, so a control costs
// what its captions hold rather than a full table.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorvel {

class ItemCaptionTable {
public:
    // The caption at k (empty where none was written); k must be a valid index.
    const std::string& operator[](int k) const {
        const auto i = static_cast<std::size_t>(k);
        return i < held_.size() ? held_[i] : empty();
    }
    void set(int k, std::string caption) {
        const auto i = static_cast<std::size_t>(k);
        if (i >= held_.size()) {
            if (caption.empty()) return; // reads as empty already
            held_.resize(i + 1);
        }
        held_[i] = std::move(caption);
    }
    // Room for the indices below n, so that writing them in order moves nothing.
    void reserve(std::size_t n) { held_.reserve(n); }
    // The indices that take memory (for tests and measurements).
    std::size_t held() const { return held_.size(); }

private:
    static const std::string& empty() {
        static const std::string none;
        return none;
    }
    std::vector<std::string> held_;
};

} // namespace quorvel
