// The measures a look gives the layout: how large an item's parts are and how far apart the
// cells, the frame's edges and the title lie. Every length is in twips.
//
// The layout asks once per run (MeasureSource::measures) and places every item from the
// answer. Two kinds of answer:
//
// - The properties' own cells (`styled` false, what classicMeasures gives, the in-memory host
//   and the Classic look): a cell is ColWidth x RowHeight, the glyph square RowHeight - 40 at
//   the cell's corner, the caption Left_Title past it, the grid 60 in and 240 down inside a
//   bordered frame, and AutoAlign sizes the frame with the properties' 16-bit arithmetic.
// - A style's cells (`styled` true: the Native look, a Quick Controls style): the cell is at
//   least ColWidth x RowHeight and at least what the style's item needs; X_Distance and
//   Y_Distance add to the style's spacing; the indicator and caption lie where the style puts
//   them; AutoAlign sizes the frame from the insets.
//
// A backend implements MeasureSource and hands it to the control's UserControl; it calls
// UserControl::measuresChanged whenever its answer may differ for the same query (a style, a
// font, a style sheet changed), so that the next layout asks again.
#pragma once

#include "quorvel/core_export.h"

#include <cstdint>
#include <string>

#include "host/font.h"
#include "host/scene.h"

namespace quorvel::host {

struct QUORVEL_CORE_EXPORT Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Insets&) const = default;
};

// The captions the items show, read on demand: caption(context, i) for i in 0 .. items - 1
// (item i's caption). The same revision means the same captions.
struct QUORVEL_CORE_EXPORT CaptionSource {
    const void* context = nullptr;
    const std::string& (*caption)(const void* context, int item) = nullptr;
    int items = 0;
    uint64_t revision = 0;
};

// What the layout places items with: the properties (twips, already corrected to their
// floors) and the text.
struct QUORVEL_CORE_EXPORT MeasureQuery {
    int16_t colWidth = 0, rowHeight = 0, leftTitle = 0;
    bool bordered = false;
    Font font;         // of the captions and the title
    std::string title; // the frame's caption
    CaptionSource captions;
};

struct QUORVEL_CORE_EXPORT Measures {
    // The style's cells (see above); false: the properties' own.
    bool styled = false;
    // A cell, before X_Distance and Y_Distance; between cells the style's spacing besides.
    float cellWidth = 0, cellHeight = 0;
    float spacingX = 0, spacingY = 0;
    // The narrowest cell that still shows every part of an item, its caption elided.
    float minimumCellWidth = 0;
    // The width the frame needs for its title.
    float titleWidth = 0;
    // The indicator (glyph square) and the caption's box, in the cell's coordinates. An icon
    // is drawn at the caption box's start, `iconGap` before its text.
    RectF indicator, caption;
    float iconSize = 0, iconGap = 0;
    // One line of caption text.
    float lineHeight = 0;
    // From the frame's outer edges to the grid of cells; `top` holds the title's band. The
    // properties' cells start at the frame's corner without a border.
    Insets frame;
    // The band at the frame's top the title takes.
    float titleBand = 0;
    // The control's height left free below the frame.
    float belowFrame = 0;
    // Given more room than the cells need (AutoAlign off), the cells spread over it as a grid
    // layout's do: the columns share the width, the rows keep their height and the height left
    // lies in equal gaps above, between and below them, each a whole number of `pixel`s. Off:
    // the cells stay at the grid's corner.
    bool spread = false;
    // The look's pixel in twips, down (`pixel`) and across (`pixelX`): X_Distance and
    // Y_Distance add whole ones to the spacing, as a grid layout's spacing is. 0: not rounded.
    float pixel = 0, pixelX = 0;
    // How far the focus mark reaches out of the caption's text.
    Insets focus;
    bool operator==(const Measures&) const = default;
};

class QUORVEL_CORE_EXPORT MeasureSource {
public:
    virtual ~MeasureSource() = default;
    virtual Measures measures(const MeasureQuery& query) = 0;
};

// The properties' own cells: the geometry of the in-memory host and the Classic look.
QUORVEL_CORE_EXPORT Measures classicMeasures(const MeasureQuery& query);

// The frame's size around rows x cols of a style's cells of `cellWidth`, with the distances
// added to the style's spacing; overlapping cells (negative distances) take no less than one
// cell, and the title keeps its width.
struct QUORVEL_CORE_EXPORT Extent {
    float width = 0, height = 0;
    bool operator==(const Extent&) const = default;
};
// The step from one style's cell to the next beyond the cell, across and down: the style's
// spacing and the distance, the distance rounded to whole pixels where the look has them.
QUORVEL_CORE_EXPORT float cellGapX(const Measures& m, float xDistance);
QUORVEL_CORE_EXPORT float cellGapY(const Measures& m, float yDistance);

QUORVEL_CORE_EXPORT Extent styledExtent(const Measures& m, float cellWidth, int rows, int cols,
                                        float xDistance, float yDistance);

} // namespace quorvel::host
