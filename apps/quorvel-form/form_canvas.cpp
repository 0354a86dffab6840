#include "form_canvas.h"

#include <algorithm>
#include <cmath>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QuorvelWidget>

#include "automation/format.h"
#include "model/quorvel.h"
#include "qt/qt_convert.h"

namespace quorvel::form {

namespace {
constexpr double kTwipsPerPixel = 15.0;
constexpr int kHandle = 6; // pixels
} // namespace

QPoint FormCanvas::toPixels(QPointF t) {
    return {static_cast<int>(std::lround(qt::clampPx(t.x() / kTwipsPerPixel))),
            static_cast<int>(std::lround(qt::clampPx(t.y() / kTwipsPerPixel)))};
}
QPointF FormCanvas::toTwips(QPointF p) {
    return {p.x() * kTwipsPerPixel, p.y() * kTwipsPerPixel};
}

// ---- one placed control ------------------------------------------------------------------------

PlacedControl::PlacedControl(FormCanvas& canvas, QString name)
    : canvas_(&canvas), name_(std::move(name)) {
    widget_ = new QuorvelWidget(this, &canvas);
    widget_->setObjectName(name_);
    widget_->hide();
    if (canvas.mode() == FormCanvas::Mode::Design) {
        // At design time the control gets no input: the overlay above it takes it.
        widget_->setFocusPolicy(Qt::NoFocus);
        widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

PlacedControl::~PlacedControl() {
    // The widget goes first: its control reports to this site until it is gone.
    delete widget_;
}

Quorvel& PlacedControl::control() const {
    return widget_->control();
}

void PlacedControl::moveTo(QPointF twips) {
    position_ = twips;
    widget_->move(FormCanvas::toPixels(twips));
}

void PlacedControl::PropertyChanged(std::string_view name) {
    canvas_->reportLine(*this, QString::fromStdString(automation::changedLine(name)));
    canvas_->controlChanged(*this, name);
}

void PlacedControl::RaiseEvent(host::EventId id, std::span<const host::EventArg> args) {
    canvas_->reportLine(*this, QString::fromStdString(automation::eventLine(id, args)));
}

host::Font PlacedControl::AmbientFont() const {
    return {};
}
host::OleColor PlacedControl::AmbientForeColor() const {
    return host::systemColor(host::SysColor::ButtonText);
}
host::OleColor PlacedControl::AmbientBackColor() const {
    return host::systemColor(host::SysColor::ButtonFace);
}

host::Status PlacedControl::ShowModal(host::ModalForm& form) {
    return canvas_->showModal(form);
}

// ---- the form --------------------------------------------------------------------------------

FormCanvas::FormCanvas(Mode mode, Hooks hooks, QWidget* parent)
    : QWidget(parent), mode_(mode), hooks_(std::move(hooks)) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    setFormSize(formSize_);
    if (mode == Mode::Design) {
        overlay_ = new DesignOverlay(*this);
        overlay_->setGeometry(rect());
    }
}

FormCanvas::~FormCanvas() {
    selection_.clear();
    controls_.clear();
}

void FormCanvas::setFormSize(QSizeF twips) {
    formSize_ = twips;
    const QPoint px = toPixels({twips.width(), twips.height()});
    setFixedSize(std::max(px.x(), 1), std::max(px.y(), 1));
    if (overlay_ != nullptr) overlay_->setGeometry(rect());
}

PlacedControl* FormCanvas::find(const QString& name) const {
    for (const auto& c : controls_)
        if (c->name().compare(name, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

QString FormCanvas::freeName() const {
    for (int i = 1;; ++i) {
        const QString name = QStringLiteral("Quorvel%1").arg(i);
        if (find(name) == nullptr) return name;
    }
}

PlacedControl& FormCanvas::place(const QString& name, QPointF position, const QSizeF& size,
                                 const host::MemoryBag* bag, host::Status* readStatus) {
    controls_.push_back(std::make_unique<PlacedControl>(*this, name));
    PlacedControl& c = *controls_.back();
    c.moveTo(position);
    // The container sizes the control, then (for a saved one) the control reads its settings.
    if (size.isValid())
        (void)c.control().userControl().SetSize(static_cast<float>(size.width()),
                                                static_cast<float>(size.height()));
    host::Status st;
    if (bag != nullptr) {
        host::MemoryBag copy = *bag;
        st = c.control().ReadProperties(copy);
    }
    if (readStatus != nullptr) *readStatus = st;
    if (overlay_ != nullptr) overlay_->raise();
    return c;
}

void FormCanvas::remove(PlacedControl& c) {
    std::erase(selection_, &c);
    std::erase_if(controls_, [&](const auto& p) { return p.get() == &c; });
    emit selectionChanged();
    if (overlay_ != nullptr) overlay_->update();
}

void FormCanvas::load(const formfile::Form& form, QStringList* problems) {
    setFormSize({form.width, form.height});
    caption_ = QString::fromStdString(form.caption);
    for (const formfile::FormControl& fc : form.controls) {
        host::Status st;
        place(QString::fromStdString(fc.name), {fc.left, fc.top}, {fc.width, fc.height}, &fc.bag,
              &st);
        if (st.failed() && problems != nullptr)
            problems->append(QStringLiteral("%1: error %2 reading its settings")
                                 .arg(QString::fromStdString(fc.name))
                                 .arg(st.code()));
    }
    for (const auto& c : controls_)
        c->widget().show();
}

formfile::Form FormCanvas::toForm(QStringList* problems) const {
    formfile::Form form;
    form.width = static_cast<float>(formSize_.width());
    form.height = static_cast<float>(formSize_.height());
    form.caption = caption_.toStdString();
    for (const auto& c : controls_) {
        formfile::FormControl fc;
        fc.name = c->name().toStdString();
        fc.left = static_cast<float>(c->position().x());
        fc.top = static_cast<float>(c->position().y());
        const host::UserControl& uc = c->control().userControl();
        fc.width = uc.Width();
        fc.height = uc.Height();
        const host::Status st = c->control().WriteProperties(fc.bag);
        if (st.failed() && problems != nullptr)
            problems->append(
                QStringLiteral("%1: error %2 writing its settings").arg(c->name()).arg(st.code()));
        form.controls.push_back(std::move(fc));
    }
    return form;
}

void FormCanvas::select(PlacedControl* c, bool extend) {
    std::vector<PlacedControl*> s = extend ? selection_ : std::vector<PlacedControl*>{};
    if (c != nullptr) {
        auto it = std::find(s.begin(), s.end(), c);
        if (it == s.end())
            s.push_back(c);
        else if (extend)
            s.erase(it); // Ctrl+click on a selected control takes it out
    }
    setSelection(std::move(s));
}

void FormCanvas::setSelection(std::vector<PlacedControl*> s) {
    if (s == selection_) return;
    selection_ = std::move(s);
    if (overlay_ != nullptr) overlay_->update();
    emit selectionChanged();
}

void FormCanvas::reportLine(PlacedControl& c, const QString& line) {
    if (hooks_.report) hooks_.report(c, line);
}

host::Status FormCanvas::showModal(host::ModalForm& form) {
    if (hooks_.showModal) return hooks_.showModal(form);
    return host::Err::NotSupported;
}

void FormCanvas::controlChanged(PlacedControl& c, std::string_view name) {
    if (overlay_ != nullptr) overlay_->update(); // the size may have changed
    if (mode_ == Mode::Design) emit modified();
    emit propertyChanged(&c, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// ---- design time -------------------------------------------------------------------------------

DesignOverlay::DesignOverlay(FormCanvas& canvas) : QWidget(&canvas), canvas_(&canvas) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

PlacedControl* DesignOverlay::controlAt(QPoint pos) const {
    const auto& controls = canvas_->controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if ((*it)->widget().isVisible() && (*it)->widget().geometry().contains(pos))
            return it->get();
    return nullptr;
}

QRect DesignOverlay::handleOf(const PlacedControl& c) const {
    const QRect g = c.widget().geometry();
    return {g.right() - kHandle / 2, g.bottom() - kHandle / 2, kHandle + 1, kHandle + 1};
}

void DesignOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A light grid, as form designers show.
    p.setPen(QColor(0, 0, 0, 60));
    for (int x = 8; x < width(); x += 8)
        for (int y = 8; y < height(); y += 8)
            p.drawPoint(x, y);
    const auto& sel = canvas_->selection();
    for (size_t i = 0; i < sel.size(); ++i) {
        const QRect g = sel[i]->widget().geometry().adjusted(-1, -1, 0, 0);
        // The first selected control, the one the page edits, is drawn solid.
        p.setPen(QPen(QColor(0, 90, 200), 1, i == 0 ? Qt::SolidLine : Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(g);
        p.setBrush(i == 0 ? QColor(0, 90, 200) : QColor(255, 255, 255));
        p.drawRect(handleOf(*sel[i]).adjusted(0, 0, -1, -1));
    }
}

void DesignOverlay::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = e->position().toPoint();
    pressPos_ = pos;
    moved_ = false;
    const auto& sel = canvas_->selection();
    if (e->button() == Qt::LeftButton && sel.size() == 1 && handleOf(*sel[0]).contains(pos)) {
        drag_ = Drag::Resize;
        startSize_ = sel[0]->widget().size();
        return;
    }
    PlacedControl* hit = controlAt(pos);
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    if (e->button() == Qt::RightButton) {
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
    const bool wasSelected = std::find(sel.begin(), sel.end(), hit) != sel.end();
    if (ctrl)
        canvas_->select(hit, true);
    else if (!wasSelected)
        canvas_->select(hit, false);
    drag_ = Drag::Move;
    startPositions_.clear();
    for (PlacedControl* c : canvas_->selection())
        startPositions_.push_back(c->position());
}

void DesignOverlay::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const auto& sel = canvas_->selection();
    if (drag_ == Drag::None) {
        const bool onHandle = sel.size() == 1 && handleOf(*sel[0]).contains(pos);
        setCursor(onHandle ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
        return;
    }
    const QPoint delta = pos - pressPos_;
    if (!moved_ && delta.manhattanLength() < 2) return;
    moved_ = true;
    if (drag_ == Drag::Move && startPositions_.size() == sel.size()) {
        for (size_t i = 0; i < sel.size(); ++i) {
            const QPoint to = FormCanvas::toPixels(startPositions_[i]) + delta;
            sel[i]->moveTo(FormCanvas::toTwips(QPointF(std::max(to.x(), 0), std::max(to.y(), 0))));
        }
    } else if (drag_ == Drag::Resize && sel.size() == 1) {
        const QSize size(std::max(startSize_.width() + delta.x(), 1),
                         std::max(startSize_.height() + delta.y(), 1));
        // The control's own Resize runs; an auto-aligned control keeps its fitted size.
        const QPointF twips = FormCanvas::toTwips(QPointF(size.width(), size.height()));
        const host::Status st = sel[0]->control().userControl().SetSize(
            static_cast<float>(twips.x()), static_cast<float>(twips.y()));
        (void)st;
    }
    update();
}

void DesignOverlay::mouseReleaseEvent(QMouseEvent*) {
    if (drag_ != Drag::None && moved_) emit canvas_->modified();
    drag_ = Drag::None;
    update();
}

void DesignOverlay::mouseDoubleClickEvent(QMouseEvent* e) {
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
        QWidget::keyPressEvent(e);
        return;
    }
    if (sel.empty()) return;
    // Arrow keys nudge the selection by a pixel, or by 8 with Ctrl.
    const int step = (e->modifiers() & Qt::ControlModifier) ? 8 : 1;
    for (PlacedControl* c : sel) {
        const QPoint to = FormCanvas::toPixels(c->position()) + QPoint(dx, dy) * step;
        c->moveTo(FormCanvas::toTwips(QPointF(std::max(to.x(), 0), std::max(to.y(), 0))));
    }
    emit canvas_->modified();
    update();
}

void DesignOverlay::contextMenuEvent(QContextMenuEvent* e) {
    emit canvas_->contextMenuRequested(e->globalPos());
}

} // namespace quorvel::form
