// The layout placing items from a look's measures: the style's cells, the frame sized from
// the insets, and a new answer taken when the look says its measures changed.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/measures.h"
#include "support.h"

namespace {
using namespace quorvel;
using host::Measures;
using host::RectF;
using quorvel::testing::rectOf;
using quorvel::testing::Shown;

// A style's answer, fixed by the test; records what it was asked.
struct FixedSource final : host::MeasureSource {
    Measures answer;
    host::MeasureQuery asked;
    std::vector<std::string> captionsSeen;
    Measures measures(const host::MeasureQuery& q) override {
        asked = q;
        captionsSeen.clear();
        for (int i = 0; i < q.captions.items; ++i)
            captionsSeen.push_back(q.captions.caption(q.captions.context, i));
        return answer;
    }
};

Measures styleAnswer() {
    Measures m;
    m.styled = true;
    m.cellWidth = 1800;
    m.minimumCellWidth = 900;
    m.cellHeight = 390;
    m.spacingX = 90;
    m.spacingY = 90;
    m.indicator = {0, 90, 195, 195};
    m.caption = {285, 30, 1500, 330};
    m.frame = {135, 330, 135, 195};
    m.belowFrame = 0;
    return m;
}

TEST(LayoutMeasures, StyledCellsPlaceEachItemFromTheAnswer) {
    Shown s;
    FixedSource source;
    source.answer = styleAnswer();
    s.q.userControl().setMeasureSource(&source);
    ASSERT_TRUE(s.q.userControl().SetSize(8000, 3000).ok()); // room for the cells
    ASSERT_TRUE(s.q.SetX_Distance(15).ok());
    ASSERT_TRUE(s.q.SetY_Distance(30).ok());
    ASSERT_TRUE(s.q.SetCols(3).ok());
    ASSERT_TRUE(s.q.SetRows(2).ok());
    // A cell step is the cell, the style's spacing and the distance: 1905 across, 510 down.
    struct Case {
        int item;
        RectF glyph, caption;
    } cases[] = {
        {0, {135, 420, 195, 195}, {420, 360, 1500, 330}},
        {4, {2040, 930, 195, 195}, {2325, 870, 1500, 330}},
        {5, {3945, 930, 195, 195}, {4230, 870, 1500, 330}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        for (const auto* arr : {&s.q.Image1(), &s.q.Image2(), &s.q.Image3()})
            EXPECT_EQ(rectOf((*arr)[c.item]), c.glyph);
        EXPECT_EQ(rectOf(s.q.Label1()[c.item]), c.caption);
    }
    // Narrower than the cells need (3 x 1800 + 2 x 105 + 270 = 5880): they share the room
    // left, (4770 - 270 - 210) / 3 = 1430 each, the captions 370 narrower.
    ASSERT_TRUE(s.q.userControl().SetSize(4770, 3000).ok());
    EXPECT_EQ(rectOf(s.q.Label1()[4]), (RectF{135 + 1430 + 90 + 15 + 285, 870, 1130, 330}));
    // Never below the narrowest cell that shows an item: 900.
    ASSERT_TRUE(s.q.userControl().SetSize(1000, 3000).ok());
    EXPECT_EQ(s.q.Image1()[5].Left(), 135 + 2 * (900 + 90 + 15));
}

// A look whose cells spread over more room than they need, as a grid layout's.
TEST(LayoutMeasures, SpreadingCellsShareTheRoomInWholePixels) {
    Shown s;
    FixedSource source;
    source.answer = styleAnswer();
    source.answer.spread = true;
    source.answer.pixel = 15;
    s.q.userControl().setMeasureSource(&source);
    ASSERT_TRUE(s.q.SetX_Distance(15).ok());
    ASSERT_TRUE(s.q.SetY_Distance(30).ok());
    ASSERT_TRUE(s.q.SetCols(3).ok());
    ASSERT_TRUE(s.q.SetRows(2).ok());
    ASSERT_TRUE(s.q.userControl().SetSize(8010, 3010).ok());
    // Across: (8010 - 270 - 2 x 105) / 3 = 2510 a column, the captions 710 wider. Down: the
    // rows keep 390; 3010 - 525 - (2 x 390 + 120) = 1585 left, a third of it 528.3, in whole
    // pixels 525, above, between and below the rows.
    struct Case {
        int item;
        RectF glyph, caption;
    } cases[] = {
        {0, {135, 330 + 525 + 90, 195, 195}, {420, 330 + 525 + 30, 2210, 330}},
        {5,
         {135 + 2 * 2615, 945 + 390 + 120 + 525, 195, 195},
         {135 + 2 * 2615 + 285, 885 + 1035, 2210, 330}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(rectOf(s.q.Image1()[c.item]), c.glyph);
        EXPECT_EQ(rectOf(s.q.Label1()[c.item]), c.caption);
    }
    // AutoAlign holds the frame to the grid: the cells at their own size, from the corner.
    ASSERT_TRUE(s.q.SetAutoAlign(host::kTrue).ok());
    EXPECT_EQ(rectOf(s.q.Image1()[5]), (RectF{3945, 930, 195, 195}));
}

// A look with pixels: the distances add whole pixels to the spacing, across and down, and
// AutoAlign sizes the frame from the same steps the items are placed at.
TEST(LayoutMeasures, DistancesAddWholePixelsWhereTheLookHasThem) {
    Shown s;
    FixedSource source;
    source.answer = styleAnswer();
    source.answer.pixelX = 12;
    source.answer.pixel = 15;
    s.q.userControl().setMeasureSource(&source);
    ASSERT_TRUE(s.q.SetCols(3).ok());
    ASSERT_TRUE(s.q.SetRows(2).ok());
    ASSERT_TRUE(s.q.SetAutoAlign(host::kTrue).ok());
    struct Case {
        int xDistance, yDistance;
        float gapX, gapY; // the spacing (90) and the distance in whole pixels
    } cases[] = {
        {100, 23, 90 + 8 * 12, 90 + 2 * 15}, // 8.33 and 1.53 pixels
        {5, 7, 90, 90},                      // less than half a pixel: none
        {-20, -8, 90 - 2 * 12, 90 - 1 * 15}, // -1.67 and -0.53
        {24, 45, 90 + 24, 90 + 45},          // whole pixels as they are
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.xDistance) + " x " + std::to_string(c.yDistance));
        ASSERT_TRUE(s.q.SetX_Distance(static_cast<int16_t>(c.xDistance)).ok());
        ASSERT_TRUE(s.q.SetY_Distance(static_cast<int16_t>(c.yDistance)).ok());
        const float width = 135 + 3 * 1800 + 2 * c.gapX + 135;
        const float height = 330 + 2 * 390 + c.gapY + 195;
        EXPECT_EQ(rectOf(s.q.Frame1()), (RectF{0, 0, width, height}));
        EXPECT_EQ(s.q.userControl().Width(), width);
        EXPECT_EQ(s.q.userControl().Height(), height);
        EXPECT_EQ(rectOf(s.q.Image1()[5]),
                  (RectF{135 + 2 * (1800 + c.gapX), 330 + 90 + 390 + c.gapY, 195, 195}));
    }
}

TEST(LayoutMeasures, AutoAlignSizesTheFrameFromTheInsets) {
    Shown s;
    FixedSource source;
    source.answer = styleAnswer();
    s.q.userControl().setMeasureSource(&source);
    ASSERT_TRUE(s.q.SetX_Distance(15).ok());
    ASSERT_TRUE(s.q.SetY_Distance(30).ok());
    ASSERT_TRUE(s.q.SetCols(3).ok());
    ASSERT_TRUE(s.q.SetRows(2).ok());
    ASSERT_TRUE(s.q.SetAutoAlign(host::kTrue).ok());
    // 135 + 3 x 1800 + 2 x (90 + 15) + 135 across; 330 + 2 x 390 + (90 + 30) + 195 down.
    EXPECT_EQ(rectOf(s.q.Frame1()), (RectF{0, 0, 5880, 1425}));
    EXPECT_EQ(s.q.userControl().Width(), 5880);
    EXPECT_EQ(s.q.userControl().Height(), 1425);
    // The grid holds the control to its size.
    ASSERT_TRUE(s.q.userControl().SetSize(3000, 2000).ok());
    EXPECT_EQ(s.q.userControl().Width(), 5880);
    // Room below the frame as the look leaves it: none here, 50 twips in the properties' cells.
    ASSERT_TRUE(s.q.SetAutoAlign(host::kFalse).ok());
    ASSERT_TRUE(s.q.userControl().SetSize(3000, 2000).ok());
    EXPECT_EQ(s.q.Frame1().Height(), 2000);
    s.q.userControl().setMeasureSource(nullptr);
    ASSERT_TRUE(s.q.Show().ok());
    ASSERT_TRUE(s.q.userControl().SetSize(3000, 1000).ok());
    EXPECT_EQ(s.q.Frame1().Height(), 950);
}

TEST(LayoutMeasures, AsksAgainWhenTheLookSaysItsAnswerChanged) {
    Shown s;
    FixedSource source;
    source.answer = styleAnswer();
    s.q.userControl().setMeasureSource(&source);
    ASSERT_TRUE(s.q.Show().ok());
    EXPECT_EQ(s.q.Label1()[0].Top(), 360);
    // A larger font in the look: a taller title band.
    source.answer.frame.top = 450;
    s.q.userControl().measuresChanged();
    ASSERT_TRUE(s.q.Show().ok());
    EXPECT_EQ(s.q.Label1()[0].Top(), 480);
    EXPECT_EQ(s.q.Image1()[0].Top(), 540);
}

TEST(LayoutMeasures, TheQueryCarriesTheSettingsAndCaptions) {
    Shown s;
    FixedSource source;
    source.answer = styleAnswer();
    s.q.userControl().setMeasureSource(&source);
    ASSERT_TRUE(s.q.SetCols(2).ok());
    ASSERT_TRUE(s.q.SetRows(2).ok());
    ASSERT_TRUE(s.q.SetCaptionNames("North;South;East;;").ok());
    ASSERT_TRUE(s.q.CaptionsEdit().ok());
    ASSERT_TRUE(s.q.SetCaption("Wind").ok());
    EXPECT_EQ(source.asked.colWidth, 2000);
    EXPECT_EQ(source.asked.rowHeight, 250);
    EXPECT_EQ(source.asked.leftTitle, 80);
    EXPECT_TRUE(source.asked.bordered);
    EXPECT_EQ(source.asked.title, "Wind");
    EXPECT_EQ(source.captionsSeen, (std::vector<std::string>{"North", "South", "East", ""}));
    const uint64_t before = source.asked.captions.revision;
    ASSERT_TRUE(s.q.SetCaptionNames("North;South;West;;").ok());
    ASSERT_TRUE(s.q.CaptionsEdit().ok());
    ASSERT_TRUE(s.q.Show().ok());
    EXPECT_NE(source.asked.captions.revision, before);
    EXPECT_EQ(source.captionsSeen[2], "West");
}

// Hears the item loop as one run, as a backend does.
struct RunObserver final : host::SceneObserver {
    host::ChangeRun run{4};
    host::ChangeRun* changeRun() override { return &run; }
    void childChanged(const host::Child&, const RectF&, const RectF&) override {}
};

TEST(LayoutMeasures, AnAnswerWithoutValidSizesIsRefusedAndNoneIsStored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        void (*spoil)(Measures&, float nan, float inf);
    } cases[] = {
        {"indicator width NaN", [](Measures& m, float n, float) { m.indicator.width = n; }},
        {"indicator height infinite", [](Measures& m, float, float i) { m.indicator.height = i; }},
        {"indicator height negative", [](Measures& m, float, float) { m.indicator.height = -15; }},
        {"caption height NaN", [](Measures& m, float n, float) { m.caption.height = n; }},
        {"caption height negative", [](Measures& m, float, float) { m.caption.height = -1; }},
    };
    auto valid = [](float v) { return std::isfinite(v) && v >= 0; };
    for (const Case& c : cases) {
        // With no observer the loop runs quiet; with one that takes runs it gathers the changes.
        for (const bool observed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (observed ? ", observed" : ", quiet"));
            Shown s;
            ASSERT_TRUE(s.q.SetCols(3).ok());
            ASSERT_TRUE(s.q.SetRows(2).ok());
            RunObserver observer;
            if (observed) s.q.userControl().scene().observer = &observer;
            FixedSource source;
            source.answer = styleAnswer();
            c.spoil(source.answer, nan, inf);
            s.q.userControl().setMeasureSource(&source);
            EXPECT_EQ(s.q.Show().code(), 380);
            for (int i = 0; i < 6; ++i) {
                const std::array<const host::Child*, 4> children{
                    &s.q.Image1()[i], &s.q.Image2()[i], &s.q.Image3()[i], &s.q.Label1()[i]};
                for (const host::Child* child : children) {
                    EXPECT_TRUE(valid(child->Width())) << "item " << i;
                    EXPECT_TRUE(valid(child->Height())) << "item " << i;
                }
            }
            s.q.userControl().scene().observer = nullptr;
        }
    }
}

TEST(LayoutMeasures, ClassicAnswerIsThePropertiesOwnCells) {
    // The default grid: the glyph square RowHeight - 40 at the cell's corner, the caption
    // Left_Title past it to the cell's end, the grid 60 in and 240 down in a bordered frame.
    host::MeasureQuery q;
    q.colWidth = 2000;
    q.rowHeight = 250;
    q.leftTitle = 80;
    q.bordered = true;
    const Measures m = host::classicMeasures(q);
    EXPECT_FALSE(m.styled);
    EXPECT_EQ(m.indicator, (RectF{0, 0, 210, 210}));
    EXPECT_EQ(m.caption, (RectF{290, 0, 1710, 250}));
    EXPECT_EQ(m.frame.left, 60);
    EXPECT_EQ(m.frame.top, 240);
    EXPECT_EQ(m.belowFrame, 50);
    q.bordered = false;
    EXPECT_EQ(host::classicMeasures(q).frame, host::Insets{});
}

} // namespace
