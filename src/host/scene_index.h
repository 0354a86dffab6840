// Which items may lie in an area: a uniform grid of buckets over the items' extents, so that
// a repaint or a hit test visits the few items near it instead of every item.
#pragma once

#include "quorvel/core_export.h"

#include <optional>
#include <span>
#include <vector>

#include "host/scene.h"

namespace quorvel::host {

class QUORVEL_CORE_EXPORT SceneIndex {
public:
    // An item's extent in twips: the union of its children's, edges included. `any` is false
    // for an item that has no children.
    struct Extent {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool any = false;
    };

    // Indexes items 0 .. extents.size() - 1.
    void build(std::span<const Extent> extents);
    void clear();

    // Appends to `out`, ascending and each once, every item whose extent meets `area` (edges
    // included), and possibly a few more near it: the caller checks each one.
    void query(const RectF& area, std::vector<int>& out) const;
    // Every item that meets one of the areas, ascending and each once.
    void query(std::span<const RectF> areas, std::vector<int>& out) const;
    // The bounding extent of items first .. last (a superset) where the items were indexed as
    // a table; none otherwise. Items past those indexed are left out (an empty extent when all
    // are).
    std::optional<RectF> span(int first, int last) const;
    int items() const { return items_; }

private:
    // Items spanning more buckets than this are kept in `wide_` and offered for every query,
    // so that one huge item does not fill the whole grid.
    static constexpr long kMaxBucketsPerItem = 16;

    // Items laid out in rows and columns, each item's extent its column's span across and its
    // row's span down: found in one pass and looked up by binary search, without buckets.
    // False (and nothing kept) for any other arrangement.
    bool buildTable(std::span<const Extent> extents);
    void queryTable(double left, double top, double right, double bottom,
                    std::vector<int>& out) const;

    // The bucket range an extent covers; false when it lies outside the grid.
    bool cells(double left, double top, double right, double bottom, int& c0, int& r0, int& c1,
               int& r1) const;
    void queryOne(const RectF& area, std::vector<int>& out) const;

    int items_ = 0;
    double x0_ = 0, y0_ = 0, cellW_ = 1, cellH_ = 1;
    int cols_ = 0, rows_ = 0;
    // Bucket b holds items entries_[starts_[b]] .. entries_[starts_[b + 1] - 1], ascending.
    std::vector<int> starts_;
    std::vector<int> entries_;
    std::vector<int> wide_;
    // The table: item r * columns + c spans colLeft_[c] .. colRight_[c] across and rowTop_[r] ..
    // rowBottom_[r] down, every one of them non-decreasing. Empty when not a table.
    std::vector<float> colLeft_, colRight_, rowTop_, rowBottom_;
};

} // namespace quorvel::host
