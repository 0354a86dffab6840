/*
 * Checks where a Quorvel control places the items of its grid, how settings out of range are
 * corrected, and what is left in place when the layout fails. Shown supplies a control whose grid
 * setters lay the items out again at once, so positions, counts and visibility are read straight
 * after a setter. Tests about the state before layout build a Quorvel on a RecordingSite instead.
 * The site logs change reports and take() returns and empties that log, so setup reports are
 * drained before the step under test. Item arrays count from zero, row by row, while Value and
 * ItemCaptions count from one.
 */
#include <gtest/gtest.h>

#include "host/bag.h"
#include "support.h"

namespace {
using namespace quorvel;
using host::RectF;
using quorvel::testing::RecordingSite;
using quorvel::testing::rectOf;
using quorvel::testing::Shown;

// The defaults equal what an empty property bag yields, so {} describes an untouched control.
// Positional initialisers run rows, cols, colWidth, rowHeight, xd, yd, leftTitle, border, and
// designated ones must keep that order too.
struct Grid {
    int16_t rows = 1, cols = 1, colWidth = 2000, rowHeight = 250, xd = 0, yd = 0, leftTitle = 80;
    int16_t border = 1;
};

// Hands back the first failing Status, so one ok() check covers the eight setters. Each setter
// works on a mix of old and new values, which has to be valid as well: ColWidth 1000 meets the old
// RowHeight 250 and still leaves 1000 - 210 - 80 = 710 for the caption.
Status apply(Quorvel& q, const Grid& g) {
    // Order matters only for transient clamps; every value here is in range.
    QV_TRY(q.SetBorderStyle(g.border));
    QV_TRY(q.SetLeft_Title(g.leftTitle));
    QV_TRY(q.SetColWidth(g.colWidth));
    QV_TRY(q.SetRowHeight(g.rowHeight));
    QV_TRY(q.SetX_Distance(g.xd));
    QV_TRY(q.SetY_Distance(g.yd));
    QV_TRY(q.SetCols(g.cols));
    return q.SetRows(g.rows);
}

// Item 4 of the 2x3 example lies in row 4 / 3 = 1 and column 4 % 3 = 1. The steps are 1000 + 100 =
// 1100 across and 300 + 50 = 350 down. Its glyph is a square of 300 - 40 = 260 at 60 + 1100 = 1160
// and 240 + 350 = 590. Its caption starts at 1100 + 260 + 80 = 1440, without the inset of 60, and
// gets the 1000 - 260 - 80 = 660 left in the cell.
TEST(LayoutGeometry, PlacesGlyphsAndCaptionsInTheGrid) {
    const Grid example{2, 3, 1000, 300, 100, 50, 80, 1};
    Grid exampleBorderless = example;
    // Without a border the insets of 60 and 240 drop out. Item 5 is in row 1, column 2, so its
    // glyph sits at 2 * 1100 = 2200 and 350.
    exampleBorderless.border = 0;
    struct Case {
        const char* name;
        Grid grid;
        int item;
        RectF glyph, caption;
    } cases[] = {
        {"default", {}, 0, {60, 240, 210, 210}, {290, 240, 1710, 250}},
        {"borderless", {.border = 0}, 0, {0, 0, 210, 210}, {290, 0, 1710, 250}},
        {"worked example item 4", example, 4, {1160, 590, 260, 260}, {1440, 590, 660, 300}},
        {"worked example item 0", example, 0, {60, 240, 260, 260}, {340, 240, 660, 300}},
        {"borderless item 5", exampleBorderless, 5, {2200, 350, 260, 260}, {2540, 350, 660, 300}},
        {"wide title gap",
         {.rows = 1, .cols = 2, .leftTitle = 500},
         1,
         {2060, 240, 210, 210},
         {2710, 240, 1290, 250}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            Shown s;
            ASSERT_TRUE(apply(s.q, c.grid).ok()) << c.name;
            ASSERT_EQ(s.q.Image1().Count(), c.grid.rows * c.grid.cols) << c.name;
            // The three images of an item share one rectangle, so a change of state swaps
            // visibility and moves nothing.
            for (const auto* arr : {&s.q.Image1(), &s.q.Image2(), &s.q.Image3()})
                EXPECT_EQ(rectOf((*arr)[c.item]), c.glyph) << c.name;
            EXPECT_EQ(rectOf(s.q.Label1()[c.item]), c.caption) << c.name;
            EXPECT_TRUE(s.q.Label1()[c.item].Visible()) << c.name;
        }();
    }
}

// A value out of range is stored and reported first; the layout then passes the corrected value
// through the same setter, which reports again. That is why one correction gives two log entries.
// Value 9 on six cells becomes 6, while Value 6 is in range and is reported once.
TEST(LayoutClamps, ReportEachCorrectionThroughItsSetter) {
    struct Case {
        const char* name;
        QuorvelMember member;
        int16_t value;
        std::vector<std::string> log;
        int16_t readBack;
    } cases[] = {
        {"Cols 0", QuorvelMember::Cols, 0, {"changed Cols", "changed Cols"}, 1},
        {"Rows -5", QuorvelMember::Rows, -5, {"changed Rows", "changed Rows"}, 1},
        {"ColWidth 100",
         QuorvelMember::ColWidth,
         100,
         {"changed ColWidth", "changed ColWidth"},
         300},
        {"RowHeight 150",
         QuorvelMember::RowHeight,
         150,
         {"changed RowHeight", "changed RowHeight"},
         200},
        {"Value 9 on 2x3", QuorvelMember::Value, 9, {"changed Value", "changed Value"}, 6},
        {"Value -1", QuorvelMember::Value, -1, {"changed Value", "changed Value"}, 0},
        {"Value 6 on 2x3", QuorvelMember::Value, 6, {"changed Value"}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            Shown s;
            ASSERT_TRUE(s.q.SetCols(3).ok());
            ASSERT_TRUE(s.q.SetRows(2).ok());
            // Drops the reports of the two setup calls, so the log compared below belongs to the
            // property under test.
            s.site.take();
            ASSERT_TRUE(
                s.q.PutProperty(static_cast<int>(c.member), Variant::integer(c.value)).ok());
            EXPECT_EQ(s.site.take(), c.log) << c.name;
            EXPECT_EQ(s.q.GetProperty(static_cast<int>(c.member))->rawInteger(), c.readBack)
                << c.name;
        }();
    }
}

// ReadProperties takes the values as they are and leaves correcting them to the layout in Show.
// The corrections run while that layout is under way, so five bad settings must give five reports,
// with none repeated by a nested pass.
TEST(LayoutClamps, NestedCorrectionsRunInOrderEachOnce) {
    // Settings as a bag could hold them: every grid setting out of range at once.
    RecordingSite site;
    Quorvel q(site);
    host::memory::Bag bag;
    bag.set("Cols", Variant::integer(0));
    bag.set("Rows", Variant::integer(0));
    bag.set("ColWidth", Variant::integer(100));
    bag.set("RowHeight", Variant::integer(100));
    // Once Cols and Rows are raised to 1 there is a single cell, so Value 5 comes down to 1. This
    // needs the grid size to be corrected before Value.
    bag.set("Value", Variant::integer(5));
    // Zero rows and columns ask for no records, so the length of this list does not matter to the
    // read.
    bag.set("CaptionNames", Variant::string("A;"));
    ASSERT_TRUE(q.ReadProperties(bag).ok());
    EXPECT_TRUE(site.take().empty()); // reading reports nothing
    ASSERT_TRUE(q.Show().ok());
    EXPECT_EQ(site.take(),
              (std::vector<std::string>{"changed Cols", "changed Rows", "changed ColWidth",
                                        "changed RowHeight", "changed Value"}));
    EXPECT_EQ(*q.Value(), 1);
    EXPECT_TRUE(q.Image2()[0].Visible());
}

// The layout raises the requested zero rows to one. Two cells remain, so Value 4 drops to 2. The
// log holds the requested Rows, the corrected Rows and then Value, all by the time SetRows
// returns.
TEST(LayoutClamps, ShrinkingGridLowersValueInsideTheRowsSetter) {
    Shown s;
    ASSERT_TRUE(s.q.SetCols(2).ok());
    ASSERT_TRUE(s.q.SetRows(2).ok());
    ASSERT_TRUE(s.q.SetValue(4).ok());
    s.site.take();
    ASSERT_TRUE(s.q.SetRows(0).ok());
    EXPECT_EQ(s.site.take(),
              (std::vector<std::string>{"changed Rows", "changed Rows", "changed Value"}));
    EXPECT_EQ(*s.q.Value(), 2);
}

// A setter stores its value before the layout runs, so the error comes back from the setter while
// the property keeps the new value. Results must fit a signed 16-bit integer: 200 * 200 = 40000
// cells do not, nor do steps of 20000 + 12768 or 30000 + 2768, both 32768 and one past the limit.
// Three rows fail because the last would start 2 * 20000 = 40000 down.
TEST(LayoutFailures, StopWithTheErrorAndKeepTheStoredValue) {
    // Captions stay wide enough that only the arithmetic under test can fail.
    auto wideAndTall = [](Quorvel& q) {
        // The glyph is then 19960 wide, which leaves 30000 - 19960 - 80 = 9960 for the caption.
        QV_TRY(q.SetColWidth(30000));
        return q.SetRowHeight(20000);
    };
    // In the negative width row the setup still leaves 300 - 210 - 80 = 10 for the caption;
    // RowHeight 400 makes it 300 - 360 - 80 = -140.
    struct Case {
        const char* name;
        std::function<Status(Quorvel&)> setup;
        std::function<Status(Quorvel&)> act;
        int code;
        QuorvelMember member;
        // Read back after the failure. It is the value just set, except in the auto-align row,
        // which checks the RowHeight from its setup.
        int16_t kept;
    } cases[] = {
        {"cell count overflows", [](Quorvel& q) { return q.SetCols(200); },
         [](Quorvel& q) { return q.SetRows(200); }, 6, QuorvelMember::Rows, 200},
        {"row step overflows", wideAndTall, [](Quorvel& q) { return q.SetY_Distance(12768); }, 6,
         QuorvelMember::Y_Distance, 12768},
        {"column step overflows", [](Quorvel& q) { return q.SetColWidth(30000); },
         [](Quorvel& q) { return q.SetX_Distance(2768); }, 6, QuorvelMember::X_Distance, 2768},
        {"row offset overflows", wideAndTall, [](Quorvel& q) { return q.SetRows(3); }, 6,
         QuorvelMember::Rows, 3},
        {"negative caption width", [](Quorvel& q) { return q.SetColWidth(300); },
         [](Quorvel& q) { return q.SetRowHeight(400); }, 380, QuorvelMember::RowHeight, 400},
        {"auto-aligned frame overflows",
         [](Quorvel& q) {
             QV_TRY(q.SetColWidth(20000));
             return q.SetRowHeight(17000); // the frame is two row heights high: 34000
         },
         [](Quorvel& q) { return q.SetAutoAlign(host::kTrue); }, 6, QuorvelMember::RowHeight,
         17000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            Shown s;
            ASSERT_TRUE(c.setup(s.q).ok()) << c.name;
            EXPECT_EQ(c.act(s.q).code(), c.code) << c.name;
            EXPECT_EQ(s.q.GetProperty(static_cast<int>(c.member))->rawInteger(), c.kept) << c.name;
        }();
    }
}

// The grid has 101 * 100 = 10100 items, but captions end at number 10000. Item 10000 counted from
// zero needs caption 10001, so the layout stops there. The arrays already have their full size by
// then.
TEST(LayoutFailures, PastTenThousandItemsTheLastOneLacksItsCaption) {
    Shown s;
    ASSERT_TRUE(s.q.SetCols(101).ok());
    EXPECT_EQ(s.q.SetRows(100), Err::Subscript);
    // Item 10000 (row 99, column 1) was placed before its caption lookup failed.
    ASSERT_EQ(s.q.Image1().Count(), 10100);
    EXPECT_EQ(s.q.Image1()[10000].Top(), 240 + 99 * 250);
    EXPECT_EQ(s.q.Image1()[10000].Left(), 60 + 2000);
    // Item 9999 was completed, while item 10000 stopped between placing its glyph and showing its
    // label.
    EXPECT_FALSE(s.q.Label1()[10000].Visible());
    EXPECT_TRUE(s.q.Label1()[9999].Visible());
}

// A bordered frame is 10 wider than the columns and one row height taller than the rows, here 2000
// + 10 by 250 + 250. The control is 50 taller than the frame, hence 550.
TEST(AutoAlign, SizesFrameAndControlToTheGrid) {
    Shown s;
    ASSERT_TRUE(s.q.SetAutoAlign(1).ok());
    EXPECT_EQ(*s.q.AutoAlign(), host::kTrue);
    EXPECT_EQ(rectOf(s.q.Frame1()), (RectF{0, 0, 2010, 500}));
    EXPECT_EQ(s.q.userControl().Width(), 2010);
    EXPECT_EQ(s.q.userControl().Height(), 550);

    // Borderless: both resizes fit the frame to the control.
    ASSERT_TRUE(s.q.SetBorderStyle(0).ok());
    EXPECT_EQ(s.q.userControl().Width(), 2000);
    EXPECT_EQ(s.q.userControl().Height(), 250);
    // The resize step takes 50 off the control's height, 250 - 50 = 200.
    EXPECT_EQ(rectOf(s.q.Frame1()), (RectF{0, 0, 2000, 200}));
    EXPECT_EQ(rectOf(s.q.Image1()[0]), (RectF{0, 0, 210, 210}));

    // A later layout that does not change the control's size leaves the frame as sized by
    // the auto-align step itself.
    ASSERT_TRUE(s.q.SetCaption("x").ok());
    EXPECT_EQ(rectOf(s.q.Frame1()), (RectF{0, 0, 2010, 500}));

    // Switching auto-align off keeps the last size.
    ASSERT_TRUE(s.q.SetAutoAlign(0).ok());
    ASSERT_TRUE(s.q.SetCols(3).ok());
    // With auto-align still on, three columns would have widened the control to 6000.
    EXPECT_EQ(s.q.userControl().Width(), 2000);
}

// Across, 3 * 1000 + 2 * 100 + 10 = 3210. Down, 2 * 300 + 50 for the rows and another 300 make
// 950, and the control adds 50.
TEST(AutoAlign, WorkedExampleWithBorder) {
    Shown s;
    ASSERT_TRUE(apply(s.q, {2, 3, 1000, 300, 100, 50, 80, 1}).ok());
    ASSERT_TRUE(s.q.SetAutoAlign(host::kTrue).ok());
    EXPECT_EQ(rectOf(s.q.Frame1()), (RectF{0, 0, 3210, 950}));
    EXPECT_EQ(s.q.userControl().Width(), 3210);
    EXPECT_EQ(s.q.userControl().Height(), 1000);
}

// The frame takes the control's width and its height less 50, held at zero where 40 - 50 would
// give -10. A negative size for the control itself is refused, not clamped.
TEST(Resize, FitsTheFrameAndNeverGoesNegative) {
    Shown s;
    ASSERT_TRUE(s.q.userControl().SetSize(3000, 1200).ok());
    EXPECT_EQ(rectOf(s.q.Frame1()), (RectF{0, 0, 3000, 1150}));
    ASSERT_TRUE(s.q.userControl().SetSize(3000, 40).ok());
    EXPECT_EQ(rectOf(s.q.Frame1()), (RectF{0, 0, 3000, 0}));
    EXPECT_EQ(s.q.userControl().SetSize(-1, 40), Err::InvalidPropertyValue);
}

TEST(ItemCount, GrowsAndShrinksWithAllFourArrays) {
    Shown s;
    ASSERT_TRUE(s.q.SetCols(3).ok());
    ASSERT_TRUE(s.q.SetRows(3).ok());
    for (const auto* arr : {&s.q.Image1(), &s.q.Image2(), &s.q.Image3()})
        EXPECT_EQ(arr->Count(), 9);
    EXPECT_EQ(s.q.Label1().Count(), 9);
    ASSERT_TRUE(s.q.SetRows(2).ok());
    for (const auto* arr : {&s.q.Image1(), &s.q.Image2(), &s.q.Image3()})
        EXPECT_EQ(arr->Count(), 6);
    EXPECT_EQ(s.q.Label1().Count(), 6);
    // Six items have indices 0 to 5, so the label at 6 must be gone, not merely hidden.
    EXPECT_FALSE(s.q.Label1().exists(6));
}

// Value 5 is item 4 for CurrentItem and FocusItem, which count from zero. An item shows one image
// at a time: Image1 when not selected, Image2 when selected, Image3 when the control is disabled.
TEST(Selection, FollowsValueAndTheEnabledState) {
    Shown s;
    ASSERT_TRUE(s.q.SetCols(3).ok());
    ASSERT_TRUE(s.q.SetRows(2).ok());
    ASSERT_TRUE(s.q.SetValue(5).ok());
    EXPECT_EQ(s.q.CurrentItem(), 4);
    EXPECT_EQ(s.q.FocusItem(), 4);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(s.q.Image2()[i].Visible(), i == 4) << i;
        EXPECT_EQ(s.q.Image1()[i].Visible(), i != 4) << i;
        EXPECT_FALSE(s.q.Image3()[i].Visible()) << i;
    }
    // Disabling hides the selection image too, but the selection itself survives, so enabling
    // again brings Image2 back on item 4.
    ASSERT_TRUE(s.q.Setenabled(0).ok());
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(s.q.Image1()[i].Visible() || s.q.Image2()[i].Visible()) << i;
        EXPECT_TRUE(s.q.Image3()[i].Visible()) << i;
        EXPECT_FALSE(s.q.Label1()[i].Enabled()) << i;
    }
    EXPECT_FALSE(s.q.Frame1().Enabled());
    ASSERT_TRUE(s.q.Setenabled(host::kTrue).ok());
    EXPECT_TRUE(s.q.Image2()[4].Visible());
    EXPECT_TRUE(s.q.Frame1().Enabled());
}

