// The frame: fitted to the control on every resize, and sized to the grid when auto-aligned.
#include <algorithm>

#include "host/arith.h"
#include "model/quorvel.h"

namespace quorvel {

using host::add16;
using host::mul16;
using host::sub16;

Status Quorvel::Resize() {
    QV_TRY(Frame1_.SetLeft(0));
    QV_TRY(Frame1_.SetTop(0));
    // A control lower than the room the look leaves below the frame (50 twips in the
    // properties' cells) collapses the frame to 0 instead of a negative height.
    QV_TRY(Frame1_.SetHeight(std::max(0.0f, host_.Height() - measures_.belowFrame)));
    QV_TRY(Frame1_.SetWidth(host_.Width()));
    // A style's cells share the width when it is less than they need: they are placed again.
    if (measures_.styled && !laying_) return Layout();
    return {};
}

Status Quorvel::AutoAlignStep() {
    const long b = Frame1_.BorderStyle() != 0 ? 1 : 0;
    QV_ASSIGN(const int16_t rows, Rows());
    QV_ASSIGN(const int16_t cols, Cols());
    QV_ASSIGN(const int16_t rowHeight, RowHeight());
    QV_ASSIGN(const int16_t colWidth, ColWidth());
    QV_ASSIGN(const int16_t yDistance, Y_Distance());
    QV_ASSIGN(const int16_t xDistance, X_Distance());

    // Frame: (Rows - 1) * Y_Distance + (Rows + 1) * RowHeight, all in 16 bits.
    QV_ASSIGN(const int16_t rowsLess1, sub16(rows, 1));
    QV_ASSIGN(const int16_t rowGaps, mul16(rowsLess1, yDistance));
    QV_ASSIGN(const int16_t rowsPlus1, add16(rows, 1));
    QV_ASSIGN(const int16_t rowBands, mul16(rowsPlus1, rowHeight));
    QV_ASSIGN(const int16_t frameHeight, add16(rowGaps, rowBands));
    QV_TRY(Frame1_.SetHeight(frameHeight));

    // Frame: (Cols - 1) * X_Distance + Cols * ColWidth + 10, all in 16 bits.
    QV_ASSIGN(const int16_t colsLess1, sub16(cols, 1));
    QV_ASSIGN(const int16_t colGaps, mul16(colsLess1, xDistance));
    QV_ASSIGN(const int16_t colSpan, mul16(cols, colWidth));
    QV_ASSIGN(const int16_t frameWidthLess10, add16(colGaps, colSpan));
    QV_ASSIGN(const int16_t frameWidth, add16(frameWidthLess10, 10));
    QV_TRY(Frame1_.SetWidth(frameWidth));

    // Control: the remaining arithmetic is not limited to 16 bits.
    const long height = long{rowHeight} * (rows + b) + 50 * b + rowGaps;
    QV_TRY(host_.SetHeight(static_cast<float>(height)));
    const long width = long{colSpan} + 10 * b + colGaps;
    QV_TRY(host_.SetWidth(static_cast<float>(width)));
    return {};
}

host::MeasureQuery Quorvel::measureQuery() const {
    host::MeasureQuery q;
    q.colWidth = ColWidth().value();
    q.rowHeight = RowHeight().value();
    q.leftTitle = Left_Title().value();
    q.bordered = Frame1_.BorderStyle() != 0;
    q.font = Label1_[0].FontValue();
    q.title = Frame1_.Caption();
    const long n = long{Rows().value()} * Cols().value();
    q.captions.context = this;
    q.captions.caption = [](const void* self, int item) -> const std::string& {
        return static_cast<const Quorvel*>(self)->ItemCaptions_[std::min(item + 1, kMaxItems)];
    };
    q.captions.items = static_cast<int>(std::clamp<long>(n, 0, kMaxItems));
    q.captions.revision = captionsRevision_;
    return q;
}

namespace {
long orZero(const Result<int16_t>& r) {
    return r.ok() ? long{*r} : 0L;
}

// The properties' frame as AutoAlignStep computes it, in wide arithmetic, around rows x cols.
host::Extent propertiesExtent(const Quorvel& q, long rows, long cols) {
    const long b = q.Frame1().BorderStyle() != 0 ? 1 : 0;
    const long colWidth = orZero(q.ColWidth()), rowHeight = orZero(q.RowHeight());
    const long xGaps = (cols - 1) * orZero(q.X_Distance());
    const long yGaps = (rows - 1) * orZero(q.Y_Distance());
    const long width = std::max(colWidth, cols * colWidth + xGaps) + 10 * b;
    const long height = std::max(rowHeight, rows * rowHeight + yGaps) + rowHeight * b + 50 * b;
    return {static_cast<float>(width), static_cast<float>(height)};
}
} // namespace

host::Extent Quorvel::preferredExtent(const host::Measures& m) const {
    const long rows = std::max(1L, orZero(Rows())), cols = std::max(1L, orZero(Cols()));
    if (!m.styled) return propertiesExtent(*this, rows, cols);
    host::Extent e = host::styledExtent(
        m, m.cellWidth, static_cast<int>(rows), static_cast<int>(cols),
        static_cast<float>(orZero(X_Distance())), static_cast<float>(orZero(Y_Distance())));
    e.height += m.belowFrame;
    return e;
}

host::Extent Quorvel::minimumExtent(const host::Measures& m, float titleText) const {
    if (m.styled) {
        // Every item still in its cell, at the narrowest cell that shows all its parts.
        const long rows = std::max(1L, orZero(Rows())), cols = std::max(1L, orZero(Cols()));
        host::Extent e = host::styledExtent(
            m, m.minimumCellWidth, static_cast<int>(rows), static_cast<int>(cols),
            static_cast<float>(orZero(X_Distance())), static_cast<float>(orZero(Y_Distance())));
        e.height += m.belowFrame;
        return e;
    }
    // One cell; a bordered frame keeps its title, with the border's corner before it and a
    // little after it.
    host::Extent e = propertiesExtent(*this, 1, 1);
    if (Frame1_.BorderStyle() != 0 && !Frame1_.Caption().empty())
        e.width = std::max(e.width, titleText + (2 * 105 + 60));
    return e;
}

Status Quorvel::StyledAutoAlignStep() {
    const host::Measures& m = measures_;
    QV_ASSIGN(const int16_t rows, Rows());
    QV_ASSIGN(const int16_t cols, Cols());
    QV_ASSIGN(const int16_t yDistance, Y_Distance());
    QV_ASSIGN(const int16_t xDistance, X_Distance());
    const host::Extent e = host::styledExtent(m, m.cellWidth, rows, cols, xDistance, yDistance);
    const float width = e.width, height = e.height;
    QV_TRY(Frame1_.SetWidth(width));
    QV_TRY(Frame1_.SetHeight(height));
    QV_TRY(host_.SetSize(width, height + m.belowFrame));
    return {};
}

} // namespace quorvel
