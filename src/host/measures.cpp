/*
 * Computes cell geometry from the properties and sizes a frame around a grid of cells. The gap
 * functions turn a distance into the step between cells, and the extent adds those steps to the
 * cells and the frame's insets.
 */
#include "host/measures.h"

#include <algorithm>
#include <cmath>

namespace quorvel::host {

Measures classicMeasures(const MeasureQuery& q) {
    Measures m;
    m.cellWidth = q.colWidth;
    m.cellHeight = q.rowHeight;
    m.minimumCellWidth = q.colWidth;
    const auto glyph = static_cast<float>(q.rowHeight - 40);
    m.indicator = {0, 0, glyph, glyph};
    // The caption is measured from the cell's edge, Left_Title past the glyph; it ends where
    // the cell does.
    const float captionLeft = glyph + static_cast<float>(q.leftTitle);
    m.caption = {captionLeft, 0, static_cast<float>(q.colWidth) - captionLeft,
                 static_cast<float>(q.rowHeight)};
    m.lineHeight = q.rowHeight;
    if (q.bordered) {
        // Top and bottom insets add up to one RowHeight: at 300, 240 above the cells and 60 below.
        m.frame = {60, 240, 10, static_cast<float>(q.rowHeight - 240)};
        m.titleBand = 240;
    }
    m.belowFrame = 50;
    return m;
}

namespace {
float wholePixels(float twips, float pixel) {
    // With a pixel of 15 twips, 40 twips are 2.67 pixels and become 3, so 45.
    return pixel > 0 ? std::round(twips / pixel) * pixel : twips;
}
} // namespace

float cellGapX(const Measures& m, float xDistance) {
    return m.spacingX + wholePixels(xDistance, m.pixelX);
}

float cellGapY(const Measures& m, float yDistance) {
    return m.spacingY + wholePixels(yDistance, m.pixel);
}

Extent styledExtent(const Measures& m, float cellWidth, int rows, int cols, float xDistance,
                    float yDistance) {
    // Three cells of 100 with a gap of -120 come to 60, so one cell's 100 is taken.
    const float grid = std::max(cellWidth, cols * cellWidth + (cols - 1) * cellGapX(m, xDistance));
    const float tall =
        std::max(m.cellHeight, rows * m.cellHeight + (rows - 1) * cellGapY(m, yDistance));
    return {std::max(m.frame.left + grid + m.frame.right, m.titleWidth),
            m.frame.top + tall + m.frame.bottom};
}

} // namespace quorvel::host
