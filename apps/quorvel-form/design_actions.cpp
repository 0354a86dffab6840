// The designer's edits of the form: add, delete, the clipboard, alignment and stacking, undo and
// redo, and the caption warning. Each edit becomes one step of the undo history.
#include <algorithm>
#include <set>
#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QuorvelWidget>

#include "form_clipboard.h"
#include "form_window.h"
#include "host/arith.h"
#include "model/caption_list.h"
#include "model/quorvel.h"
#include "property_sheet.h"
#include "qt/page/property_dialog.h"
#include "qt_container.h"

namespace quorvel::form {

namespace {

// Up to three names are listed, as in "A, B, C"; four or more become a count, "4 controls", which
// keeps undo texts and messages short.
QString names(const std::vector<CanvasControl*>& controls) {
    QStringList out;
    for (const CanvasControl* c : controls)
        out.append(c->name());
    if (out.size() > 3) return QObject::tr("%n controls", nullptr, static_cast<int>(out.size()));
    return out.join(QStringLiteral(", "));
}

// How many of a control's cells its caption list covers, and how many cells it has; both 0 when
// the grid is beyond what the control shows (its own error then).
struct CaptionCount {
    int records = 0;
    int cells = 0;
};
CaptionCount countCaptions(Quorvel& q) {
    auto rows = q.Rows();
    auto cols = q.Cols();
    auto list = q.CaptionNames();
    // Both counts at 0 read as "nothing missing" to the callers, which test records >= cells. A
    // control whose properties cannot be read therefore gets no caption warning.
    if (!rows.ok() || !cols.ok() || !list.ok()) return {};
    // Rows or columns below 1 count as one: 0 rows and 3 columns make 3 cells.
    const int cells = std::max<int>(*rows, 1) * std::max<int>(*cols, 1);
    if (cells > kMaxItems) return {};
    CaptionCount n{0, cells};
    (void)forEachCaption(*list, cells, [&](int k, std::string_view) {
        n.records = k;
        return host::Status{};
    });
    return n;
}

} // namespace

// The common end of the edits here, called once the form has its new state, because the checkpoint
// is what a later undo, redo or revert works from. Calling it once after a loop makes one undo
// step, however many controls the loop changed.
void FormWindow::edited(const QString& what) {
    history_.checkpoint(what);
    updateActions();
    updateTitle();
    checkCaptions();
}

// Unlike the other edits, which do nothing outside design mode, this one switches to it. Returns
// null when the form is full, with nothing added and no undo step.
CanvasControl* FormWindow::addControl() {
    if (!designMode()) setDesignMode(true);
    if (design_->controls().size() >= kMaxControls) {
        message(tr("The form holds %n controls, as many as it can", nullptr, kMaxControls));
        return nullptr;
    }
    // Newly placed: creation values at the design size, nothing read; on free ground.
    const QPointF at = design_->freePlace({kDesignWidth, kDesignHeight});
    CanvasControl& c = design_->place(design_->freeName(), at, {}, nullptr);
    c.widget().show();
    design_->select(&c, false);
    edited(tr("Add %1").arg(c.name()));
    return &c;
}

void FormWindow::deleteSelection() {
    if (!designMode()) return;
    // A copy, because clearSelection empties the original before the loop runs. The names are
    // gathered before the removal too, while the controls still exist.
    const std::vector<CanvasControl*> sel = design_->selection();
    if (sel.empty()) return;
    const QString what = tr("Delete %1").arg(names(sel));
    design_->clearSelection();
    for (CanvasControl* c : sel)
        design_->remove(*c);
    edited(what);
}

void FormWindow::undo() {
    if (!designMode()) return;
    // Does not go through edited: that would record the restored state as a new step.
    history_.undo();
    updateActions();
}

void FormWindow::redo() {
    if (!designMode()) return;
    history_.redo();
    updateActions();
}

void FormWindow::copySelection() {
    if (!designMode() || design_->selection().empty()) return;
    QApplication::clipboard()->setMimeData(toMimeData(design_->toForm(design_->selection())));
    updateActions();
}

void FormWindow::cutSelection() {
    if (!designMode() || design_->selection().empty()) return;
    const std::vector<CanvasControl*> sel = design_->selection();
    // The clipboard's form is built from the controls, so it has to be made before they are
    // removed.
    QApplication::clipboard()->setMimeData(toMimeData(design_->toForm(sel)));
    const QString what = tr("Cut %1").arg(names(sel));
    design_->clearSelection();
    for (CanvasControl* c : sel)
        design_->remove(*c);
    edited(what);
}

// Returns how many controls were placed. It is 0 when the clipboard holds nothing usable, with the
// reason shown, or when placeControls refuses.
int FormWindow::paste() {
    if (!designMode()) return 0;
    QString why;
    const auto clip = fromMimeData(QApplication::clipboard()->mimeData(), &why);
    if (!clip) {
        message(tr("Paste: %1").arg(why));
        return 0;
    }
    return placeControls(*clip, tr("Paste"));
}

int FormWindow::duplicateSelection() {
    if (!designMode() || design_->selection().empty()) return 0;
    // Takes the same path as a paste, but leaves the clipboard as it was.
    return placeControls(design_->toForm(design_->selection()), tr("Duplicate"));
}

// Works in three stages: check the limits, find a shift for the whole group, then make the
// controls. The refusals all come before the first control is made, so a return of 0 leaves the
// form and its history unchanged.
int FormWindow::placeControls(const formfile::Form& controls, const QString& what) {
    if (controls.controls.empty()) return 0;
    if (design_->controls().size() + controls.controls.size() > kMaxControls) {
        message(tr("%1: the form holds at most %n controls", nullptr, kMaxControls).arg(what));
        return 0;
    }
    // The cells too, before any control is made.
    std::size_t cells = design_->cells();
    for (const formfile::FormControl& fc : controls.controls)
        cells += formfile::gridCells(fc.bag);
    if (cells > formfile::kMaxGridCells) {
        message(tr("%1: the form would hold %2 cells; a form holds at most %3")
                    .arg(what)
                    .arg(cells)
                    .arg(formfile::kMaxGridCells));
        return 0;
    }
    // Where a control already sits at a pasted one's place, the group moves on by two grid
    // steps, so that a copy never hides its original; where the form's edge stops it, it goes
    // the other way (up, left, or both).
    std::set<std::pair<double, double>> places;
    for (const auto& c : design_->controls())
        places.emplace(c->position().x(), c->position().y());
    // Compares top left corners only, and exactly: a copy may overlap other controls, it just may
    // not start at the same point as one.
    const auto taken = [&](QPointF d) {
        for (const formfile::FormControl& fc : controls.controls)
            if (places.count({fc.left + d.x(), fc.top + d.y()}) != 0) return true;
        return false;
    };
    // The bounding box of the group. Keeping the box inside the form, and not each control by
    // itself, preserves the distances between the controls.
    QRectF box;
    for (const formfile::FormControl& fc : controls.controls)
        box = box.isNull() ? QRectF(fc.left, fc.top, fc.width, fc.height)
                           : box.united(QRectF(fc.left, fc.top, fc.width, fc.height));
    // Gives the shift that is really possible for a wanted one. With the box at 7000 and a wanted
    // shift of 480, an edge that stops it at 7240 makes the result 240.
    const auto inside = [&](QPointF d) {
        return design_->keptInside(box.topLeft() + d, box.size()) - box.topLeft();
    };
    // The first try adds no shift beyond what the edge demands, so controls pasted after a cut
    // return to where they were.
    QPointF offset = inside({});
    bool free = !taken(offset);
    const double step = 2 * FormCanvas::kGrid;
    // Down right, up left, up right, down left, with at most 64 tries each. The i-th try lies i
    // double grid steps away along both axes. `!free` stands in the inner condition, so the first
    // free place also skips the directions that remain.
    for (const QPointF way : {QPointF(1, 1), QPointF(-1, -1), QPointF(1, -1), QPointF(-1, 1)})
        for (int i = 1; i <= 64 && !free; ++i) {
            offset = inside(way * step * i);
            free = !taken(offset);
        }
    if (!free) {
        // The last shift tried is of no use; the group goes back to the first one.
        offset = inside({});
        message(
            tr("%1: no free place near the copied controls; the copy lies over them").arg(what));
    }

    QStringList given;
    std::vector<CanvasControl*> placed;
    for (const formfile::FormControl& fc : controls.controls) {
        // `given` holds the names already handed out in this call, so that each copy's name is
        // chosen with the earlier ones in view.
        const QString name = design_->freeNameLike(QString::fromStdString(fc.name), given);
        given.append(name);
        host::Status st;
        CanvasControl& c = design_->place(name, QPointF(fc.left, fc.top) + offset,
                                          {fc.width, fc.height}, &fc.bag, &st);
        c.widget().show();
        // A control that cannot read its settings is reported but stays on the form, and the rest
        // are still placed.
        if (st.failed()) message(readProblem(name, st));
        placed.push_back(&c);
    }
    // The copies become the selection, so that the next command acts on them and not on the
    // originals.
    design_->setSelection(placed);
    edited(tr("%1 %2").arg(what, names(placed)));
    return static_cast<int>(placed.size());
}

host::Status FormWindow::resizeSelection(QSizeF size) {
    if (!designMode() || design_->selection().empty()) return {};
    // Checked before a control is touched, so a bad size changes nothing. An empty selection,
    // above, counts as success and records no step.
    if (!host::validSize(size.width()) || !host::validSize(size.height()))
        return host::Err::InvalidPropertyValue;
    for (CanvasControl* c : design_->selection()) {
        const QSizeF s = design_->sizeKeptInside(*c, size);
        const host::Status st = c->control().userControl().SetSize(static_cast<float>(s.width()),
                                                                   static_cast<float>(s.height()));
        if (st.failed()) {
            // Controls earlier in the loop already have their new size. Going back to the last
            // checkpoint undoes them too, so the resize applies to the whole selection or to none
            // of it.
            history_.revert();
            return st;
        }
    }
    design_->overlay()->update();
    edited(tr("Resize"));
    return {};
}

void FormWindow::align(Align how) {
    if (!designMode() || design_->selection().size() < 2) return;
    const std::vector<CanvasControl*> sel = design_->selection();
    // The first control of the selection is the model for the others. Its rectangle is taken once,
    // before the loop moves or resizes anything.
    const QRectF first = design_->rectOf(*sel.front());
    for (CanvasControl* c : sel) {
        const QRectF r = design_->rectOf(*c);
        QPointF at = r.topLeft();
        switch (how) {
        case Align::Left:
            at.setX(first.left());
            break;
        case Align::Top:
            at.setY(first.top());
            break;
        case Align::Right:
            // With the model's right edge at 3000, a control 1000 wide goes to left 2000.
            at.setX(first.right() - r.width());
            break;
        case Align::Bottom:
            at.setY(first.bottom() - r.height());
            break;
        case Align::Width:
        case Align::Height: {
            // The control's own resize runs: an auto-aligned one keeps its fitted size.
            const QSizeF size(how == Align::Width ? first.width() : r.width(),
                              how == Align::Height ? first.height() : r.height());
            (void)c->control().userControl().SetSize(static_cast<float>(size.width()),
                                                     static_cast<float>(size.height()));
            break;
        }
        }
        // The rectangle is read again because SetSize may have changed it, and not always to the
        // size asked for; the old one could leave the control over the form's edge.
        c->moveTo(design_->keptInside(at, design_->rectOf(*c).size()));
    }
    // Indexed by the value of `how`, so the entries must stay in the order of Align's enumerators.
    // QT_TR_NOOP only marks the texts for translation; tr below looks them up.
    static const char* const kWhat[] = {
        QT_TR_NOOP("Align left sides"),    QT_TR_NOOP("Align top sides"),
        QT_TR_NOOP("Align right sides"),   QT_TR_NOOP("Align bottom sides"),
        QT_TR_NOOP("Make the same width"), QT_TR_NOOP("Make the same height")};
    design_->overlay()->update();
    edited(tr(kWhat[static_cast<int>(how)]));
}

void FormWindow::bringToFront() {
    if (!designMode() || design_->selection().empty()) return;
    design_->bringToFront(design_->selection());
    edited(tr("Bring %1 to front").arg(names(design_->selection())));
}

void FormWindow::sendToBack() {
    if (!designMode() || design_->selection().empty()) return;
    design_->sendToBack(design_->selection());
    edited(tr("Send %1 to back").arg(names(design_->selection())));
}

void FormWindow::selectAll() {
    // Selecting is no edit, so no undo step is recorded.
    if (!designMode()) return;
    std::vector<CanvasControl*> all;
    for (const auto& c : design_->controls())
        all.push_back(c.get());
    design_->setSelection(std::move(all));
}

// Returns true only when the list was changed and the step recorded. False means either that
// nothing was missing or that the control refused the list, and only the second shows a message.
bool FormWindow::addMissingCaptions(CanvasControl& c) {
    CaptionCount n = countCaptions(c.control());
    if (n.records >= n.cells) return false;
    // Read without a check: had the list been unreadable, countCaptions would have given 0 and 0
    // and the line above would have returned.
    std::string list = *c.control().CaptionNames();
    // A last caption typed without its ';' is one of the captions.
    if (!list.empty() && list.back() != ';') {
        // With "A;B" in 4 cells only A was counted. Closing B makes the count 2, and two default
        // captions follow; in 2 cells the ';' alone is enough.
        list += ';';
        ++n.records;
    }
    for (int k = n.records; k < n.cells; ++k)
        list += kDefaultCaptionNames;
    host::Status st = host::putByName(c.control(), "CaptionNames", host::Variant::string(list));
    // The list is set first and then applied by CaptionsEdit, which is skipped when setting it
    // failed. A failure of either step ends in the same revert, so a list that was set but not
    // applied does not stay.
    if (st.ok()) st = host::callByName(c.control(), "CaptionsEdit");
    if (st.failed()) {
        history_.revert();
        message(tr("CaptionNames: %1").arg(qt::page::errorText(st)));
        return false;
    }
    // The list was changed without the property sheet, which has to read it again. The warning
    // needs no call of its own, since edited checks the captions.
    sheet_->refresh();
    edited(tr("Add the missing captions of %1").arg(c.name()));
    return true;
}

void FormWindow::checkCaptions() {
    // Cleared before anything else, so that a control deleted by the edit just made does not stay
    // behind in it.
    warned_ = nullptr;
    // A design-time aid: the fix it offers is an edit of the design.
    if (!designMode() || design_ == nullptr) {
        warning_->hide();
        return;
    }
    CaptionCount count;
    // Returns true at the first control with too few captions, having stored it and its counts for
    // the message; the loops below stop there, so one control is named at a time.
    const auto check = [&](CanvasControl* c) {
        const CaptionCount n = countCaptions(c->control());
        if (n.records >= n.cells) return false;
        warned_ = c;
        count = n;
        return true;
    };
    // The selected controls first: that is where the change was made.
    for (CanvasControl* c : design_->selection())
        if (check(c)) break;
    // The rest of the form is searched only when the selection has nothing to report.
    if (warned_ == nullptr)
        for (const auto& c : design_->controls())
            if (check(c.get())) break;
    if (warned_ == nullptr) {
        warning_->hide();
        return;
    }
    warningText_->setText(
        tr("%1 has %n captions for its %2 cells (Rows x Cols). Saved like this, its settings fail "
           "to load (error 5, invalid procedure call or argument).",
           nullptr, static_cast<int>(count.records))
            .arg(warned_->name())
            .arg(count.cells));
    warning_->show();
}

} // namespace quorvel::form
