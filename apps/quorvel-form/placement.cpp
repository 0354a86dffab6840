// Where the designer puts controls: inside the form, on free ground, in stacking order, and
// under names of their own.
#include <algorithm>
#include <cmath>

#include <QRegularExpression>
#include <QuorvelWidget>

#include "form_canvas.h"

namespace quorvel::form {

QRectF FormCanvas::rectOf(const CanvasControl& c) const {
    const host::UserControl& uc = c.control().userControl();
    return {c.position(), QSizeF(uc.Width(), uc.Height())};
}

// The lower bound of 0 on each limit keeps std::clamp's range in order; an upper bound below the
// lower one would be undefined. On a form 6000 wide, a control 2000 wide may have x from 0 to
// 4000, so 5000 becomes 4000 and -300 becomes 0.
QPointF FormCanvas::keptInside(QPointF at, QSizeF size) const {
    // A control larger than the form keeps its top-left corner at the form's.
    const double x = std::clamp(at.x(), 0.0, std::max(formSize_.width() - size.width(), 0.0));
    const double y = std::clamp(at.y(), 0.0, std::max(formSize_.height() - size.height(), 0.0));
    return {x, y};
}

// Cuts the size and leaves the position alone, the counterpart of keptInside, which moves and
// never resizes. At x 5000 on a form 6000 wide, a width of 2000 becomes 1000; at or past the edge
// it becomes 0. Only the upper side is limited, so a negative size comes back as it was.
QSizeF FormCanvas::sizeKeptInside(const CanvasControl& c, QSizeF size) const {
    const QPointF at = c.position();
    return {std::min(size.width(), std::max(formSize_.width() - at.x(), 0.0)),
            std::min(size.height(), std::max(formSize_.height() - at.y(), 0.0))};
}

// A Rows or Cols that cannot be read counts as 1, so one failing control does not stop the total
// in cells().
std::size_t FormCanvas::cellsOf(const CanvasControl& c) {
    const Quorvel& q = c.control();
    const auto rows = q.Rows(), cols = q.Cols();
    return formfile::gridCells(rows.ok() ? *rows : 1, cols.ok() ? *cols : 1);
}

std::size_t FormCanvas::cells() const {
    std::size_t n = 0;
    for (const auto& c : controls_)
        n += cellsOf(*c);
    return n;
}

// Each taken rectangle is grown by kGrid on all sides, which leaves at least that gap between the
// new control and its neighbours. The step is a whole number of grid units: with a kGrid of 100, a
// form 12800 wide gives steps of 200, one 5000 wide steps of 100.
QPointF FormCanvas::freePlace(QSizeF size) const {
    std::vector<QRectF> taken;
    for (const auto& c : controls_)
        taken.push_back(rectOf(*c).adjusted(-kGrid, -kGrid, kGrid, kGrid));
    // Grid places row by row, at most 64 x 64 of them however large the form.
    const double stepX = std::max(kGrid, std::ceil(formSize_.width() / 64 / kGrid) * kGrid);
    const double stepY = std::max(kGrid, std::ceil(formSize_.height() / 64 / kGrid) * kGrid);
    for (double y = kGrid; y + size.height() <= formSize_.height(); y += stepY)
        for (double x = kGrid; x + size.width() <= formSize_.width(); x += stepX) {
            const QRectF r({x, y}, size);
            if (std::none_of(taken.begin(), taken.end(),
                             [&](const QRectF& t) { return t.intersects(r); }))
                return {x, y};
        }
    // With no free place left the control goes to the first grid place and may cover others. One
    // too large even for that is moved up or left, as far as 0.
    return keptInside({kGrid, kGrid}, size);
}

void FormCanvas::keepAllInside() {
    for (const auto& c : controls_) {
        const QRectF r = rectOf(*c);
        const QPointF at = keptInside(r.topLeft(), r.size());
        if (at != r.topLeft()) c->moveTo(at);
    }
}

// One offset is worked out for the box around the selection and applied to each control, so they
// stop together. With the box's left edge at 300, a move by -500 becomes -300 for all of them,
// even those further from the edge.
void FormCanvas::moveSelection(QPointF delta) {
    if (selection_.empty()) return;
    QRectF box = rectOf(*selection_.front());
    for (const CanvasControl* c : selection_)
        box = box.united(rectOf(*c));
    // The whole selection stops at the form's edges, keeping its shape.
    const QPointF to = keptInside(box.topLeft() + delta, box.size());
    const QPointF d = to - box.topLeft();
    if (d.isNull()) return;
    for (CanvasControl* c : selection_)
        c->moveTo(c->position() + d);
    if (overlay_ != nullptr) overlay_->update();
}

namespace {
// The controls of `all` in `chosen`, taken out in their order.
std::vector<std::unique_ptr<CanvasControl>>
takeOut(std::vector<std::unique_ptr<CanvasControl>>& all,
        const std::vector<CanvasControl*>& chosen) {
    // The result follows the order of `all`, not that of `chosen`, so the moved controls keep
    // their stacking among themselves. Moving a control out leaves a null pointer behind, and
    // these must be erased before anyone walks the list, since the other methods dereference each
    // entry.
    std::vector<std::unique_ptr<CanvasControl>> out;
    for (auto& c : all)
        if (std::find(chosen.begin(), chosen.end(), c.get()) != chosen.end())
            out.push_back(std::move(c));
    std::erase(all, nullptr);
    return out;
}
} // namespace

// The end of controls_ is the front of the stack. With A, B, C, D on the form and D and B chosen,
// the order becomes A, C, B, D; sendToBack would make it B, D, A, C.
void FormCanvas::bringToFront(const std::vector<CanvasControl*>& controls) {
    auto moved = takeOut(controls_, controls);
    for (auto& c : moved)
        controls_.push_back(std::move(c));
    restack();
}

void FormCanvas::sendToBack(const std::vector<CanvasControl*>& controls) {
    auto moved = takeOut(controls_, controls);
    controls_.insert(controls_.begin(), std::make_move_iterator(moved.begin()),
                     std::make_move_iterator(moved.end()));
    restack();
}

bool FormCanvas::validName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,39}$"));
    return re.match(name).hasMatch();
}

