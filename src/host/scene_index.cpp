#include "host/scene_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel::host {

namespace {
bool finite(const SceneIndex::Extent& e) {
    return std::isfinite(e.left) && std::isfinite(e.top) && std::isfinite(e.right) &&
           std::isfinite(e.bottom) && e.left <= e.right && e.top <= e.bottom;
}
} // namespace

void SceneIndex::clear() {
    items_ = 0;
    cols_ = rows_ = 0;
    starts_.clear();
    entries_.clear();
    wide_.clear();
}

void SceneIndex::build(std::span<const Extent> extents) {
    clear();
    items_ = static_cast<int>(extents.size());
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    double maxX = -minX, maxY = -minX, sumW = 0, sumH = 0;
    long n = 0;
    for (const Extent& e : extents) {
        if (!e.any || !finite(e)) continue;
        minX = std::min<double>(minX, e.left);
        minY = std::min<double>(minY, e.top);
        maxX = std::max<double>(maxX, e.right);
        maxY = std::max<double>(maxY, e.bottom);
        sumW += e.right - e.left;
        sumH += e.bottom - e.top;
        ++n;
    }
    if (n > 0) {
        // Buckets twice an average item's size: items side by side touch, so one of a
        // bucket's size would lie in two buckets each way. At most about four per item.
        x0_ = minX;
        y0_ = minY;
        cellW_ = std::max(2 * sumW / n, 1.0);
        cellH_ = std::max(2 * sumH / n, 1.0);
        const double limit = 4.0 * n + 64;
        double cols = std::floor((maxX - minX) / cellW_) + 1;
        double rows = std::floor((maxY - minY) / cellH_) + 1;
        while (cols * rows > limit) {
            if (cols >= rows)
                cellW_ *= 2;
            else
                cellH_ *= 2;
            cols = std::floor((maxX - minX) / cellW_) + 1;
            rows = std::floor((maxY - minY) / cellH_) + 1;
        }
        cols_ = static_cast<int>(cols);
        rows_ = static_cast<int>(rows);
    }

    // Two passes over the items: count each bucket's entries, then place them.
    starts_.assign(static_cast<size_t>(cols_) * rows_ + 1, 0);
    auto span = [&](const Extent& e, int& c0, int& r0, int& c1, int& r1) {
        if (!e.any) return 0L;
        if (!finite(e) || !cells(e.left, e.top, e.right, e.bottom, c0, r0, c1, r1)) return -1L;
        const long count = long{c1 - c0 + 1} * (r1 - r0 + 1);
        return count > kMaxBucketsPerItem ? -1L : count;
    };
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    for (const Extent& e : extents) {
        if (span(e, c0, r0, c1, r1) <= 0) continue;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                ++starts_[static_cast<size_t>(r) * cols_ + c + 1];
    }
    for (size_t b = 1; b < starts_.size(); ++b)
        starts_[b] += starts_[b - 1];
    entries_.resize(static_cast<size_t>(starts_.back()));
    std::vector<int> fill(starts_.begin(), starts_.end() - 1);
    for (int i = 0; i < items_; ++i) {
        const long count = span(extents[i], c0, r0, c1, r1);
        if (count == 0) continue;
        if (count < 0) {
            wide_.push_back(i);
            continue;
        }
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                entries_[static_cast<size_t>(fill[static_cast<size_t>(r) * cols_ + c]++)] = i;
    }
}

bool SceneIndex::cells(double left, double top, double right, double bottom, int& c0, int& r0,
                       int& c1, int& r1) const {
    if (cols_ == 0 || right < x0_ || bottom < y0_ || left > x0_ + cols_ * cellW_ ||
        top > y0_ + rows_ * cellH_)
        return false;
    auto cell = [](double v, double origin, double size, int count) {
        const double k = std::floor((v - origin) / size);
        return static_cast<int>(std::clamp(k, 0.0, static_cast<double>(count - 1)));
    };
    c0 = cell(left, x0_, cellW_, cols_);
    c1 = cell(right, x0_, cellW_, cols_);
    r0 = cell(top, y0_, cellH_, rows_);
    r1 = cell(bottom, y0_, cellH_, rows_);
    return true;
}

void SceneIndex::queryOne(const RectF& a, std::vector<int>& out) const {
    const double right = double{a.left} + a.width, bottom = double{a.top} + a.height;
    if (!std::isfinite(a.left) || !std::isfinite(a.top) || !std::isfinite(right) ||
        !std::isfinite(bottom)) {
        // No area to look up: every item is a candidate.
        for (int i = 0; i < items_; ++i)
            out.push_back(i);
        return;
    }
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    if (!cells(a.left, a.top, right, bottom, c0, r0, c1, r1)) return;
    for (int r = r0; r <= r1; ++r) {
        const size_t row = static_cast<size_t>(r) * cols_;
        out.insert(out.end(), entries_.begin() + starts_[row + c0],
                   entries_.begin() + starts_[row + c1 + 1]);
    }
}

void SceneIndex::query(std::span<const RectF> areas, std::vector<int>& out) const {
    const auto from = static_cast<std::ptrdiff_t>(out.size());
    for (const RectF& a : areas)
        queryOne(a, out);
    if (!areas.empty()) out.insert(out.end(), wide_.begin(), wide_.end());
    std::sort(out.begin() + from, out.end());
    out.erase(std::unique(out.begin() + from, out.end()), out.end());
}

void SceneIndex::query(const RectF& area, std::vector<int>& out) const {
    query(std::span(&area, 1), out);
}

} // namespace quorvel::host
