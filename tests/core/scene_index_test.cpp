// The item index: every item that meets an area is among those it offers, each once and in
// order; and a small area in a large grid is offered only the items around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "host/scene_index.h"

namespace quorvel::coretest {
namespace {

using host::SceneIndex;
using Extent = SceneIndex::Extent;

// The yardstick for the index, tested item by item. Both ranges are closed, so sharing a single
// edge or corner counts as meeting, and areas of zero width or height can still meet items. An
// extent whose any flag is false meets nothing, and a NaN edge makes its comparison false.
bool meets(const Extent& e, const host::RectF& a) {
    return e.any && e.left <= a.left + a.width && a.left <= e.right && e.top <= a.top + a.height &&
           a.top <= e.bottom;
}

// One infinite or NaN edge is enough to make the whole extent count as having no finite place.
bool finite(const Extent& e) {
    return std::isfinite(e.left) && std::isfinite(e.top) && std::isfinite(e.right) &&
           std::isfinite(e.bottom);
}

// Converts a position and size to the edges an Extent stores. host::RectF keeps width and height
// instead, so the two are not interchangeable in the brace lists below.
Extent rect(float left, float top, float width, float height) {
    return {left, top, left + width, top + height, true};
}

// Each call starts from an empty vector, so one query's results cannot carry over into the next
// check.
std::vector<int> query(const SceneIndex& index, const host::RectF& area) {
    std::vector<int> out;
    index.query(area, out);
    return out;
}

// Cells of a grid, 1200 x 300 twips each with a gap of 60 between them.
std::vector<Extent> grid(int rows, int cols) {
    // Items go in row by row, so cell (r, c) has index r * cols + c; the hard-coded indices in the
    // tests rely on this. Cell (0, 0) spans 60 to 1200 across, and cell (0, 1) starts at 1260.
    std::vector<Extent> items;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            items.push_back(rect(60.0f + c * 1200, 240.0f + r * 300, 1140, 240));
    return items;
}

TEST(SceneIndex, OffersEveryItemThatMeetsAnArea) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One row of the test: a name for failure messages and a maker for the items. Makers with a
    // fixed layout ignore the generator.
    struct Case {
        const char* name;
        std::function<std::vector<Extent>(std::mt19937&)> make;
    };
    // A maxSide of 0 is allowed and gives items without width or height, which the points and
    // lines row uses.
    auto scattered = [](std::mt19937& rng, int n, float maxSide) {
        std::uniform_real_distribution<float> pos(-2000, 20000), side(0, maxSide);
        std::vector<Extent> items;
        for (int i = 0; i < n; ++i)
            items.push_back(rect(pos(rng), pos(rng), side(rng), side(rng)));
        return items;
    };
    // Rows and columns of their own sizes: item (r, c) spans column c across and row r down.
    auto table = [](int rows, int cols, std::function<Extent(int, int)> cell) {
        std::vector<Extent> items;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                items.push_back(cell(r, c));
        return items;
    };
    const Case cases[] = {
        {"a grid", [](std::mt19937&) { return grid(20, 20); }},
        {"a grid whose last row is short",
         [](std::mt19937&) {
             auto items = grid(20, 20);
             // Leaves 393 items, so the last row holds 13 cells instead of 20.
             items.resize(items.size() - 7);
             return items;
         }},
        {"one row", [](std::mt19937&) { return grid(1, 30); }},
        {"one column", [](std::mt19937&) { return grid(30, 1); }},
        {"a grid of overlapping cells",
         [&](std::mt19937&) {
             // The step is smaller than the cell: column 0 ends at 1200 while column 1 starts at
             // 1060, so a point between them can meet two items in one row.
             return table(20, 20, [](int r, int c) {
                 return rect(60.0f + c * 1000, 240.0f + r * 250, 1140, 300);
             });
         }},
        {"columns and rows of their own sizes",
         [&](std::mt19937&) {
             return table(20, 20, [](int r, int c) {
                 // Column widths cycle through 500, 800 and 1100, so column 2 ends at 3100, past
                 // the start of column 3 at 3000. Row tops are uneven too: 0, 340, 680, then 900.
                 return rect(c * 1000.0f, r * 300.0f + (r % 3) * 40, 500.0f + (c % 3) * 300,
                             200.0f + (r % 2) * 90);
             });
         }},
        {"a grid with one item moved off it",
         [](std::mt19937&) {
             auto items = grid(20, 20);
             // Item 213 is row 10, column 13. Moving both edges keeps its width but puts it at
             // 16160 to 17300, over the start of its right neighbour at 16860.
             items[213].left += 500, items[213].right += 500;
             return items;
         }},
        {"a grid with one item reaching over the cells before it",
         [](std::mt19937&) {
             auto items = grid(20, 20);
             // Item 250 is row 12, column 10. Its left edge goes from 12060 to 6060, the left edge
             // of column 5, so it covers five earlier cells in its row.
             items[250].left -= 6000;
             return items;
         }},
        {"a grid with one item taller than its row",
         [](std::mt19937&) {
             auto items = grid(20, 20);
             // The bottom goes from 3480 to 5480, which reaches into row 17, whose top is 5340.
             items[213].bottom += 2000;
             return items;
         }},
        {"a grid with an item without children",
         [](std::mt19937&) {
             auto items = grid(20, 20);
             // The coordinates still fit the grid, so only the flag can keep this item out of the
             // results.
             items[150].any = false;
             return items;
         }},
        {"rows from the bottom up",
         [&](std::mt19937&) {
             return table(20, 20, [](int r, int c) {
                 // Row 0 lies at 5940 and row 19 at 240, so position runs against index while
                 // results must still ascend by index.
                 return rect(60.0f + c * 1200, 240.0f + (19 - r) * 300, 1140, 240);
             });
         }},
        {"rows that reach above the one before",
         [&](std::mt19937&) {
             return table(12, 10, [](int r, int c) {
                 // Tops rise by 300 per row and bottoms sink by 300, so each row encloses the one
                 // before: row 0 spans 6000 to 6240, row 1 spans 5700 to 6540.
                 return rect(c * 1200.0f, 6000.0f - r * 300, 1140, 240.0f + r * 600);
             });
         }},
        {"columns that end before the one to their left",
         [&](std::mt19937&) {
             return table(10, 12, [](int r, int c) {
                 // Left edges ascend but right edges do not: column 1 spans 100 to 3100, column 2
                 // only 200 to 500.
                 return rect(c * 100.0f, r * 300.0f, c % 2 != 0 ? 3000.0f : 300.0f, 240);
             });
         }},
        {"scattered, overlapping", [&](std::mt19937& rng) { return scattered(rng, 300, 3000); }},
        {"points and lines",
         [&](std::mt19937& rng) {
             auto items = scattered(rng, 200, 0);
             for (size_t i = 0; i < items.size(); i += 2)
                 items[i].right = items[i].left + 500; // a horizontal line
             return items;
         }},
        {"one huge item among small ones",
         [&](std::mt19937& rng) {
             auto items = scattered(rng, 200, 400);
             items[57] = rect(-5000, -5000, 40000, 40000);
             return items;
         }},
        {"items without children, and ones at no finite place",
         [&](std::mt19937& rng) {
             auto items = scattered(rng, 200, 1500);
             // Multiples of 7 skip indices 3, 4 and 5, so the three odd extents set below keep
             // their any flag.
             for (size_t i = 0; i < items.size(); i += 7)
                 items[i].any = false;
             items[3] = {nan, 0, 10, 10, true};
             items[4] = {0, 0, inf, 10, true};
             items[5] = {50, 50, 10, 10, true}; // right of its right edge: no valid extent
             return items;
         }},
        {"all at one point",
         [](std::mt19937&) { return std::vector<Extent>(50, rect(7, 7, 0, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            // Seeding anew for each row makes its data independent of which rows ran before it.
            std::mt19937 rng(12345);
            const std::vector<Extent> items = c.make(rng);
            SceneIndex index;
            index.build(items);
            std::uniform_real_distribution<float> pos(-4000, 24000), side(0, 6000);
            // Two fixed areas come first: a point that all 50 items of the last row share, and one
            // wide enough to cover every finite item. The random areas reach beyond the scattered
            // items, and every third has zero width.
            std::vector<host::RectF> areas = {{7, 7, 0, 0}, {-1e9f, -1e9f, 2e9f, 2e9f}};
            for (int k = 0; k < 300; ++k)
                areas.push_back({pos(rng), pos(rng), k % 3 == 0 ? 0.0f : side(rng), side(rng)});
            for (const host::RectF& a : areas) {
                const std::vector<int> got = query(index, a);
                // Finds a neighbour pair where the first is not smaller, so both 3, 3 and 5, 4
                // fail. It must stop the row, because the binary search below needs sorted
                // results.
                ASSERT_TRUE(std::adjacent_find(got.begin(), got.end(), std::greater_equal<int>()) ==
                            got.end())
                    << c.name << ": ascending, each once";
                // With the order already proved, the first and last index bound all the others.
                ASSERT_TRUE(got.empty() || (got.front() >= 0 && got.back() < int(items.size())))
                    << c.name << ": items only";
                for (size_t i = 0; i < items.size(); ++i) {
                    const bool offered = std::binary_search(got.begin(), got.end(), int(i));
                    // An item at no finite place may be anywhere: it is offered for every area.
                    const bool unplaced =
                        items[i].any && (!finite(items[i]) || items[i].left > items[i].right);
                    // The check runs one way: extra items that do not meet the area are tolerated
                    // here, and the next test limits how many there may be.
                    if (meets(items[i], a) || unplaced) {
                        EXPECT_TRUE(offered) << c.name << ": item " << i << " for the area at "
                                             << a.left << ", " << a.top;
                    }
                    if (!items[i].any) {
                        EXPECT_FALSE(offered) << c.name << ": item " << i;
                    }
                }
            }
        }();
    }
}

TEST(SceneIndex, ASmallAreaIsOfferedTheItemsAroundIt) {
    std::vector<Extent> items = grid(100, 100);
    SceneIndex index;
    index.build(items);
    // A point in the middle of cell (50, 50), and one on the gap to its right.
    for (const host::RectF& a : {host::RectF{60 + 50 * 1200 + 600, 240 + 50 * 300 + 120, 0, 0},
                                 host::RectF{60 + 50 * 1200 + 1170, 240 + 50 * 300 + 120, 1, 1}}) {
        // The first area is inside cell (50, 50), which spans 60060 to 61200 across. The second
        // covers 61230 to 61231, inside the gap that ends at 61260, so it meets no item and only
        // the count is checked.
        const std::vector<int> got = query(index, a);
        // Nine is a block of three by three cells, out of 10000 items.
        EXPECT_LE(got.size(), 9u);
        if (a.width == 0) {
            // Row 50 times 100 columns plus column 50 gives 5050.
            EXPECT_NE(std::find(got.begin(), got.end(), 5050), got.end());
        }
    }
    // One item over all the others is offered too, and the others stay few.
    items.push_back(rect(0, 0, 200000, 40000));
    // Builds again on the same object, so the index must take in the new item set without a clear
    // in between.
    index.build(items);
    const std::vector<int> got = query(index, {60 + 50 * 1200 + 600, 240 + 50 * 300 + 120, 0, 0});
    EXPECT_LE(got.size(), 10u);
    // The large item was added last, at index 10000, so in ascending results it comes at the end.
    EXPECT_EQ(got.back(), 10000);
}

TEST(SceneIndex, EdgesMeetAndNothingIsOfferedFromNothing) {
    SceneIndex index;
    EXPECT_TRUE(query(index, {0, 0, 100, 100}).empty()) << "never built";
    const std::vector<Extent> items = {rect(0, 0, 10, 10), rect(20, 0, 10, 10)};
    index.build(items);
    auto offers = [&](const host::RectF& a, int item) {
        const std::vector<int> got = query(index, a);
        return std::find(got.begin(), got.end(), item) != got.end();
    };
    // The area and item 0 share only the point (10, 10).
    EXPECT_TRUE(offers({10, 10, 5, 5}, 0)) << "a corner touched";
    // The area has no height and ends at x = 20, exactly where item 1 begins.
    EXPECT_TRUE(offers({15, 0, 5, 0}, 1)) << "a left edge touched";
    // Far from both, nothing.
    EXPECT_TRUE(query(index, {-50, -50, 10, 10}).empty());
    // The area spans both items across but starts at 100, below their bottom edge at 10, so
    // overlap on one axis must not be enough.
    EXPECT_TRUE(query(index, {0, 100, 30, 10}).empty());
    std::vector<int> out;
    // The overload for several areas has to accept an empty span and leave the output empty.
    index.query(std::span<const host::RectF>(), out);
    EXPECT_TRUE(out.empty()) << "no areas";
    index.clear();
    // The area overlaps item 0, so an empty result shows that clear dropped the built items.
    EXPECT_TRUE(query(index, {0, 0, 10, 10}).empty()) << "cleared";
}

} // namespace
} // namespace quorvel::coretest
