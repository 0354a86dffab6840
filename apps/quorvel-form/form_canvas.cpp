/*
 * Holds the controls placed on a form, converts between the form's twips and screen pixels, and
 * lets the user edit the layout in design mode. The canvas owns the controls in a list running
 * from back to front, while the selection and the overlay's drag keep plain pointers into it, so
 * those must be dropped before a control is destroyed. load() fills the canvas from a form
 * description, toForm() writes one, and restore() returns to an earlier one while keeping the
 * controls that did not change. In design mode an overlay lies above all the controls and turns
 * mouse and keys into selections, moves and sizes, announcing finished changes with the edited
 * signal.
 */
#include "form_canvas.h"
#include "host/bag.h"

#include <algorithm>
#include <cmath>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QuorvelWidget>

#include "automation/format.h"
#include "formfile/bagjson.h"
#include "model/properties.h"
#include "model/quorvel.h"
#include "qt/page/property_dialog.h"
#include "qt_container.h"
#include "qtgui/qt_convert.h"

namespace quorvel::form {

namespace {
// A twip is 1/1440 inch, so at 96 pixels to the inch a pixel is 15 twips; 120 twips are 8 pixels.
constexpr double kTwipsPerPixel = 15.0;
constexpr int kHandle = 6; // pixels
} // namespace

// Rounds to the nearest pixel, so detail is lost: 100 and 110 twips both give pixel 7, which is
// 105 twips on the way back. Positions are therefore kept in twips and pixels are derived from
// them.
QPoint FormCanvas::toPixels(QPointF t) {
    return {static_cast<int>(std::lround(qt::clampPx(t.x() / kTwipsPerPixel))),
            static_cast<int>(std::lround(qt::clampPx(t.y() / kTwipsPerPixel)))};
}
QPointF FormCanvas::toTwips(QPointF p) {
    return {p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel};
}

namespace {
QuorvelWidget::Look qtLook(formfile::Look look) {
    return look == formfile::Look::Native ? QuorvelWidget::Look::Native
                                          : QuorvelWidget::Look::Classic;
}
} // namespace

// ---- one placed control ------------------------------------------------------------------------

CanvasControl::CanvasControl(FormCanvas& canvas, QString name)
    : canvas_(&canvas), name_(std::move(name)) {
    // The widget gets this object as its site and the canvas as its Qt parent. The parent would
    // delete it too, but the destructor here does so earlier, while the site still exists.
    widget_ = new QuorvelWidget(this, &canvas);
    widget_->setObjectName(name_);
    widget_->setLook(qtLook(canvas.look()));
    // A child hidden explicitly stays hidden when its parent is shown. load() and restore() show
    // it once it has been placed and has read its settings.
    widget_->hide();
    // The canvas watches the widget for size changes, which move its left edge on a mirrored form;
    // see eventFilter().
    widget_->installEventFilter(&canvas);
    if (canvas.mode() == FormCanvas::Mode::Design) {
        // At design time the control gets no input: the overlay above it takes it.
        widget_->setFocusPolicy(Qt::NoFocus);
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

CanvasControl::~CanvasControl() {
    // The widget goes first: its control reports to this site until it is gone.
    delete widget_;
}

Quorvel& CanvasControl::control() const {
    return widget_->control();
}

void CanvasControl::setName(const QString& name) {
    name_ = name;
    widget_->setObjectName(name);
}

// Keeps the exact twips and moves the widget to the rounded pixel place. It emits nothing, so
// announcing the edit is up to the caller.
void CanvasControl::moveTo(QPointF twips) {
    position_ = twips;
    widget_->move(canvas_->pixelPlace(*this));
}

// The line goes to the report hook first, and then the canvas emits its signals, so a listener
// that logs sees the change before the handlers of propertyChanged act on it.
void CanvasControl::PropertyChanged(std::string_view name) {
    canvas_->reportLine(*this, QString::fromStdString(automation::changedLine(name)));
    canvas_->controlChanged(*this, name);
}

void CanvasControl::RaiseEvent(host::EventId id, std::span<const host::EventArg> args) {
    canvas_->reportLine(*this, QString::fromStdString(automation::eventLine(id, args)));
}

host::Font CanvasControl::AmbientFont() const {
    return {};
}
host::OleColor CanvasControl::AmbientForeColor() const {
    return host::systemColor(host::SysColor::ButtonText);
}
host::OleColor CanvasControl::AmbientBackColor() const {
    return host::systemColor(host::SysColor::ButtonFace);
}

host::Status CanvasControl::ShowModal(host::ModalForm& form) {
    return canvas_->showModal(form);
}

// ---- the form --------------------------------------------------------------------------------

FormCanvas::FormCanvas(Mode mode, Hooks hooks, QWidget* parent)
    : QWidget(parent), mode_(mode), hooks_(std::move(hooks)) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    // The overlay does not exist yet at this point, so setFormSize() tests for it, and its
    // geometry is set separately below.
    setFormSize(formSize_);
    if (mode == Mode::Design) {
        overlay_ = new DesignOverlay(*this);
        overlay_->setGeometry(rect());
    }
}

FormCanvas::~FormCanvas() {
    // Both lists are emptied while the canvas is still whole, because a control may report to it
    // until its widget is gone. The selection goes first, as it points into the other list.
    selection_.clear();
    controls_.clear();
}

void FormCanvas::setFormSize(QSizeF twips) {
    formSize_ = twips;
    const QPoint px = toPixels({twips.width(), twips.height()});
    // Even a form of zero size keeps one pixel each way. The twips are stored unrounded above, so
    // saving the form does not pick up this minimum.
    setFixedSize(std::max(px.x(), 1), std::max(px.y(), 1));
    if (overlay_ != nullptr) overlay_->setGeometry(rect());
    // Mirrored places are measured from the right edge, so a new width shifts every widget.
    // Otherwise they do not depend on the form's size.
    if (mirrored()) placeAll();
}

// On a mirrored form, Left counts from the right edge. With a canvas 400 pixels wide, a control at
// 1200 twips (80 pixels) and 100 pixels wide goes to 400 - 80 - 100 = 220, which puts its right
// side 80 pixels from the edge.
QPoint FormCanvas::pixelPlace(const CanvasControl& c) const {
    const QPoint at = toPixels(c.position());
    if (!mirrored()) return at;
    return {width() - at.x() - c.widget().width(), at.y()};
}

void FormCanvas::placeAll() {
    for (const auto& c : controls_)
        c->widget().move(pixelPlace(*c));
    if (overlay_ != nullptr) overlay_->update();
}

void FormCanvas::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LayoutDirectionChange) placeAll();
}