// Finding the control itself under the new name is no clash, so giving it the name it already has
// succeeds. On false the name is unchanged.
bool FormCanvas::rename(CanvasControl& c, const QString& name) {
    if (!validName(name)) return false;
    CanvasControl* other = find(name);
    if (other != nullptr && other != &c) return false;
    c.setName(name);
    return true;
}

// `alsoTaken` adds names that are to count as used although no control on the form has them. A
// valid free name is returned untouched; otherwise its trailing digits are dropped and numbers
// tried from 1, so a taken "Quorvel2" may become "Quorvel1" or "Quorvel3".
QString FormCanvas::freeNameLike(const QString& wanted, const QStringList& alsoTaken) const {
    const auto taken = [&](const QString& n) {
        return find(n) != nullptr || alsoTaken.contains(n, Qt::CaseInsensitive);
    };
    if (validName(wanted) && !taken(wanted)) return wanted;
    QString stem = wanted;
    while (!stem.isEmpty() && stem.back().isDigit())
        stem.chop(1);
    // A name of digits only leaves an empty stem, and one such as "2nd box" an invalid one; both
    // fall back to the default.
    if (!validName(stem)) stem = QStringLiteral("Quorvel");
    // Names have at most 40 characters, so a stem of 32 leaves room for a number of up to eight
    // digits.
    stem.truncate(32);
    // Of the first n + 1 numbers, one is free among n names.
    const qsizetype bound = static_cast<qsizetype>(controls_.size()) + alsoTaken.size() + 1;
    for (qsizetype i = 1; i <= bound; ++i) {
        const QString n = stem + QString::number(i);
        if (!taken(n)) return n;
    }
    return stem + QString::number(bound + 1);
}

} // namespace quorvel::form
