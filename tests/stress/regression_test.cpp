// Faults found by fuzzing and stress runs, each pinned by the smallest case that shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sstream>

#include "automation/headless.h"
#include "automation/interpreter.h"
#include "host/bag.h"

#include "harness/harness.h"
#include "harness/platform_driver.h"

namespace {
using namespace quorvel;

constexpr int16_t kRight = 39, kUp = 38, kDown = 40;

Status key(Quorvel& q, int16_t code) {
    int16_t shift = 0;
    return q.KeyDown(code, shift);
}

// Up and Down compute the cursor from Rows and Cols. Where stored settings that were not laid out
// yet (read from a bag before Show, or a rebuild that failed before the items were made)
// disagree with the items, the key fails without moving the cursor: it never points at an item
// that does not exist, and later arrow keys work.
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
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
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
        }();
    }
}

// The property page puts CaptionNames once per caption when it loads a control with a short
// caption list and when a caption edit ends. A put that changes nothing the layout reads lays out
// nothing, so loading the page and one edit on 100 x 100 items cost less than 4,000 layouts of
// the same grid (one layout per caption would be 20,000; the copying of the growing list is
// what remains). The bound is in layouts, so that it holds in any build on any machine.
TEST(PropertyPageOnFullGrid, CostsAFewLayoutsNotOnePerCaption) {
    // The fastest of a few rounds of each, so that a busy machine (the tests run in parallel)
    // does not count against one side only.
    using Clock = std::chrono::steady_clock;
    auto fastest = Clock::duration::max();
    auto fastestPage = Clock::duration::max();
    for (int round = 0; round < 3; ++round) {
        automation::HeadlessDriver driver;
        std::ostringstream out;
        automation::Interpreter interp(driver, out);
        for (const char* line : {"new", "put ColWidth 600", "put Rows 100", "put Cols 100", "show"})
            interp.runLine(line);
        constexpr int kLayouts = 10;
        for (int i = 0; i < kLayouts; ++i) {
            const auto t0 = Clock::now();
            interp.runLine(i % 2 == 0 ? "put ColWidth 601" : "put ColWidth 600");
            fastest = std::min(fastest, Clock::now() - t0);
        }

        const auto t1 = Clock::now();
        for (const char* line : {"page open", "page select 1", "page selectitem 1",
                                 "page keydown 65", "page edit \"x\""})
            interp.runLine(line);
        fastestPage = std::min(fastestPage, Clock::now() - t1);

        EXPECT_EQ(out.str().find("error"), std::string::npos) << out.str().substr(0, 2000);
        EXPECT_NE(out.str().find("edit started"), std::string::npos);
    }
    const double layouts =
        static_cast<double>(fastestPage.count()) / static_cast<double>(fastest.count());
    std::printf("page load and one edit on 100 x 100: %.0f layouts\n", layouts);
    EXPECT_LT(layouts, 4000);
}