bool FormCanvas::eventFilter(QObject* watched, QEvent* e) {
    // A mirrored control that changes its width must be moved, or its right side would drift from
    // the edge it is measured from. Moving raises no new resize event, so this does not repeat
    // itself, and the event still goes on to the widget.
    if (e->type() == QEvent::Resize && mirrored()) {
        for (const auto& c : controls_)
            if (&c->widget() == watched) c->widget().move(pixelPlace(*c));
    }
    return QWidget::eventFilter(watched, e);
}

// Names match without regard to case, and the rearmost match wins if there were two. Returns null
// when there is none.
CanvasControl* FormCanvas::find(const QString& name) const {
    for (const auto& c : controls_)
        if (c->name().compare(name, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

QString FormCanvas::freeName() const {
    return freeNameLike(QStringLiteral("Quorvel1"));
}

namespace {

// The keys a control reads from its settings: a bag may hold others (saved by a newer
// control), which the form keeps as they are.
const std::vector<std::string>& knownKeys() {
    // Built on the first call and then shared, from the property names and the item state keys
    // together.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const Property& p : quorvelProperties())
            k.emplace_back(p.name);
        for (std::string_view key : itemStateKeys())
            k.emplace_back(key);
        return k;
    }();
    return keys;
}

} // namespace

// Adds the control at the end of the list, thus in front, and leaves its widget hidden for the
// caller to show. A failed read does not take the control away; the status is only handed out
// through readStatus. An invalid size, such as a default QSizeF, leaves the control at its own
// initial size.
CanvasControl& FormCanvas::place(const QString& name, QPointF position, const QSizeF& size,
                                 const host::memory::Bag* bag, host::Status* readStatus) {
    controls_.push_back(std::make_unique<CanvasControl>(*this, name));
    CanvasControl& c = *controls_.back();
    c.moveTo(position);
    // The container sizes the control, then (for a saved one) the control reads its settings.
    if (size.isValid())
        (void)c.control().userControl().SetSize(static_cast<float>(size.width()),
                                                static_cast<float>(size.height()));
    host::Status st;
    if (bag != nullptr) {
        // Reading works on a copy, so the caller's bag stays as it was and the loop below sees all
        // its entries.
        host::memory::Bag copy = *bag;
        st = c.control().ReadProperties(copy);
        for (const host::memory::Bag::Entry& e : bag->entries()) {
            // Entries the control does not know are set aside with the control, compared without
            // regard to case, and toFormControl() writes them back. Without this, opening and
            // saving a form would drop them.
            const auto& known = knownKeys();
            if (std::none_of(known.begin(), known.end(), [&](const std::string& k) {
                    return host::equalsIgnoreCase(k, e.first);
                }))
                c.unknownSettings_.push_back(e);
        }
    }
    if (readStatus != nullptr) *readStatus = st;
    // A new child widget is stacked above its siblings, so the overlay must be raised again or the
    // control would cover it.
    if (overlay_ != nullptr) overlay_->raise();
    return c;
}

// The drag and the selection let go of the control before it is destroyed, since both hold plain
// pointers to it. The reference passed in is dead after the second erase.
void FormCanvas::remove(CanvasControl& c) {
    if (overlay_ != nullptr) overlay_->cancelDrag();
    std::erase(selection_, &c);
    std::erase_if(controls_, [&](const auto& p) { return p.get() == &c; });
    emit selectionChanged();
    if (overlay_ != nullptr) overlay_->update();
}

void FormCanvas::setLook(formfile::Look look) {
    // Setting the same look again does not mark the form as modified.
    if (look == look_) return;
    look_ = look;
    for (const auto& c : controls_)
        c->widget().setLook(qtLook(look));
    emit modified();
}

// Names are compared with case here, unlike in find(). The numbers are compared exactly, which
// works because toFormControl() makes the same conversion to float each time. Bags are compared in
// their JSON form, so settings count as equal when they would be saved alike.
bool sameControl(const formfile::FormControl& a, const formfile::FormControl& b) {
    if (a.name != b.name || a.left != b.left || a.top != b.top || a.width != b.width ||
        a.height != b.height)
        return false;
    return formfile::bagToJson(a.bag) == formfile::bagToJson(b.bag);
}

// Adds to the controls already present and clears nothing; restore() is the one that replaces.
// Controls whose settings fail to read are still placed, and a line about each goes to problems
// when it is given.
void FormCanvas::load(const formfile::Form& form, QStringList* problems) {
    setFormSize({form.width, form.height});
    caption_ = QString::fromStdString(form.caption);
    // Set before the controls are placed, because each one takes the canvas's look when it is
    // constructed. Going past setLook() also avoids the modified signal.
    look_ = form.look;
    for (const formfile::FormControl& fc : form.controls) {
        host::Status st;
        place(QString::fromStdString(fc.name), {fc.left, fc.top}, {fc.width, fc.height}, &fc.bag,
              &st);
        if (st.failed() && problems != nullptr)
            problems->append(readProblem(QString::fromStdString(fc.name), st));
    }
    for (const auto& c : controls_)
        c->widget().show();
}

// Brings the canvas to a given state while reusing unchanged controls. With A, B, C present and a
// form holding C, a changed B and a new D, C is moved over, B and D are built afresh, and A and
// the old B are destroyed. Read failures are not reported from here.
void FormCanvas::restore(const formfile::Form& form) {
    // Cleared first, as the selected controls may be destroyed below. The signal waits until the
    // end, when the list is complete again.
    selection_.clear();
    // Runs while the controls are still in controls_, so on a mirrored form the ones kept later
    // are also placed for the new width.
    setFormSize({form.width, form.height});
    caption_ = QString::fromStdString(form.caption);
    if (look_ != form.look) {
        look_ = form.look;
        for (const auto& c : controls_)
            c->widget().setLook(qtLook(look_));
    }
    if (overlay_ != nullptr) overlay_->cancelDrag();
    std::vector<std::unique_ptr<CanvasControl>> old = std::move(controls_);
    controls_.clear();
    // Names are unique: a control is kept when the one of its name is saved alike.
    std::vector<std::pair<std::string, size_t>> byName;
    // Pairs each name with its index, so that the list can be sorted by name while the old
    // controls stay where they are.
    for (size_t i = 0; i < old.size(); ++i)
        byName.emplace_back(old[i]->name().toStdString(), i);
    std::sort(byName.begin(), byName.end());
    for (const formfile::FormControl& fc : form.controls) {
        const std::string& key = fc.name;
        // Index 0 is the lowest possible, so the search lands on the first pair with this name. A
        // slot already moved out is null, so a second entry with the same name gets a control of
        // its own.
        auto it = std::lower_bound(byName.begin(), byName.end(), std::make_pair(key, size_t{0}));
        if (it != byName.end() && it->first == key && old[it->second] != nullptr &&
            sameControl(toFormControl(*old[it->second]), fc)) {
            controls_.push_back(std::move(old[it->second]));
            continue;
        }
        CanvasControl& c = place(QString::fromStdString(fc.name), {fc.left, fc.top},
                                 {fc.width, fc.height}, &fc.bag);
        c.widget().show();
    }
    // Destroys whatever was not reused. Pointers to those controls held elsewhere are invalid from
    // here on, which the signal below gives listeners the chance to notice.
    old.clear();
    restack();
    emit selectionChanged();
}

// Raising the widgets in list order leaves the last one in front, and the overlay goes above them
// all. After restore() this is needed because reused widgets still have their old stacking.
void FormCanvas::restack() {
    for (const auto& c : controls_)
        c->widget().raise();
    if (overlay_ != nullptr) {
        overlay_->raise();
        overlay_->update();
    }
}

formfile::FormControl FormCanvas::toFormControl(const CanvasControl& c,
                                                QStringList* problems) const {
    formfile::FormControl fc;
    fc.name = c.name().toStdString();
    fc.left = static_cast<float>(c.position().x());
    fc.top = static_cast<float>(c.position().y());
    // The size is the control's own in twips, not the widget's pixels, so repeated saving does not
    // round it.
    const host::UserControl& uc = c.control().userControl();
    fc.width = uc.Width();
    fc.height = uc.Height();
    const host::Status st = c.control().WriteProperties(fc.bag);
    if (st.failed() && problems != nullptr)
        problems->append(tr("%1: %2 writing its settings").arg(c.name(), qt::page::errorText(st)));
    // Runs after WriteProperties(), so a value the control wrote itself wins over a kept entry
    // with the same key.
    for (const host::memory::Bag::Entry& e : c.unknownSettings())
        if (fc.bag.find(e.first) == nullptr) fc.bag.entries().push_back(e);
    return fc;
}

formfile::Form FormCanvas::toForm(QStringList* problems) const {
    formfile::Form form;
    form.width = static_cast<float>(formSize_.width());
    form.height = static_cast<float>(formSize_.height());
    form.caption = caption_.toStdString();
    form.look = look_;
    for (const auto& c : controls_)
        form.controls.push_back(toFormControl(*c, problems));
    return form;
}

// The controls come out in the canvas's back-to-front order, whatever the order of the argument,
// so their stacking relative to each other is preserved.
formfile::Form FormCanvas::toForm(const std::vector<CanvasControl*>& controls) const {
    formfile::Form form = toForm(nullptr);
    form.controls.clear();
    for (const auto& c : controls_)
        if (std::find(controls.begin(), controls.end(), c.get()) != controls.end())
            form.controls.push_back(toFormControl(*c));
    return form;
}

// With A and B selected, extending by A leaves B alone, which thereby becomes the first selected
// control. A null control clears the selection, or leaves it alone when extending.
void FormCanvas::select(CanvasControl* c, bool extend) {
    std::vector<CanvasControl*> s = extend ? selection_ : std::vector<CanvasControl*>{};
    if (c != nullptr) {
        auto it = std::find(s.begin(), s.end(), c);
        if (it == s.end())
            s.push_back(c);
        else if (extend)
            s.erase(it); // Ctrl+click on a selected control takes it out
    }
    setSelection(std::move(s));
}

void FormCanvas::setSelection(std::vector<CanvasControl*> s) {
    // The comparison includes the order: going from A, B to B, A counts as a change, because the
    // first control is the one being edited. An equal selection emits nothing.
    if (s == selection_) return;
    selection_ = std::move(s);
    if (overlay_ != nullptr) overlay_->update();
    emit selectionChanged();
}

void FormCanvas::reportLine(CanvasControl& c, const QString& line) {
    if (hooks_.report) hooks_.report(c, line);
}

host::Status FormCanvas::showModal(host::ModalForm& form) {
    // The hook is optional; without one the control gets an error back instead of a dialog.
    if (hooks_.showModal) return hooks_.showModal(form);
    return host::Err::NotSupported;
}

void FormCanvas::controlChanged(CanvasControl& c, std::string_view name) {
    if (overlay_ != nullptr) overlay_->update(); // the size may have changed
    // Only design mode marks the form as modified, but propertyChanged is emitted in both modes.
    if (mode_ == Mode::Design) emit modified();
    emit propertyChanged(&c, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// ---- design time -------------------------------------------------------------------------------

DesignOverlay::DesignOverlay(FormCanvas& canvas) : QWidget(&canvas), canvas_(&canvas) {
    // The overlay is not filled with a background before painting, so the controls below it stay
    // visible between the grid and the frames.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    // Move events are wanted without a pressed button too, for the cursor over the sizing handle.
    setMouseTracking(true);
}

CanvasControl* DesignOverlay::controlAt(QPoint pos) const {
    const auto& controls = canvas_->controls();
    // Searched from the end, since the last control in the list is the one in front.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if ((*it)->widget().isVisible() && (*it)->widget().geometry().contains(pos))
            return it->get();
    return nullptr;
}

QRect DesignOverlay::handleOf(const CanvasControl& c) const {
    // At the corner where the control's right edge is shown: its left one when mirrored.
    const QRect g = c.widget().geometry();
    const int x = canvas_->mirrored() ? g.left() : g.right();
    // Seven pixels square and centred on the corner: for an edge at 100 and a bottom at 50 it
    // covers 97 to 103 and 47 to 53.
    return {x - kHandle / 2, g.bottom() - kHandle / 2, kHandle + 1, kHandle + 1};
}

void DesignOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A light grid, as form designers show.
    p.setPen(QColor(0, 0, 0, 60));
    // From the edge the controls' Left counts from.
    const bool mirrored = canvas_->mirrored();
    for (int x = 8; x < width(); x += 8)
        for (int y = 8; y < height(); y += 8)
            p.drawPoint(mirrored ? width() - x : x, y);
    const auto& sel = canvas_->selection();
    for (size_t i = 0; i < sel.size(); ++i) {
        // drawRect() with a one-pixel pen covers one pixel more than the rectangle's size, so with
        // the top left moved out by one the frame runs just around the control.
        const QRect g = sel[i]->widget().geometry().adjusted(-1, -1, 0, 0);
        // The first selected control, the one the page edits, is drawn solid.
        p.setPen(QPen(QColor(0, 90, 200), 1, i == 0 ? Qt::SolidLine : Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(g);
        p.setBrush(i == 0 ? QColor(0, 90, 200) : QColor(255, 255, 255));
        p.drawRect(handleOf(*sel[i]).adjusted(0, 0, -1, -1));
    }
}

// Called by the canvas before controls are destroyed, as anchor_ may point to one of them. The
// button release that follows finds no drag and emits nothing.
void DesignOverlay::cancelDrag() {
    drag_ = Drag::None;
    anchor_ = nullptr;
    startPositions_.clear();
}

void DesignOverlay::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = e->position().toPoint();
    pressPos_ = pos;
    moved_ = false;
    anchor_ = nullptr;
    const auto& sel = canvas_->selection();
    // Tested before looking for a control, because the handle sticks out of its control and may
    // lie over another. It works only with a single selection.
    if (e->button() == Qt::LeftButton && sel.size() == 1 && handleOf(*sel[0]).contains(pos)) {
        drag_ = Drag::Resize;
        anchor_ = sel[0];
        const host::UserControl& uc = anchor_->control().userControl();
        startSize_ = QSizeF(uc.Width(), uc.Height());
        return;
    }
    CanvasControl* hit = controlAt(pos);
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (e->button() == Qt::RightButton) {
        // A right click inside a multiple selection keeps it, so that a context menu can apply to
        // all of it; a control outside becomes the only one selected.
        if (hit != nullptr && std::find(sel.begin(), sel.end(), hit) == sel.end())
            canvas_->select(hit, false);
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    if (hit == nullptr) {
        if (!ctrl) canvas_->clearSelection();
        drag_ = Drag::None;
        return;
    }
    // Noted before select() changes the list. A plain press on a control already selected keeps
    // the whole selection, so that the group can be dragged together.
    const bool wasSelected = std::find(sel.begin(), sel.end(), hit) != sel.end();
    if (ctrl)
        canvas_->select(hit, true);
    else if (!wasSelected)
        canvas_->select(hit, false);
    const auto& now = canvas_->selection();
    if (std::find(now.begin(), now.end(), hit) == now.end()) {
        drag_ = Drag::None; // Ctrl+click took it out
        return;
    }
    drag_ = Drag::Move;
    anchor_ = hit;
    startPositions_.clear();
    // Kept in the same order as the selection, since mouseMoveEvent() finds a control's start
    // position by its index.
    for (CanvasControl* c : now)
        startPositions_.push_back(c->position());
}

namespace {
// Rounds to the nearest multiple of the grid: with a grid of 120, 290 becomes 240 and 310 becomes
// 360.
double snapped(double v, bool snap) {
    return snap ? std::round(v / FormCanvas::kGrid) * FormCanvas::kGrid : v;
}
} // namespace

void DesignOverlay::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const auto& sel = canvas_->selection();
    if (drag_ == Drag::None) {
        const bool onHandle = sel.size() == 1 && handleOf(*sel[0]).contains(pos);
        const Qt::CursorShape resize =
            canvas_->mirrored() ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor;
        setCursor(onHandle ? resize : Qt::ArrowCursor);
        return;
    }
    const QPoint delta = pos - pressPos_;
    // A shift of one pixel still counts as a click. Once the drag has begun the test no longer
    // applies, so the control can be brought back to where it started.
    if (!moved_ && delta.manhattanLength() < 2) return;
    moved_ = true;
    const bool snap = canvas_->snapToGrid() && !(e->modifiers() & Qt::AltModifier);
    // In the form's coordinates: the pointer going left goes towards a mirrored form's right.
    QPointF d = FormCanvas::toTwips(QPointF(delta));
    if (canvas_->mirrored()) d.setX(-d.x());
    // The sizes differ if the selection changed during the drag; the start positions would then
    // belong to other controls, so the move is ignored.
    if (drag_ == Drag::Move && startPositions_.size() == sel.size()) {
        // The held control lands on the grid; the rest of the selection keeps its distance.
        const auto it = std::find(sel.begin(), sel.end(), anchor_);
        if (it == sel.end()) return;
        const QPointF start = startPositions_[static_cast<size_t>(it - sel.begin())];
        const QPointF to(snapped(start.x() + d.x(), snap), snapped(start.y() + d.y(), snap));
        // moveSelection() wants a relative step, and earlier events have already moved the
        // control. Started at 300, now at 420 and due at 540, it gets 120, not 240.
        const QPointF step = to - anchor_->position();
        canvas_->moveSelection(step);
    } else if (drag_ == Drag::Resize && sel.size() == 1 && anchor_ == sel[0]) {
        // The corner on the right edge (in the form's coordinates) follows the pointer, on the
        // grid, inside the form.
        const QPointF at = anchor_->position();
        const QSizeF form = canvas_->formSize();
        double right = snapped(at.x() + startSize_.width() + d.x(), snap);
        double bottom = snapped(at.y() + startSize_.height() + d.y(), snap);
        // At least a pixel, at most to the form's edge.
        const QPointF least = at + QPointF(15, 15);
        // The upper bound is never below the lower one, as std::clamp requires. A control at 4500
        // on a form 4500 wide has a least right edge of 4515, so both bounds are 4515 and the
        // width becomes 15.
        right = std::clamp(right, least.x(), std::max(form.width(), least.x()));
        bottom = std::clamp(bottom, least.y(), std::max(form.height(), least.y()));
        // The control's own Resize runs; an auto-aligned control keeps its fitted size.
        (void)anchor_->control().userControl().SetSize(static_cast<float>(right - at.x()),
                                                       static_cast<float>(bottom - at.y()));
    }
    update();
}

void DesignOverlay::mouseReleaseEvent(QMouseEvent*) {
    const Drag done = drag_;
    // Reset before the signal, so a handler that changes the form finds no drag in progress. A
    // whole drag gives one edited signal, and a press without movement gives none.
    drag_ = Drag::None;
    if (done != Drag::None && moved_)
        emit canvas_->edited(done == Drag::Move ? tr("Move") : tr("Resize"), {});
    update();
}

void DesignOverlay::mouseDoubleClickEvent(QMouseEvent* e) {
    // The base class is not called, since its handler would treat the double click as another
    // press and start a drag.
    if (controlAt(e->position().toPoint()) != nullptr) emit canvas_->propertiesRequested();
}

void DesignOverlay::keyPressEvent(QKeyEvent* e) {
    const auto& sel = canvas_->selection();
    int dx = 0, dy = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    default:
        // Other keys go to the base class, which leaves them for the parent widgets to handle.
        QWidget::keyPressEvent(e);
        return;
    }
    if (sel.empty()) return;
    // The arrows point where the control goes on the screen.
    if (canvas_->mirrored()) dx = -dx;
    // A grid step, or a pixel with Ctrl; Shift resizes the first selected control instead.
    const double step = (e->modifiers() & Qt::ControlModifier) ? 15.0 : FormCanvas::kGrid;
    if (e->modifiers() & Qt::ShiftModifier) {
        CanvasControl& c = *sel.front();
        const host::UserControl& uc = c.control().userControl();
        const QRectF r = canvas_->rectOf(c);
        const QSizeF form = canvas_->formSize();
        // Keeps the size between one pixel and the form's edge, with the outer max again holding
        // the bounds in order. At x 4000 on a form 5000 wide the width may grow to 1000. On a
        // mirrored form Shift+Left widens the control, as its right edge is shown on the left.
        const double w =
            std::clamp(uc.Width() + dx * step, 15.0, std::max(form.width() - r.x(), 15.0));
        const double h =
            std::clamp(uc.Height() + dy * step, 15.0, std::max(form.height() - r.y(), 15.0));
        (void)c.control().userControl().SetSize(static_cast<float>(w), static_cast<float>(h));
        emit canvas_->edited(tr("Resize"), QStringLiteral("key-resize"));
    } else {
        canvas_->moveSelection(QPointF(dx * step, dy * step));
        // Every arrow press emits its own signal, with a key in the second argument that drags
        // leave empty.
        emit canvas_->edited(tr("Move"), QStringLiteral("key-move"));
    }
    update();
}

void DesignOverlay::contextMenuEvent(QContextMenuEvent* e) {
    // The canvas only passes on the screen position; the right press has already settled which
    // controls are selected.
    emit canvas_->contextMenuRequested(e->globalPos());
}

} // namespace quorvel::form
