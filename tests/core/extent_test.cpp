// The size a backend asks its container for: the whole grid (preferred) and the least that
// shows every part (minimum), in the properties' cells and in a style's.
#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace {
using namespace quorvel;
using quorvel::testing::Shown;

struct Grid {
    int16_t rows, cols, colWidth, rowHeight, xDistance, yDistance, border;
};

void apply(Quorvel& q, const Grid& g) {
    // A layout past 16 bits fails, the values stay set: the extents read the values.
    (void)q.SetColWidth(g.colWidth);
    (void)q.SetRowHeight(g.rowHeight);
    (void)q.SetX_Distance(g.xDistance);
    (void)q.SetY_Distance(g.yDistance);
    (void)q.SetBorderStyle(g.border);
    (void)q.SetRows(g.rows);
    (void)q.SetCols(g.cols);
    ASSERT_EQ(*q.Rows(), g.rows);
    ASSERT_EQ(*q.Cols(), g.cols);
    ASSERT_EQ(*q.ColWidth(), g.colWidth);
    ASSERT_EQ(*q.RowHeight(), g.rowHeight);
    ASSERT_EQ(*q.X_Distance(), g.xDistance);
    ASSERT_EQ(*q.Y_Distance(), g.yDistance);
    ASSERT_EQ(q.Frame1().BorderStyle(), g.border);
}

struct PropertiesCase {
    const char* name;
    Grid grid;
    host::Extent preferred;
    host::Extent minimum; // one cell, no title
};

// Worked by hand: width max(ColWidth, Cols * ColWidth + (Cols - 1) * X_Distance) + 10 on a
// border; height max(RowHeight, Rows * RowHeight + (Rows - 1) * Y_Distance), plus RowHeight and
// 50 on a border.
const PropertiesCase kPropertiesCases[] = {
    {"bordered 3x2", {3, 2, 1200, 300, 100, 50, 1}, {2510, 1350}, {1210, 650}},
    {"borderless 3x2", {3, 2, 1200, 300, 100, 50, 0}, {2500, 1000}, {1200, 300}},
    {"one cell", {1, 1, 900, 250, 400, 400, 1}, {910, 550}, {910, 550}},
    // Cells that overlap still take one cell.
    {"overlapping", {2, 2, 1200, 300, -1500, -400, 1}, {1210, 650}, {1210, 650}},
    // Far past 16 bits: no failure, the wide sum.
    {"wide", {30, 40, 30000, 20000, 30000, 20000, 0}, {2370000, 1180000}, {30000, 20000}},
};

TEST(Extent, PropertiesCellsFromThePropertiesAlone) {
    for (const PropertiesCase& c : kPropertiesCases) {
        SCOPED_TRACE(c.name);
        Shown s;
        apply(s.q, c.grid);
        EXPECT_EQ(s.q.preferredExtent(host::Measures{}), c.preferred);
        EXPECT_EQ(s.q.minimumExtent(host::Measures{}, 0), c.minimum);
    }
}

TEST(Extent, PreferredIsTheSizeAutoAlignGives) {
    for (const PropertiesCase& c : kPropertiesCases) {
        if (c.grid.xDistance < 0 || c.grid.colWidth > 10000) continue; // AutoAlign's own limits
        SCOPED_TRACE(c.name);
        Shown s;
        apply(s.q, c.grid);
        ASSERT_TRUE(s.q.SetAutoAlign(host::kTrue).ok());
        const host::UserControl& uc = s.q.userControl();
        EXPECT_EQ(s.q.preferredExtent(host::Measures{}), (host::Extent{uc.Width(), uc.Height()}));
    }
}

TEST(Extent, MinimumKeepsTheTitleOnABorder) {
    struct Case {
        const char* name;
        int16_t border;
        const char* title;
        float titleText;
        float width;
    };
    // One bordered cell is 1210 wide; the title needs its text and 2 * 105 + 60.
    const Case cases[] = {
        {"long title", 1, "Options", 2000, 2270},
        {"short title", 1, "A", 500, 1210},
        {"no title", 1, "", 2000, 1210},
        {"no border", 0, "Options", 2000, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shown s;
        apply(s.q, {3, 2, 1200, 300, 100, 50, c.border});
        ASSERT_TRUE(s.q.SetCaption(c.title).ok());
        EXPECT_EQ(s.q.minimumExtent(host::Measures{}, c.titleText).width, c.width);
        // The preferred extent has room for the grid only; a backend takes the larger.
        EXPECT_EQ(s.q.preferredExtent(host::Measures{}).width, c.border != 0 ? 2510 : 2500);
    }
}

host::Measures styledCells(float titleWidth) {
    host::Measures m;
    m.styled = true;
    m.cellWidth = 1000;
    m.minimumCellWidth = 600;
    m.cellHeight = 400;
    m.spacingX = 90;
    m.spacingY = 60;
    m.frame = {100, 300, 100, 100};
    m.titleWidth = titleWidth;
    m.belowFrame = 30;
    return m;
}

TEST(Extent, StyledCellsWithTheirSpacingInsetsAndTitle) {
    struct Case {
        const char* name;
        Grid grid;
        float titleWidth;
        host::Extent preferred, minimum;
    };
    // Width: insets 200 + max(cell, Cols * cell + (Cols - 1) * (90 + X_Distance)), at least the
    // title; height: insets 400 + max(400, Rows * 400 + (Rows - 1) * (60 + Y_Distance)) + 30
    // below the frame. The minimum takes the narrowest cell, 600.
    const Case cases[] = {
        {"3x2", {3, 2, 1200, 300, 100, 50, 1}, 0, {2390, 1850}, {1590, 1850}},
        {"title wider", {3, 2, 1200, 300, 100, 50, 1}, 3000, {3000, 1850}, {3000, 1850}},
        {"overlapping", {2, 3, 1200, 300, -2000, -1000, 1}, 0, {1200, 830}, {800, 830}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shown s;
        apply(s.q, c.grid);
        const host::Measures m = styledCells(c.titleWidth);
        EXPECT_EQ(s.q.preferredExtent(m), c.preferred);
        // A style measures its own title: the text width given is not added again.
        EXPECT_EQ(s.q.minimumExtent(m, 5000), c.minimum);
    }
}

} // namespace