// A real double click raises two MouseUps, so a MouseUp handler that double-clicks doubles the
// work at each of the 32 levels the depth limit allows. One command runs at most
// kMaxHandlerRuns handlers; the rest are skipped with an error line, and the script goes on.
TEST(HandlerFanOut, StopsAtTheRunLimitAndTheScriptGoesOn) {
    struct Case {
        const char* label;
        std::unique_ptr<automation::Driver> driver;
        const char* script;
    };
    Case cases[2] = {
        {"a container whose double click brings the platform's events",
         std::make_unique<fuzz::PlatformDriver>(),
         "new\nshow\non MouseUp dblclick\ndblclick\nget Rows\n"},
        {"the shell's pointer on the surface", std::make_unique<automation::HeadlessDriver>(),
         "new\nshow\non MouseUp pointer dblclick 100 620\npointer dblclick 100 620\nget Rows\n"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::ostringstream out;
        automation::Interpreter interp(*c.driver, out);
        std::istringstream script(c.script);
        const auto t0 = std::chrono::steady_clock::now();
        interp.run(script);
        const auto took = std::chrono::steady_clock::now() - t0;

        const std::string text = out.str();
        std::istringstream lines(text);
        int handlerResults = 0, limitLines = 0, total = 0;
        for (std::string l; std::getline(lines, l); ++total) {
            if (l == "ok") ++handlerResults;
            if (l == "error event handlers ran 256 times for one command; this one does not run")
                ++limitLines;
        }
        // new, show, on and the top-level double click print ok; so does every handler that ran.
        EXPECT_EQ(handlerResults - 4, automation::Interpreter::kMaxHandlerRuns);
        EXPECT_GT(limitLines, 0);
        // Once the limit is reached no handler runs, so what remains is the unwinding of the
        // handlers still running: at most two skipped MouseUps for each level.
        EXPECT_LE(limitLines, 2 * automation::Interpreter::kMaxHandlerDepth);
        EXPECT_LT(total, 10 * automation::Interpreter::kMaxHandlerRuns);
        EXPECT_TRUE(text.ends_with("ok\nRows = 1\n")) << text.substr(text.size() - 200);
        EXPECT_EQ(interp.exitStatus(), 0);
        EXPECT_LT(took, std::chrono::seconds(10));
    }
}

// A control's caption table holds the indices up to the highest caption stored, not all 10,001,
// so that the many empty controls a valid form file may hold cost little; every index from 0
// to 10,000 still reads.
TEST(ItemCaptionsOfEmptyControls, CostOnlyWhatTheyHold) {
    std::vector<std::unique_ptr<Quorvel>> controls;
    fuzz::ReactingSite site;
    std::size_t held = 0;
    for (int i = 0; i < 10000; ++i) {
        controls.push_back(std::make_unique<Quorvel>(site));
        held += controls.back()->ItemCaptionsHeld();
    }
    EXPECT_EQ(held, 20000u); // ItemCaptions(0) and the creation caption at 1

    Quorvel& q = *controls.front();
    for (int k = 0; k <= kMaxItems; ++k)
        ASSERT_EQ(*q.ItemCaptions(k), k == 1 ? "RadioButton" : "") << k;
    EXPECT_EQ(q.ItemCaptions(-1).status(), Err::Subscript);
    EXPECT_EQ(q.ItemCaptions(kMaxItems + 1).status(), Err::Subscript);

    // Three captions read from a bag on 1 x 3 take the indices up to 3; a full table of 10,000
    // takes them all, and a shorter list read later leaves the records beyond it as they were.
    host::memory::Bag bag;
    bag.set("Cols", Variant::integer(3));
    bag.set("CaptionNames", Variant::string("a;b;c;"));
    ASSERT_TRUE(q.ReadProperties(bag).ok());
    EXPECT_EQ(q.ItemCaptionsHeld(), 4u);
    EXPECT_EQ(*q.ItemCaptions(3), "c");

    std::string list;
    for (int k = 1; k <= kMaxItems; ++k)
        list += "c" + std::to_string(k) + ";";
    bag.set("Cols", Variant::integer(100));
    bag.set("Rows", Variant::integer(100));
    bag.set("CaptionNames", Variant::string(list));
    ASSERT_TRUE(q.ReadProperties(bag).ok());
    EXPECT_EQ(q.ItemCaptionsHeld(), 10001u);
    EXPECT_EQ(*q.ItemCaptions(10000), "c10000");
    bag.set("Cols", Variant::integer(1));
    bag.set("Rows", Variant::integer(1));
    bag.set("CaptionNames", Variant::string("x;"));
    ASSERT_TRUE(q.ReadProperties(bag).ok());
    EXPECT_EQ(*q.ItemCaptions(1), "x");
    EXPECT_EQ(*q.ItemCaptions(2), "c2");
    EXPECT_EQ(*q.ItemCaptions(10000), "c10000");
}

} // namespace