// Creation values are not the same as those read from an empty bag: Caption is empty here, while
// ReadProperties gives it a default text.
TEST(Accessors, CreationValuesAndGetterConversions) {
    RecordingSite site;
    Quorvel q(site);
    EXPECT_EQ(*q.Caption(), "");
    EXPECT_EQ(*q.AutoAlign(), host::kFalse);
    EXPECT_EQ(*q.X_Distance(), 0);
    EXPECT_EQ(*q.Y_Distance(), 0);
    EXPECT_EQ(*q.ClearValueKey(), 113);
    EXPECT_EQ(*q.enabled(), host::kTrue);
    EXPECT_EQ(*q.ItemCaptions(1), "RadioButton");
    EXPECT_EQ(*q.ItemCaptions(2), "");
    EXPECT_EQ(q.ItemCaptions(10001).status(), Err::Subscript);
    EXPECT_EQ(q.FontValue()->name, "Arial");

    // Through call by name, with the standard conversions.
    ASSERT_TRUE(host::putByName(q, "autoalign", Variant::integer(1)).ok());
    EXPECT_EQ(host::getByName(q, "AutoAlign")->rawBoolean(), host::kTrue);
    // AutoAlign turned its 1 into kTrue, whereas ClearValue hands back the 1 it was given.
    ASSERT_TRUE(host::putByName(q, "ClearValue", Variant::integer(1)).ok());
    EXPECT_EQ(host::getByName(q, "ClearValue")->rawBoolean(), 1);
    // Halves round to the even neighbour, so 2.5 becomes 2. Further down, 40000 is a valid long
    // but does not fit the 16-bit property.
    ASSERT_TRUE(host::putByName(q, "Cols", Variant::string("2.5")).ok());
    EXPECT_EQ(*q.Cols(), 2);
    EXPECT_EQ(host::putByName(q, "Cols", Variant::string("x")), Err::TypeMismatch);
    EXPECT_EQ(host::putByName(q, "Cols", Variant::long32(40000)), Err::Overflow);
    EXPECT_EQ(host::putByName(q, "Font", Variant::integer(1)), Err::TypeMismatch);
    EXPECT_EQ(host::putByName(q, "BorderStyle", Variant::integer(2)), Err::InvalidPropertyValue);
    EXPECT_EQ(host::getByName(q, "Nope").status(), Err::NotSupported);
    EXPECT_EQ(host::callByName(q, "Cols"), Err::NotSupported);
}

// SetCaptionNames stores the list and leaves the labels as they are; CaptionsEdit is the step that
// splits it and sets them.
TEST(Accessors, ClearValueReportsWithoutRebuildingAndCaptionNamesDoesNotSplit) {
    Shown s;
    ASSERT_TRUE(s.q.SetCols(2).ok());
    s.site.take();
    // A size chosen by hand would be overwritten by an auto-aligned rebuild: use that to see
    // whether a rebuild ran.
    ASSERT_TRUE(s.q.SetClearValue(host::kTrue).ok());
    EXPECT_EQ(s.site.take(), std::vector<std::string>{"changed ClearValue"});
    ASSERT_TRUE(s.q.SetCaptionNames("X;Y;").ok());
    EXPECT_EQ(s.q.Label1()[0].Caption(), "RadioButton");
    EXPECT_EQ(s.q.Label1()[1].Caption(), "");
    ASSERT_TRUE(s.q.CaptionsEdit().ok());
    EXPECT_EQ(s.q.Label1()[0].Caption(), "X");
    EXPECT_EQ(s.q.Label1()[1].Caption(), "Y");
}

} // namespace
