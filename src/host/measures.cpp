#include "host/measures.h"

namespace quorvel::host {

Measures classicMeasures(const MeasureQuery& q) {
    Measures m;
    m.cellWidth = q.colWidth;
    m.cellHeight = q.rowHeight;
    const auto glyph = static_cast<float>(q.rowHeight - 40);
    m.indicator = {0, 0, glyph, glyph};
    // The caption is measured from the cell's edge, Left_Title past the glyph; it ends where
    // the cell does.
    const float captionLeft = glyph + static_cast<float>(q.leftTitle);
    m.caption = {captionLeft, 0, static_cast<float>(q.colWidth) - captionLeft,
                 static_cast<float>(q.rowHeight)};
    m.lineHeight = q.rowHeight;
    if (q.bordered) {
        m.frame = {60, 240, 10, static_cast<float>(q.rowHeight - 240)};
        m.titleBand = 240;
    }
    m.belowFrame = 50;
    return m;
}

} // namespace quorvel::host
