/*
 * Answers which items may meet an area. build() first tries to read the extents as a table of
 * columns and rows, kept as edges and searched by bisection; failing that, it spreads the items
 * over a grid of equal buckets, with wide_ for those that have bad extents or cover too many. A
 * non-empty colLeft_ tells the queries and span() that the table holds. Queries append candidates
 * for the caller to check, and build() must run again once items move.
 */
#include "host/scene_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel::host {

namespace {
// Inverted edges fail like NaN and infinity, since a bucket range taken from them could run
// backwards.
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
    colLeft_.clear();
    colRight_.clear();
    rowTop_.clear();
    rowBottom_.clear();
}

// Takes the first row as the pattern and demands that each later item repeat its column's edges
// exactly. Seven items in three columns pass as rows of 3, 3 and 1; a gap, or an item out of line,
// refuses the table.
bool SceneIndex::buildTable(std::span<const Extent> extents) {
    const size_t n = extents.size();
    if (n == 0 || !extents[0].any || !finite(extents[0])) return false;
    // Edges gathered so far must go: a colLeft_ left filled would make the queries read a table
    // that does not hold.
    auto notTable = [this] {
        colLeft_.clear();
        colRight_.clear();
        rowTop_.clear();
        rowBottom_.clear();
        return false;
    };
    // The first row: items side by side at the first one's height, each further right.
    size_t cols = 1;
    while (cols < n && extents[cols].top == extents[0].top &&
           extents[cols].bottom == extents[0].bottom && extents[cols].left > extents[cols - 1].left)
        ++cols;
    for (size_t c = 0; c < cols; ++c) {
        const Extent& e = extents[c];
        if (!e.any || !finite(e) || (c > 0 && e.right < extents[c - 1].right)) return notTable();
        colLeft_.push_back(e.left);
        colRight_.push_back(e.right);
    }
    for (size_t i = 0, c = 0; i < n; ++i, c = c + 1 == cols ? 0 : c + 1) {
        const Extent& e = extents[i];
        if (c == 0) {
            // A row starts: below the one before it (or level with it), as tall or taller.
            if (!e.any || !finite(e) ||
                (!rowTop_.empty() && (e.top < rowTop_.back() || e.bottom < rowBottom_.back())))
                return notTable();
            rowTop_.push_back(e.top);
            rowBottom_.push_back(e.bottom);
        }
        if (!e.any || e.left != colLeft_[c] || e.right != colRight_[c] || e.top != rowTop_.back() ||
            e.bottom != rowBottom_.back())
            return notTable();
    }
    return true;
}

void SceneIndex::queryTable(double left, double top, double right, double bottom,
                            std::vector<int>& out) const {
    // The columns whose span meets left .. right (edges included): those that begin at or
    // before `right` and end at or after `left`, a run since both edges only grow.
    auto run = [](const std::vector<float>& lows, const std::vector<float>& highs, double from,
                  double to) {
        // With columns 0 to 100, 100 to 200 and 200 to 300, a search from 100 to 150 gives first 0
        // and end 2: the left column counts because its edge touches.
        const auto first = std::lower_bound(highs.begin(), highs.end(), from,
                                            [](float v, double x) { return v < x; }) -
                           highs.begin();
        const auto end = std::upper_bound(lows.begin(), lows.end(), to,
                                          [](double x, float v) { return x < v; }) -
                         lows.begin();
        return std::pair<std::ptrdiff_t, std::ptrdiff_t>(first, end);
    };
    const auto [c0, c1] = run(colLeft_, colRight_, left, right);
    const auto [r0, r1] = run(rowTop_, rowBottom_, top, bottom);
    const auto cols = static_cast<std::ptrdiff_t>(colLeft_.size());
    for (std::ptrdiff_t r = r0; r < r1; ++r)
        for (std::ptrdiff_t c = c0; c < c1 && r * cols + c < items_; ++c)
            out.push_back(static_cast<int>(r * cols + c));
}

std::optional<RectF> SceneIndex::span(int first, int last) const {
    if (colLeft_.empty() || first < 0 || last < first) return std::nullopt;
    // Items past the indexed ones have no place here: an empty rectangle, unlike nullopt, which
    // gives no answer at all.
    if (first >= items_) return RectF{};
    last = std::min(last, items_ - 1);
    // Every edge only grows along a row and down the rows.
    const int cols = static_cast<int>(colLeft_.size());
    const int r0 = first / cols, r1 = last / cols;
    // A range within one row spans its own columns; one that crosses rows takes the full width.
    // With three columns, items 1 to 2 give columns 1 and 2, items 2 to 3 give all three.
    const int c0 = r0 == r1 ? first % cols : 0;
    const int c1 = r0 == r1 ? last % cols : cols - 1;
    const float left = colLeft_[static_cast<size_t>(c0)], top = rowTop_[static_cast<size_t>(r0)];
    return RectF{left, top, colRight_[static_cast<size_t>(c1)] - left,
                 rowBottom_[static_cast<size_t>(r1)] - top};
}

void SceneIndex::build(std::span<const Extent> extents) {
    clear();
    items_ = static_cast<int>(extents.size());
    if (buildTable(extents)) return;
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
        // Items far apart would need many empty buckets, so the direction with more of them is
        // coarsened until the count fits: 10 items allow 104.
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
    // Gives 0 for an item to leave out, -1 for one that goes to wide_, else its bucket count. Both
    // passes ask it, so the places filled match those counted.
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
    // Counts were stored one slot on, so the running sum turns 2, 0, 3 into the starts 0, 2, 2, 5.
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
    // Touching the grid's edge still counts as inside. Testing cols_ first keeps an earlier
    // build's origin and sizes from being used.
    if (cols_ == 0 || right < x0_ || bottom < y0_ || left > x0_ + cols_ * cellW_ ||
        top > y0_ + rows_ * cellH_)
        return false;
    auto cell = [](double v, double origin, double size, int count) {
        const double k = std::floor((v - origin) / size);
        // Clamped before the cast: a bucket number far past the grid might not fit an int, and the
        // grid's far edge itself comes out one too high.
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
    if (!colLeft_.empty()) {
        queryTable(a.left, a.top, right, bottom, out);
        return;
    }
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    if (!cells(a.left, a.top, right, bottom, c0, r0, c1, r1)) return;
    for (int r = r0; r <= r1; ++r) {
        const size_t row = static_cast<size_t>(r) * cols_;
        // Neighbouring buckets of a row have adjoining entries, so one copy takes c0 to c1,
        // repeating an item that lies in several.
        out.insert(out.end(), entries_.begin() + starts_[row + c0],
                   entries_.begin() + starts_[row + c1 + 1]);
    }
}

void SceneIndex::query(std::span<const RectF> areas, std::vector<int>& out) const {
    // What out already holds stays as it is; only the part added from here on is sorted and made
    // unique.
    const auto from = static_cast<std::ptrdiff_t>(out.size());
    for (const RectF& a : areas)
        queryOne(a, out);
    // Wide items are in no bucket, so a lookup has to offer them whatever its area.
    if (!areas.empty()) out.insert(out.end(), wide_.begin(), wide_.end());
    std::sort(out.begin() + from, out.end());
    out.erase(std::unique(out.begin() + from, out.end()), out.end());
}

void SceneIndex::query(const RectF& area, std::vector<int>& out) const {
    query(std::span(&area, 1), out);
}

} // namespace quorvel::host
