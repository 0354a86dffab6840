// The layout: corrects out-of-range settings, sizes the frame when auto-aligned, makes one item
// per grid cell and places every item. The Show handler, and the rebuild after a setter.
#include <algorithm>
#include <cmath>
#include <utility>

#include "host/arith.h"
#include "model/properties.h"
#include "model/quorvel.h"

namespace quorvel {

using host::add16;
using host::mul16;
using host::sub16;

Quorvel::LayoutInputs Quorvel::layoutInputs() const {
    LayoutInputs in{{Cols_, Rows_, ColWidth_, RowHeight_, Value_, AutoAlign_, X_Distance_,
                     Y_Distance_, Left_Title_},
                    host_.scene().revision,
                    captionsRevision_,
                    items_.revision(),
                    host_.measuresRevision(),
                    host_.Width(),
                    host_.Height(),
                    CurrentItem_,
                    FocusItem_,
                    host_.Enabled()};
    for (const Variant& v : in.fields)
        if (v.type() == host::VarType::String) in.decimalSeparator = host::decimalSeparator();
    return in;
}

Status Quorvel::Layout() {
    // A layout that changed nothing changes nothing again from the same inputs: the property
    // page's write-back runs one layout per caption and relies on that. Never while each set is
    // checked.
    if (host_.scene().checked()) {
        settled_.reset();
        return LayoutSteps();
    }
    LayoutInputs before = layoutInputs();
    if (settled_ && *settled_ == before) return {};
    settled_.reset();
    const uint64_t reports = reports_;
    QV_TRY(LayoutSteps());
    // A child that changed changed the inputs: no need to gather them again.
    if (reports_ == reports && host_.scene().revision == before.sceneRevision &&
        layoutInputs() == before)
        settled_ = std::move(before);
    return {};
}

Status Quorvel::LayoutSteps() {
    const bool nested = laying_;
    laying_ = true;
    const Status st = LayoutStepsOnce();
    laying_ = nested;
    return st;
}

Status Quorvel::LayoutStepsOnce() {
    // 1. Grid settings below their floors (the least of their ranges), each through its setter
    // (which nests a full layout).
    const auto floorOf = [](QuorvelMember id) { return property(id).range.least; };
    QV_ASSIGN(int16_t cols, Cols());
    if (cols < floorOf(QuorvelMember::Cols)) QV_TRY(SetCols(floorOf(QuorvelMember::Cols)));
    QV_ASSIGN(int16_t rows, Rows());
    if (rows < floorOf(QuorvelMember::Rows)) QV_TRY(PutRows(floorOf(QuorvelMember::Rows)));
    QV_ASSIGN(int16_t colWidth, ColWidth());
    if (colWidth < floorOf(QuorvelMember::ColWidth))
        QV_TRY(SetColWidth(floorOf(QuorvelMember::ColWidth)));
    QV_ASSIGN(int16_t rowHeight, RowHeight());
    if (rowHeight < floorOf(QuorvelMember::RowHeight))
        QV_TRY(SetRowHeight(floorOf(QuorvelMember::RowHeight)));
    // Rows from a model's rows, for the grid just corrected.
    if (feed_ != nullptr) QV_TRY(feed_->fit());

    // 2. The selection within 0 .. Rows x Cols.
    {
        QV_ASSIGN(int16_t value, Value());
        QV_ASSIGN(rows, Rows());
        QV_ASSIGN(cols, Cols());
        QV_ASSIGN(int16_t cells, mul16(rows, cols));
        // The cells past a model's rows are empty.
        if (feed_ != nullptr) cells = static_cast<int16_t>(std::min<int>(cells, feed_->shown()));
        if (value > cells) QV_TRY(SetValue(cells));
        QV_ASSIGN(value, Value());
        if (value < floorOf(QuorvelMember::Value)) QV_TRY(SetValue(floorOf(QuorvelMember::Value)));
    }

    // 3. The look's measures, and the grid origin: inset below the title and inside the
    // border.
    const float belowFrame = measures_.belowFrame;
    measures_ = host_.measures(measureQuery());
    const host::Measures& m = measures_;
    // A look that leaves other room below the frame fits the frame again.
    if (m.belowFrame != belowFrame) QV_TRY(Resize());
    QV_ASSIGN(int16_t autoAlign, AutoAlign());
    float spreadTop = 0;
    if (m.spread) {
        QV_ASSIGN(rows, Rows());
        QV_ASSIGN(const int16_t yDistance, Y_Distance());
        spreadTop = spreadRowGap(m, rows, yDistance, autoAlign);
    }
    QV_TRY(Image1_[0].SetTop(m.frame.top + spreadTop + m.indicator.top));
    QV_TRY(Image1_[0].SetLeft(m.frame.left + m.indicator.left));
    QV_TRY(Label1_[0].SetTop(m.frame.top + spreadTop + m.caption.top));

    // 4. Frame and control sized to the grid.
    if (autoAlign != 0) QV_TRY(m.styled ? StyledAutoAlignStep() : AutoAlignStep());

    // 5. One item per cell.
    QV_ASSIGN(rows, Rows());
    QV_ASSIGN(cols, Cols());
    QV_ASSIGN(int16_t n, mul16(rows, cols));
    const int count = Image1_.Count();
    if (count < n) {
        // Sized once: growing a member at a time would leave up to twice the room needed.
        Image1_.reserve(n);
        Image2_.reserve(n);
        Image3_.reserve(n);
        Label1_.reserve(n);
        // New captions copy member 0's mark.
        if (Label1_[0].BorderStyle() != 0) marksKnown_ = false;
        for (int i = count; i < n; ++i) {
            QV_TRY(Image1_.load(i));
            QV_TRY(Image2_.load(i));
            QV_TRY(Image3_.load(i));
            QV_TRY(Label1_.load(i));
        }
    } else if (count > n) {
        for (int i = n; i < count; ++i) {
            QV_TRY(Image1_.unload(i));
            QV_TRY(Image2_.unload(i));
            QV_TRY(Image3_.unload(i));
            QV_TRY(Label1_.unload(i));
        }
        KeepItemsInRange();
    }

    // 6. Place the items, row by row. Nothing in that loop calls out, so unless each set is
    // checked the sets need no per-set hooks.
    host::Scene& scene = host_.scene();
    if (scene.checked()) {
        QV_TRY(LayoutItems<host::Hooks::On>());
    } else if (scene.observer == nullptr) {
        QV_TRY(LayoutItems<host::Hooks::Off>());
    } else if (host::ChangeRun* run = scene.observer->changeRun()) {
        // A loop over every item tells the observer once (every item moves when the grid does).
        run->begin(scene.revision, false);
        const Status placed = LayoutItems<host::Hooks::Off, true>(run);
        if (run->count() > 0) scene.observer->childrenChanged(*run);
        QV_TRY(placed);
    } else {
        QV_TRY(LayoutItems<host::Hooks::Notify>());
    }

    // 7. The title uses the caption font; the frame follows the enabled state.
    const bool e = host_.Enabled();
    QV_TRY(Frame1_.SetFont(Label1_[0].FontValue()));
    QV_TRY(Frame1_.SetEnabled(e));

    // 8. The selected glyph from Value.
    QV_ASSIGN(int16_t value, Value());
    if (value != 0) {
        QV_ASSIGN(CurrentItem_, sub16(value, 1));
        FocusItem_ = CurrentItem_;
        QV_ASSIGN(host::Image * unselected, Image1_.member(CurrentItem_));
        QV_ASSIGN(host::Image * selected, Image2_.member(CurrentItem_));
        // A disabled or hidden item keeps the look the item loop gave it.
        if (items_.available(CurrentItem_)) {
            QV_TRY(unselected->SetVisible(false));
            QV_TRY(selected->SetVisible(e));
        }
    }
    return {};
}

void Quorvel::KeepItemsInRange() {
    // With Value 0 nothing re-derives CurrentItem from the selection; an index past the last
    // item moves to the last one, so that no later click or key addresses a missing item.
    const auto last = static_cast<int16_t>(Image1_.Count() - 1);
    if (CurrentItem_ > last) CurrentItem_ = last;
    if (FocusItem_ > last) FocusItem_ = last;
}

void Quorvel::ItemLookChanged(int item) {
    if (!placed_) return;
    for (int t : lookChanged_)
        if (t == item) return;
    // Past a handful the whole loop is as cheap and needs no list.
    if (lookChanged_.size() >= kMaxLookChanged) {
        placed_.reset();
        lookChanged_.clear();
        return;
    }
    lookChanged_.push_back(item);
}

bool Quorvel::checkedGrid(const ItemGrid& grid) const {
    return host::validSize(grid.glyphWidth) && host::validSize(grid.glyphHeight) &&
           host::validSize(grid.labelWidth) && host::validSize(grid.labelHeight) &&
           std::isfinite(Label1_[0].FontValue().size);
}

template <host::Hooks H, bool Checked>
[[gnu::always_inline]] inline Status Quorvel::PlaceItem(const ItemGrid& grid, int i, float y,
                                                        double x, bool selected) {
    // The sets that check their value, unless the loop checked it once.
    auto setWidth = [](host::Child& c, float v) {
        if constexpr (Checked)
            return c.template SetWidth<H>(v, host::checked);
        else
            return c.template SetWidth<H>(v);
    };
    auto setHeight = [](host::Child& c, float v) {
        if constexpr (Checked)
            return c.template SetHeight<H>(v, host::checked);
        else
            return c.template SetHeight<H>(v);
    };
    const bool e = grid.enabled;
    const host::Image& origin = Image1_[0];
    const host::Label& label0 = Label1_[0];
    host::Image& g1 = Image1_[i];
    host::Image& g2 = Image2_[i];
    host::Image& g3 = Image3_[i];
    host::Label& label = Label1_[i];

    // Item 0 is the origin: its own sets change what later items read from it, so every value
    // is read where it is used.
    const float top = origin.Top() + y;
    QV_TRY(g1.template SetTop<H>(top));
    QV_TRY(g2.template SetTop<H>(top));
    QV_TRY(g3.template SetTop<H>(top));
    const auto left = static_cast<float>(origin.Left() + x);
    QV_TRY(g1.template SetLeft<H>(left));
    QV_TRY(g2.template SetLeft<H>(left));
    QV_TRY(g3.template SetLeft<H>(left));
    QV_TRY(setHeight(g1, grid.glyphHeight));
    QV_TRY(setWidth(g1, grid.glyphWidth));
    QV_TRY(setHeight(g2, grid.glyphHeight));
    QV_TRY(setWidth(g2, grid.glyphWidth));
    QV_TRY(setHeight(g3, grid.glyphHeight));
    QV_TRY(setWidth(g3, grid.glyphWidth));

    QV_TRY(label.template SetTop<H>(label0.Top() + y));
    QV_TRY(setHeight(label, grid.labelHeight));
    QV_TRY(label.template SetLeft<H>(static_cast<float>(x + grid.labelLeft)));
    QV_TRY(setWidth(label, grid.labelWidth));
    if (i + 1 > kMaxItems) return Err::Subscript;
    QV_TRY(label.template SetCaption<H>(ItemCaptions_[i + 1]));
    if constexpr (Checked)
        QV_TRY(label.template SetFont<H>(label0.FontValue(), host::checked));
    else
        QV_TRY(label.template SetFont<H>(label0.FontValue()));
    // A hidden item draws nothing; a disabled one in an enabled control shows the disabled glyph
    // and a greyed caption (in a disabled control every item does).
    const bool hidden = !items_.visible(i);
    const bool off = !hidden && e && !items_.enabled(i);
    QV_TRY(label.template SetVisible<H>(!hidden));
    QV_TRY(label.template SetEnabled<H>(e && !off));

    // The item's own look: the unselected or selected glyph, or none of them.
    const bool own = e && !hidden && !off;
    QV_TRY(g1.template SetVisible<H>(own && !selected));
    QV_TRY(g2.template SetVisible<H>(own && selected));
    QV_TRY(g3.template SetVisible<H>(!hidden && (!e || off)));
    QV_TRY(g1.template SetEnabled<H>(e && !off));
    QV_TRY(g2.template SetEnabled<H>(e && !off));
    QV_TRY(g3.template SetEnabled<H>(!e));
    return {};
}

Result<float> Quorvel::RowTop(const ItemGrid& grid, int16_t r) {
    if (grid.styled) return static_cast<float>(r) * grid.rowStepStyled;
    QV_ASSIGN(const int16_t y, mul16(r, grid.rowStep));
    return static_cast<float>(y);
}
template <bool Checked>
Status Quorvel::PlaceGathered(host::ChangeRun& run, const ItemGrid& grid, int keep) {
    const host::Scene& scene = host_.scene();
    const bool extents = run.extentsWanted();
    // What shows of an item: a hidden child shows nothing wherever it is.
    auto shown = [](const host::Child& c) { return c.Visible() ? c.extent() : host::RectF{}; };
    auto extentsOf = [&](int k) {
        return std::array<host::RectF, 4>{shown(Image1_[k]), shown(Image2_[k]), shown(Image3_[k]),
                                          shown(Label1_[k])};
    };
    int i = 0;
    for (int16_t r = 0; r < grid.rows; ++r) {
        QV_ASSIGN(const float y, RowTop(grid, r));
        for (int16_t c = 0; c < grid.cols; ++c, ++i) {
            const double x = static_cast<double>(c) * grid.colStep;
            const uint64_t revision = scene.revision;
            // Told even when placing failed half way.
            if (extents && run.keeping()) [[unlikely]] {
                const std::array<host::RectF, 4> before = extentsOf(i);
                const Status placed =
                    PlaceItem<host::Hooks::Off, Checked>(grid, i, y, x, i == keep);
                if (scene.revision != revision)
                    run.changed(i, before, extentsOf(i), Frame1_.Left(), Frame1_.Top());
                QV_TRY(placed);
                continue;
            }
            const Status placed = PlaceItem<host::Hooks::Off, Checked>(grid, i, y, x, i == keep);
            if (scene.revision != revision) run.changed(i);
            QV_TRY(placed);
        }
    }
    return {};
}

float Quorvel::spreadRowGap(const host::Measures& m, int16_t rows, int16_t yDistance,
                            int16_t autoAlign) const {
    if (!m.spread || !m.styled || autoAlign != 0 || rows < 1) return 0;
    const float grid = static_cast<float>(rows) * m.cellHeight +
                       static_cast<float>(rows - 1) * host::cellGapY(m, yDistance);
    const float left = host_.Height() - m.frame.top - m.frame.bottom - grid;
    if (!(left > 0)) return 0;
    const float gap = left / static_cast<float>(rows + 1);
    return m.pixel > 0 ? std::floor(gap / m.pixel + 1e-4f) * m.pixel : gap;
}

template <host::Hooks H, bool Gathered> Status Quorvel::LayoutItems(host::ChangeRun* run) {
    QV_ASSIGN(const int16_t rows, Rows());
    QV_ASSIGN(const int16_t cols, Cols());
    QV_ASSIGN(const int16_t rowHeight, RowHeight());
    QV_ASSIGN(const int16_t colWidth, ColWidth());
    QV_ASSIGN(const int16_t yDistance, Y_Distance());
    QV_ASSIGN(const int16_t xDistance, X_Distance());
    QV_ASSIGN(const int16_t leftTitle, Left_Title());
    const host::Measures& m = measures_;
    ItemGrid grid{rows,     cols,           0, 0, 0, m.indicator.width, m.indicator.height, 0, 0, 0,
                  m.styled, host_.Enabled()};
    if (m.styled) {
        // Narrower than the cells need, the columns share the room, down to the narrowest
        // cell that still shows each item (its caption elided); never wider than they need.
        QV_ASSIGN(const int16_t autoAlign, AutoAlign());
        float cellWidth = m.cellWidth;
        if (autoAlign == 0) {
            const float room = host_.Width() - m.frame.left - m.frame.right -
                               static_cast<float>(cols - 1) * host::cellGapX(m, xDistance);
            const float share = room / static_cast<float>(cols);
            if (share < cellWidth)
                cellWidth = std::max(m.minimumCellWidth, share);
            else if (m.spread)
                cellWidth = share;
        }
        grid.rowStepStyled = m.cellHeight + host::cellGapY(m, yDistance) +
                             (m.spread ? spreadRowGap(m, rows, yDistance, autoAlign) : 0);
        grid.colStep = double{cellWidth} + host::cellGapX(m, xDistance);
        grid.labelLeft = m.frame.left + m.caption.left;
        grid.labelWidth = std::max(0.0f, m.caption.width - (m.cellWidth - cellWidth));
        grid.labelHeight = m.caption.height;
    } else {
        QV_ASSIGN(grid.rowStep, add16(rowHeight, yDistance));
        QV_ASSIGN(const int16_t colStep, add16(colWidth, xDistance));
        grid.colStep = colStep;
        // The caption is measured from the cell's left edge, not from the glyph's.
        grid.labelLeft = m.indicator.width + static_cast<float>(leftTitle);
        grid.labelWidth = static_cast<float>(colWidth) - grid.labelLeft;
        grid.labelHeight = rowHeight;
    }
    // A row's top: 16-bit in the properties' cells.
    auto rowTop = [&](int16_t r) -> Result<float> {
        if (grid.styled) return static_cast<float>(r) * grid.rowStepStyled;
        QV_ASSIGN(const int16_t y, mul16(r, grid.rowStep));
        return static_cast<float>(y);
    };

    // From the inputs the last complete loop ended with, the loop would change only the items
    // whose look changed since: place just those, in the loop's order.
    bool lean = H != host::Hooks::On && placed_ && samePlacement(*placed_, grid);
    std::optional<bool> moved;
    if constexpr (Gathered)
        if (placed_) moved = !sameCells(*placed_, grid);
    placed_.reset();
    // The list's room is kept for the next changes (nothing adds to it while placed_ is unset).
    std::vector<int>& changed = changedItems_;
    changed.clear();
    changed.swap(lookChanged_);
    // So are the items whose enabled or shown state changed; a table replaced whole changes all.
    const ItemStates::Changes states = items_.takeChanges();
    if (lean && states.all) lean = false;
    // The item step 8 selects. When the last loop selected it too it keeps the selected look
    // rather than losing it until step 8; a new one takes it there, so that a loop that fails
    // part way never leaves two items selected.
    QV_ASSIGN(const int16_t value, Value());
    const int selected = value - 1;
    const int keep = selected == selectedLook_ ? selected : -1;
    if (lean) {
        changed.insert(changed.end(), states.items.begin(), states.items.end());
        // The item the last layout selected and the one selected now, unless they are one: in
        // the loop's order, as the whole loop would change them.
        if (selected != selectedLook_) {
            if (selectedLook_ >= 0) changed.push_back(selectedLook_);
            if (selected >= 0) changed.push_back(selected);
        }
        std::sort(changed.begin(), changed.end());
        changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
        for (int i : changed) {
            if (i < 0 || i >= Image1_.Count()) continue; // not an item: the loop never reaches it
            QV_ASSIGN(const float y, rowTop(static_cast<int16_t>(i / cols)));
            const double x = static_cast<double>(i % cols) * grid.colStep;
            // The few items placed again are told child by child, as exactly as a repaint can.
            if constexpr (Gathered)
                QV_TRY(PlaceItem<host::Hooks::Notify>(grid, i, y, x, i == keep));
            else
                QV_TRY(PlaceItem<H>(grid, i, y, x, i == keep));
        }
    } else if constexpr (Gathered) {
        // Items move or appear unless the last complete loop placed as many from the same cells
        // and origin.
        run->begin(host_.scene().revision, !moved.has_value() || *moved);
        const Status placed = checkedGrid(grid) ? PlaceGathered<true>(*run, grid, keep)
                                                : PlaceGathered<false>(*run, grid, keep);
        run->end(host_.scene().revision);
        QV_TRY(placed);
    } else {
        auto placeAll = [&]<bool Checked>() -> Status {
            int i = 0;
            for (int16_t r = 0; r < rows; ++r) {
                QV_ASSIGN(const float y, rowTop(r));
                for (int16_t c = 0; c < cols; ++c, ++i)
                    QV_TRY((PlaceItem<H, Checked>(grid, i, y, static_cast<double>(c) * grid.colStep,
                                                  i == keep)));
            }
            return {};
        };
        if (checkedGrid(grid))
            QV_TRY(placeAll.template operator()<true>());
        else
            QV_TRY(placeAll.template operator()<false>());
    }
    selectedLook_ = selected;
    placed_ = placedItems(grid);
    return {};
}

bool Quorvel::sameCells(const PlacedItems& p, const ItemGrid& grid) const {
    // As samePlacement, the looks aside: the enabled state, the font and the captions.
    ItemGrid cells = grid;
    cells.enabled = p.grid.enabled;
    const host::Image& origin = Image1_[0];
    const host::Label& label0 = Label1_[0];
    return p.grid == cells &&
           p.origin == std::array<float, 5>{origin.Top(), origin.Left(), origin.Width(),
                                            label0.Top(), label0.Left()} &&
           p.counts == std::array<int, 4>{Image1_.Count(), Image2_.Count(), Image3_.Count(),
                                          Label1_.Count()};
}

bool Quorvel::samePlacement(const PlacedItems& p, const ItemGrid& grid) const {
    // placedItems(grid) == p, without the copy.
    const host::Image& origin = Image1_[0];
    const host::Label& label0 = Label1_[0];
    return p.grid == grid &&
           p.origin == std::array<float, 5>{origin.Top(), origin.Left(), origin.Width(),
                                            label0.Top(), label0.Left()} &&
           host::sameValue(p.font, label0.FontValue()) && p.captionsRevision == captionsRevision_ &&
           p.counts == std::array<int, 4>{Image1_.Count(), Image2_.Count(), Image3_.Count(),
                                          Label1_.Count()};
}

Quorvel::PlacedItems Quorvel::placedItems(const ItemGrid& grid) const {
    const host::Image& origin = Image1_[0];
    const host::Label& label0 = Label1_[0];
    return {grid,
            {origin.Top(), origin.Left(), origin.Width(), label0.Top(), label0.Left()},
            label0.FontValue(),
            captionsRevision_,
            {Image1_.Count(), Image2_.Count(), Image3_.Count(), Label1_.Count()}};
}

} // namespace quorvel
