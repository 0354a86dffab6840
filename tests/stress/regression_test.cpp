// Faults found by fuzzing and stress runs, each pinned by the smallest case that shows it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>

#include "automation/headless.h"
#include "automation/interpreter.h"
#include "host/memory/bag.h"

#include "harness/harness.h"

namespace {
using namespace quorvel;

constexpr int16_t kRight = 39, kUp = 38, kDown = 40;

Status key(Quorvel& q, int16_t code) {
    int16_t shift = 0;
    return q.KeyDown(code, shift);
}

// Up and Down compute the cursor from Rows and Cols. Stored settings that were not laid out yet
// (read from a bag before Show, or a rebuild that failed before the items were made) disagree
// with the items, and the cursor went to an item that does not exist (-1, -19999, 12, ...): every
// later arrow key failed. Now the key fails without moving the cursor.
TEST(ArrowKeyOnGridNotLaidOut, LeavesTheCursorOnAnItem) {
    struct Case {
        const char* name;
        int16_t rows, cols; // shown
        int16_t start;      // the item clicked first
        std::function<void(Quorvel&)> unsettle;
        int16_t key;
    } cases[] = {
        {"negative Cols read from a bag", 2, 2, 0,
         [](Quorvel& q) {
             host::memory::Bag bag;
             bag.set("Rows", Variant::integer(2));
             bag.set("Cols", Variant::boolean(true)); // -1
             (void)q.ReadProperties(bag);
         },
         kDown},
        {"more Rows read from a bag", 1, 3, 1,
         [](Quorvel& q) {
             host::memory::Bag bag;
             bag.set("Rows", Variant::integer(5));
             bag.set("Cols", Variant::integer(3));
             (void)q.ReadProperties(bag);
         },
         kUp},
        {"Cols whose layout overflows", 2, 2, 0,
         [](Quorvel& q) { EXPECT_EQ(q.SetCols(20000), Err::Overflow); }, kDown},
    };
    for (const Case& c : cases) {
        fuzz::ReactingSite site;
        Quorvel q(site);
        ASSERT_TRUE(q.SetCols(c.cols).ok());
        ASSERT_TRUE(q.SetRows(c.rows).ok());
        ASSERT_TRUE(q.ItemClick(c.start).ok());
        c.unsettle(q);
        const int events = site.events;

        EXPECT_EQ(key(q, c.key), Err::Subscript) << c.name;
        EXPECT_EQ(q.FocusItem(), c.start) << c.name;
        EXPECT_EQ(site.events, events) << c.name << ": a failed key raises no KeyDown";
        // The cursor still works along the items that exist.
        EXPECT_TRUE(key(q, kRight).ok()) << c.name;
        EXPECT_EQ(q.FocusItem(), c.start + 1) << c.name;
    }
}

// The property page puts CaptionNames once per caption when it loads a control with a short
// caption list and when a caption edit ends, and every put ran a full layout: on 100 x 100 items
// each of those took some 8 s. Now a layout with nothing to change is skipped; what is left is
// the copying of the growing list, which cost 130 to 820 layouts in the builds measured. The
// bound is in layouts of the same grid, so that it holds in any build on any machine; one layout
// per caption would be 20,000.
TEST(PropertyPageOnFullGrid, CostsAFewLayoutsNotOnePerCaption) {
    automation::HeadlessDriver driver;
    std::ostringstream out;
    automation::Interpreter interp(driver, out);
    for (const char* line : {"new", "put ColWidth 600", "put Rows 100", "put Cols 100", "show"})
        interp.runLine(line);
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    constexpr int kLayouts = 10;
    for (int i = 0; i < kLayouts; ++i)
        interp.runLine(i % 2 == 0 ? "put ColWidth 601" : "put ColWidth 600");
    const auto layout = (Clock::now() - t0) / kLayouts;

    const auto t1 = Clock::now();
    for (const char* line :
         {"page open", "page select 1", "page selectitem 1", "page keydown 65", "page edit \"x\""})
        interp.runLine(line);
    const auto page = Clock::now() - t1;

    EXPECT_EQ(out.str().find("error"), std::string::npos) << out.str().substr(0, 2000);
    EXPECT_NE(out.str().find("edit started"), std::string::npos);
    const double layouts = static_cast<double>(page.count()) / static_cast<double>(layout.count());
    std::printf("page load and one edit on 100 x 100: %.0f layouts\n", layouts);
    EXPECT_LT(layouts, 4000);
}

} // namespace
