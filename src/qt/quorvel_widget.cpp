// QuorvelWidget: the control's site, its properties and its change reports.
#include "qt/quorvel_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/caption_list.h"
#include "model/properties.h"
#include "qt/accessible.h"
#include "qt/page/modal_dialog.h"
#include "qt/seams.h"
#include "qt/widget_private.h"
#include "qtgui/qt_convert.h"
#include "qtgui/resources/pictures.h"

using quorvel::Quorvel;
using quorvel::QuorvelMember;
namespace host = quorvel::host;
namespace qtc = quorvel::qt;

// The enums name the control's own values of its two enumerated properties.
static_assert(static_cast<int>(QuorvelWidget::BorderStyle::NoBorder) ==
                  quorvel::kBorderStyleValues[0].value &&
              static_cast<int>(QuorvelWidget::BorderStyle::Single) ==
                  quorvel::kBorderStyleValues[1].value);
static_assert(static_cast<int>(QuorvelWidget::Appearance::Flat) ==
                  quorvel::kAppearanceValues[0].value &&
              static_cast<int>(QuorvelWidget::Appearance::ThreeD) ==
                  quorvel::kAppearanceValues[1].value);

QuorvelWidget::Private::Private(QuorvelWidget* w, host::Site* site)
    : widget(w), delegate(site), q(*this), router(q.userControl(), q.pointerScene()) {
    router.setGeometry(&geometry);
}

// ---- the site ---------------------------------------------------------------------------------

void QuorvelWidget::Private::PropertyChanged(std::string_view name) {
    if (delegate != nullptr) delegate->PropertyChanged(name);
    // An item's tool tip is its description for assistive technology.
    if (name == "ItemToolTip") itemsMayHaveChanged();
    notifyProperty(name);
}

void QuorvelWidget::Private::RaiseEvent(host::EventId id, std::span<const host::EventArg> args) {
    // A selection made by the user is announced before the event that reports it.
    valueMaybeChanged();
    if (delegate != nullptr) delegate->RaiseEvent(id, args);
    auto i16 = [&](std::size_t k) -> int16_t& { return *std::get<int16_t*>(args[k]); };
    auto f32 = [&](std::size_t k) -> float& { return *std::get<float*>(args[k]); };
    switch (id) {
    case host::EventId::Click:
        emit widget->clicked();
        return;
    case host::EventId::DblClick:
        emit widget->doubleClicked();
        return;
    case host::EventId::MouseDown:
    case host::EventId::MouseMove:
    case host::EventId::MouseUp: {
        if (args.size() != 4) return;
        QuorvelMouseEvent e{i16(0), i16(1), f32(2), f32(3), widgetPoint(f32(2), f32(3))};
        emitMouse(id, e);
        return;
    }
    case host::EventId::KeyDown:
    case host::EventId::KeyUp: {
        if (args.size() != 2) return;
        QuorvelKeyEvent e{i16(0), i16(1)};
        emitKey(id, e);
        return;
    }
    case host::EventId::KeyPress: {
        if (args.size() != 1) return;
        QuorvelKeyPressEvent e{i16(0), keyText};
        const int16_t typed = e.keyAscii;
        if (handler != nullptr) handler->keyPress(e);
        // A character the handler changed is the one reported.
        QString text = e.text;
        if (e.keyAscii != typed)
            text = e.keyAscii > 0 ? QString(QChar(static_cast<char16_t>(e.keyAscii & 0xFF)))
                                  : QString();
        emit widget->keyPress(text);
        return;
    }
    }
}

void QuorvelWidget::Private::emitMouse(host::EventId id, QuorvelMouseEvent& e) {
    if (handler != nullptr) {
        if (id == host::EventId::MouseDown)
            handler->mouseDown(e);
        else if (id == host::EventId::MouseMove)
            handler->mouseMove(e);
        else
            handler->mouseUp(e);
        e.position = widgetPoint(e.x, e.y);
    }
    const Qt::MouseButtons buttons = qtc::mouseButtons(e.button);
    const Qt::KeyboardModifiers modifiers = qtc::keyboardModifiers(e.shift);
    if (id == host::EventId::MouseDown)
        emit widget->mouseDown(buttons, modifiers, e.position);
    else if (id == host::EventId::MouseMove)
        emit widget->mouseMove(buttons, modifiers, e.position);
    else
        emit widget->mouseUp(buttons, modifiers, e.position);
}

void QuorvelWidget::Private::emitKey(host::EventId id, QuorvelKeyEvent& e) {
    const bool down = id == host::EventId::KeyDown;
    if (handler != nullptr) down ? handler->keyDown(e) : handler->keyUp(e);
    // The signal reports the key on the keyboard: the arrows exchanged for a right-to-left
    // widget go back to what was pressed.
    const Qt::Key key = qtc::qtKey(quorvel::keys::readingOrder(e.keyCode, widget->isRightToLeft()));
    const Qt::KeyboardModifiers modifiers = qtc::keyboardModifiers(e.shift);
    if (down)
        emit widget->keyDown(key, modifiers);
    else
        emit widget->keyUp(key, modifiers);
}

host::Font QuorvelWidget::Private::AmbientFont() const {
    if (delegate != nullptr) return delegate->AmbientFont();
    // Under a style sheet, the container's font with the sheet's rules for the widget over it.
    if (widget->testAttribute(Qt::WA_StyleSheet) && !widget->testAttribute(Qt::WA_SetFont))
        return qtc::toHostFont(widget->font());
    const QWidget* parent = widget->parentWidget();
    return qtc::toHostFont(parent != nullptr ? parent->font() : QApplication::font());
}

host::OleColor QuorvelWidget::Private::AmbientForeColor() const {
    if (delegate != nullptr) return delegate->AmbientForeColor();
    const QWidget* parent = widget->parentWidget();
    const QPalette pal = parent != nullptr ? parent->palette() : QApplication::palette();
    const QColor c = pal.color(parent != nullptr ? parent->foregroundRole() : QPalette::WindowText);
    return qtc::ambientOleColor(c, pal, true);
}

host::OleColor QuorvelWidget::Private::AmbientBackColor() const {
    if (delegate != nullptr) return delegate->AmbientBackColor();
    const QWidget* parent = widget->parentWidget();
    const QPalette pal = parent != nullptr ? parent->palette() : QApplication::palette();
    const QColor c = pal.color(parent != nullptr ? parent->backgroundRole() : QPalette::Window);
    return qtc::ambientOleColor(c, pal, false);
}

host::Status QuorvelWidget::Private::ShowModal(host::ModalForm& form) {
    if (delegate != nullptr) return delegate->ShowModal(form);
    // A widget without a container of its own shows the form as a dialog over its window.
    return quorvel::qt::page::showModal(form, widget);
}

// ---- observers --------------------------------------------------------------------------------

namespace {
// Tests compare the deferred requests with repaints asked for at once (see qt/seams.h).
#ifdef QUORVEL_TEST_SEAMS
bool deferring = true;
#else
constexpr bool deferring = true;
#endif

// The bounding extent of two, an empty one (no width or height) counting as none.
host::RectF unite(const std::optional<host::RectF>& a, const host::RectF& b) {
    if (b.width <= 0 || b.height <= 0) return a.value_or(host::RectF{});
    if (!a || a->width <= 0 || a->height <= 0) return b;
    const float left = std::min(a->left, b.left), top = std::min(a->top, b.top);
    const float right = std::max(a->left + a->width, b.left + b.width);
    const float bottom = std::max(a->top + a->height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}
} // namespace

#ifdef QUORVEL_TEST_SEAMS
void quorvel::qt::setDeferredRepaints(bool on) {
    deferring = on;
}

bool quorvel::qt::deferredRepaints() {
    return deferring;
}
#endif

QEvent::Type quorvel::qt::flushEventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void QuorvelWidget::Private::childChanged(const host::Child& child, const host::RectF& before,
                                          const host::RectF& after) {
    router.childChanged(child, before, after);
    // A hidden child that moves or resizes shows nothing (a member just loaded is placed so).
    const bool moved = before.left != after.left || before.top != after.top ||
                       before.width != after.width || before.height != after.height;
    if (moved && !child.Visible()) return;
    const bool frame = child.kind() == host::Child::Kind::Frame;
    if (!deferring) {
        itemsMayHaveChanged();
        // A hidden widget is painted whole when it is shown.
        if (!widget->isVisible() || !widget->updatesEnabled()) return;
        if (dirty.empty()) changeMetrics = currentMetrics();
        markChange(frame, before, after);
        return;
    }
    // Assistive technology hears of the items once per flush (and at the first change, as
    // before, should it listen now).
    if (!flushPosted) {
        flushPosted = true;
        itemsMayHaveChanged();
        QCoreApplication::postEvent(widget, new QEvent(quorvel::qt::flushEventType()));
    }
    if (!widget->isVisible() || !widget->updatesEnabled()) return;
    // Only recorded: the pixels and Qt's dirty region wait for the flush.
    if (pending.size() < kMaxPending) {
        pending.push_back({before, after, frame});
    } else {
        pendingRest = unite(pendingRest, before);
        pendingRest = unite(pendingRest, after);
    }
}

void QuorvelWidget::Private::childrenChanged(const host::ChangeRun& changes) {
    // As the changes told one by one would be: each item where it was, and where it is when
    // the repaint is asked for; past the kept items their range as one extent.
    const int first = changes.restFirst(), last = changes.restLast();
    keptBefore.clear();
    const std::span<const host::ChangeRun::Extents> extents = changes.keptExtents();
    for (int i : changes.kept())
        keptBefore.push_back(router.itemsBefore(changes, i, i));
    for (size_t k = 0; k < extents.size(); ++k)
        keptBefore[k] = extents[k].before;
    const host::RectF restBefore =
        first >= 0 ? router.itemsBefore(changes, first, last) : host::RectF{};
    router.childrenChanged(changes);
    if (!deferring) {
        itemsMayHaveChanged();
        if (!widget->isVisible() || !widget->updatesEnabled()) return;
        if (dirty.empty()) changeMetrics = currentMetrics();
        for (size_t k = 0; k < keptBefore.size(); ++k) {
            const int i = changes.kept()[k];
            markChange(false, keptBefore[k],
                       k < extents.size() ? extents[k].after : router.itemsNow(i, i));
        }
        if (first >= 0) markChange(false, restBefore, router.itemsNow(first, last));
        return;
    }
    if (!flushPosted) {
        flushPosted = true;
        itemsMayHaveChanged();
        QCoreApplication::postEvent(widget, new QEvent(quorvel::qt::flushEventType()));
    }
    if (!widget->isVisible() || !widget->updatesEnabled()) return;
    for (size_t k = 0; k < keptBefore.size(); ++k) {
        const int i = changes.kept()[k];
        const bool known = k < extents.size();
        if (pending.size() < kMaxPending) {
            pending.push_back(
                {keptBefore[k], known ? extents[k].after : host::RectF{}, false, known ? -1 : i});
        } else {
            pendingRest = unite(pendingRest, keptBefore[k]);
            if (known)
                pendingRest = unite(pendingRest, extents[k].after);
            else
                addPendingItems(i, i);
        }
    }
    if (first < 0) return;
    pendingRest = unite(pendingRest, restBefore);
    addPendingItems(first, last);
}

void QuorvelWidget::Private::addPendingItems(int first, int last) {
    pendingItems = pendingItems ? std::pair(std::min(pendingItems->first, first),
                                            std::max(pendingItems->second, last))
                                : std::pair(first, last);
}

bool QuorvelWidget::Private::flushChanges() {
    if (pending.empty() && !pendingRest) return false;
    if (dirty.empty()) changeMetrics = currentMetrics();
    for (const PendingChange& c : pending)
        markChange(c.frame, c.before, c.item >= 0 ? router.itemsNow(c.item, c.item) : c.after);
    pending.clear();
    if (pendingItems)
        pendingRest =
            unite(pendingRest, router.itemsNow(pendingItems->first, pendingItems->second));
    pendingItems.reset();
    if (pendingRest) markChange(false, *pendingRest, {});
    pendingRest.reset();
    return !dirty.empty();
}

void QuorvelWidget::Private::markChange(bool frame, const host::RectF& before,
                                        const host::RectF& after) {
    if (frame && frameRestyled(after)) return;
    if (frame && frameResized(q.Frame1(), before, after)) return;
    QRectF area;
    for (const host::RectF& r : {before, after})
        if (r.width > 0 && r.height > 0) area |= pixelRect(r, changeMetrics);
    if (area.isEmpty()) return;
    // One pixel around it for the edges that rounding may have moved, and the room a focus
    // frame takes outside its caption.
    const host::Insets& f = q.measures().focus;
    const int reach =
        1 +
        static_cast<int>(std::ceil(qtc::twipsToPx(
            std::max({f.left, f.top, f.right, f.bottom, sheetCellReach()}), changeMetrics.dpiX)));
    QRect dirtyArea = area.toAlignedRect().adjusted(-reach, -reach, reach, reach);
    // At a fractional device pixel ratio a style's frame rounds onto the device pixels
    // differently when only part of it is painted: a change that reaches its edges paints it
    // whole.
    if (native() && changeMetrics.dpr != std::floor(changeMetrics.dpr) &&
        q.Frame1().BorderStyle() != 0) {
        const QRect frameArea = pixelRect(q.Frame1().bounds(), changeMetrics).toAlignedRect();
        const QRect inner = frameArea.adjusted(4, 4, -4, -4);
        if (dirtyArea.intersects(frameArea) && !inner.contains(dirtyArea))
            dirtyArea |= frameArea.adjusted(-1, -1, 1, 1);
    }
    markDirty(dirtyArea);
}

void QuorvelWidget::Private::followVisibility() {
    q.userControl().scene().observer = widget->isVisible() ? this : nullptr;
}

void QuorvelWidget::Private::followDirection() {
    // Left to right, the scene stays where it is when the widget's size changes: Qt then asks
    // only for what a resize uncovered, and frameResized() for the frame's far edges.
    widget->setAttribute(Qt::WA_StaticContents, !widget->isRightToLeft());
}

QuorvelWidget::Private::FrameLook QuorvelWidget::Private::frameLook() const {
    const host::Frame& f = q.Frame1();
    return {f.Caption(),     f.FontValue(),  f.ForeColor(), f.BackColor(),
            f.BorderStyle(), f.Appearance(), f.Enabled(),   f.Visible()};
}

bool QuorvelWidget::Private::frameRestyled(const host::RectF& after) {
    const host::Frame& f = q.Frame1();
    FrameLook now = frameLook();
    if (shownFrame && *shownFrame == now) return false;
    std::optional<FrameLook> was = std::exchange(shownFrame, std::move(now));
    const QRect all = pixelRect(after, changeMetrics).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (!was || was->fore != shownFrame->fore || was->back != shownFrame->back ||
        was->border != shownFrame->border || was->appearance != shownFrame->appearance ||
        was->enabled != shownFrame->enabled || was->visible != shownFrame->visible ||
        // A style places a frame with a title elsewhere than one without.
        was->caption.empty() != shownFrame->caption.empty()) {
        markDirty(all);
        return true;
    }
    // Only the title's text or font: its line, at the taller of the two fonts.
    constexpr int kBand = 8;
    const int before = QFontMetrics(labelFont(was->font), widget).height();
    const int title = std::max(before, QFontMetrics(labelFont(f.FontValue()), widget).height());
    markDirty(QRect(all.left(), all.top(), all.width(), title + kBand));
    return false; // a change of size as well asks for its own bands
}

bool QuorvelWidget::Private::frameResized(const host::Frame& frame, const host::RectF& before,
                                          const host::RectF& after) {
    // Mirrored, the whole scene moves with the width.
    if (changeMetrics.mirror > 0) return false;
    // At a fractional device pixel ratio a style's frame (Fusion's, drawn from a scaled picture)
    // rounds onto the device pixels differently at each size, away from its edges too: all of
    // it is painted again.
    if (changeMetrics.dpr != std::floor(changeMetrics.dpr)) return false;
    if (before.left != after.left || before.top != after.top) return false;
    if (before.width <= 0 || before.height <= 0 || after.width <= 0 || after.height <= 0)
        return false;
    // Everything inside stays put: only the bands at the right and bottom edges, old and new,
    // change (the border, with room for a style's shading, and the items the old edge clipped),
    // and with the width the title's line (a title wider than the frame is elided).
    constexpr int kBand = 8;
    const QRect was = pixelRect(before, changeMetrics).toAlignedRect();
    const QRect now = pixelRect(after, changeMetrics).toAlignedRect();
    const QRect all = (was | now).adjusted(-1, -1, 1, 1);
    const int keepRight = std::min(was.right(), now.right()) - kBand;
    const int keepBottom = std::min(was.bottom(), now.bottom()) - kBand;
    if (was.width() != now.width()) {
        markDirty(QRect(QPoint(keepRight, all.top()), all.bottomRight()));
        const int title = QFontMetrics(labelFont(frame.FontValue()), widget).height() + kBand;
        markDirty(QRect(all.left(), all.top(), all.width(), title));
    }
    if (was.height() != now.height())
        markDirty(QRect(QPoint(all.left(), keepBottom), all.bottomRight()));
    return true;
}

void QuorvelWidget::Private::markDirty(const QRect& request) {
    // Requests side by side or overlapping become one rectangle where that covers at most a
    // quarter more than the two do apart (an item's glyph and caption, two neighbours): Qt
    // clips a paint of one rectangle with a plain rectangle, and one of several by building
    // clip spans again at every clip change, which costs more than the few pixels more.
    // At a fractional device pixel ratio they stay as asked for: a repaint whose edges fall
    // inside device pixels elsewhere than the changes' own may differ there from a whole paint.
    auto area = [](const QRect& a) { return qint64(a.width()) * a.height(); };
    const bool merge = changeMetrics.dpr == std::floor(changeMetrics.dpr);
    QRect r = request;
    for (size_t k = 0; k < dirty.size();) {
        const QRect& d = dirty[k];
        if (d.contains(r)) return;
        const QRect both = d | r;
        if (merge && 4 * area(both) <= 5 * (area(d) + area(r))) {
            r = both;
            dirty.erase(dirty.begin() + std::ptrdiff_t(k));
            k = 0;
            continue;
        }
        ++k;
    }
    if (dirty.size() < kMaxDirty) {
        dirty.push_back(r);
        widget->update(r);
        return;
    }
    QRect all = r;
    for (const QRect& d : dirty)
        all |= d;
    dirty.assign(1, all);
    widget->update(all);
}

void QuorvelWidget::Private::controlSizeChanged() {
    const host::UserControl& uc = q.userControl();
    const QSize size = pixelSize(uc.Width(), uc.Height());
    widget->updateGeometry();
    if (size == widget->size()) return;
    applyingSize = true;
    widget->resize(size);
    applyingSize = false;
}

void QuorvelWidget::Private::controlEnabledChanged() {
    const bool on = q.userControl().Enabled();
    if (applyingEnabled || widget->testAttribute(Qt::WA_ForceDisabled) == !on) return;
    applyingEnabled = true;
    widget->setEnabled(on);
    applyingEnabled = false;
}

// ---- helpers ----------------------------------------------------------------------------------

QuorvelWidget::Private::Metrics QuorvelWidget::Private::currentMetrics() const {
    return {static_cast<double>(widget->logicalDpiX()), static_cast<double>(widget->logicalDpiY()),
            widget->devicePixelRatioF(), widget->isRightToLeft() ? double(widget->width()) : 0.0};
}

QRectF QuorvelWidget::Private::pixelRect(const host::RectF& t, const Metrics& m) {
    const QRectF r = qtc::twipsToPx(t, m.dpiX, m.dpiY);
    const qreal dpr = m.dpr;
    auto snap = [dpr](qreal v) { return qRound(qtc::clampPx(v) * dpr) / dpr; };
    const qreal left = snap(r.left()), top = snap(r.top());
    const qreal right = snap(r.right()), bottom = snap(r.bottom());
    // Mirrored about the widget's whole-pixel width, the edges stay on the device pixel grid.
    if (m.mirror > 0) return {m.mirror - right, top, right - left, bottom - top};
    return {left, top, right - left, bottom - top};
}

QRectF QuorvelWidget::Private::pixelRect(const host::RectF& t) const {
    return pixelRect(t, currentMetrics());
}

QPointF QuorvelWidget::Private::controlPoint(const QPointF& p) const {
    const Metrics m = currentMetrics();
    const qreal x = m.mirror > 0 ? m.mirror - p.x() : p.x();
    return {qtc::pxToTwips(x, m.dpiX), qtc::pxToTwips(p.y(), m.dpiY)};
}

QPointF QuorvelWidget::Private::widgetPoint(float xTwips, float yTwips) const {
    const Metrics m = currentMetrics();
    const qreal x = qtc::twipsToPx(xTwips, m.dpiX);
    return {m.mirror > 0 ? m.mirror - x : x, qtc::twipsToPx(yTwips, m.dpiY)};
}

QSize QuorvelWidget::Private::pixelSize(float w, float h) const {
    const Metrics m = currentMetrics();
    return {qRound(qtc::clampPx(qtc::twipsToPx(w, m.dpiX))),
            qRound(qtc::clampPx(qtc::twipsToPx(h, m.dpiY)))};
}

void QuorvelWidget::Private::itemsIn(std::span<const QRect> areas, const Metrics& m,
                                     std::vector<int>& out) const {
    // In twips, one pixel wider each side: snapping to the device pixel grid moves an edge by
    // up to half a device pixel.
    std::vector<host::RectF> twips;
    twips.reserve(areas.size());
    const int mirror = qRound(m.mirror);
    for (QRect a : areas) {
        if (mirror > 0) a.moveLeft(mirror - a.right() - 1); // back into the control's order
        const double left = qtc::pxToTwips(a.left() - 1, m.dpiX);
        const double top = qtc::pxToTwips(a.top() - 1, m.dpiY);
        twips.push_back({static_cast<float>(left), static_cast<float>(top),
                         static_cast<float>(qtc::pxToTwips(a.right() + 2, m.dpiX) - left),
                         static_cast<float>(qtc::pxToTwips(a.bottom() + 2, m.dpiY) - top)});
    }
    router.itemsIn(twips, out);
}

QSize QuorvelWidget::Private::pictureSize(host::Picture p) const {
    const auto k = static_cast<size_t>(p);
    if (k >= caches.pictureSizes.size()) return quorvel::resources::image(p).size();
    if (!caches.pictureSizes[k].isValid())
        caches.pictureSizes[k] = quorvel::resources::image(p).size();
    return caches.pictureSizes[k];
}

void QuorvelWidget::Private::valueMaybeChanged() {
    const auto change = choices.valueChanged(q);
    if (!change) return;
    emit widget->valueChanged(change->now);
    emit widget->checkedIndexChanged(change->now - 1);
    quorvel::qt::announceChecked(widget, change->before - 1);
    quorvel::qt::announceChecked(widget, change->now - 1);
    if (modelItems) currentValueMaybeChanged();
}

void QuorvelWidget::Private::focusMaybeMoved() {
    if (const auto now = choices.focusMoved(q, widget->hasFocus()))
        quorvel::qt::announceFocus(widget, *now);
}

void QuorvelWidget::Private::itemsMayHaveChanged() {
    if (itemChangesPending || !quorvel::qt::announcing()) return;
    itemChangesPending = true;
    QMetaObject::invokeMethod(
        widget,
        [this] {
            itemChangesPending = false;
            quorvel::qt::announceItemChanges(widget);
        },
        Qt::QueuedConnection);
}

void QuorvelWidget::Private::notifyProperty(std::string_view name) {
    QuorvelWidget* w = widget;
    // The name is converted only for a receiver.
    static const QMetaMethod changed = QMetaMethod::fromSignal(&QuorvelWidget::propertyChanged);
    if (w->isSignalConnected(changed))
        emit w->propertyChanged(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    const quorvel::Property* p = quorvel::findProperty(name);
    if (p == nullptr) return;
    // What the widget itself follows, before its signal.
    switch (p->id) {
    case QuorvelMember::Value:
        valueMaybeChanged(); // its own signal, only for a value that differs
        return;
    case QuorvelMember::Font:
        ambient.fontChanged(q);
        syncWidgetFont();
        break;
    case QuorvelMember::AutoAlign:
        updateSizePolicy();
        break;
    case QuorvelMember::ForeColor:
        ambient.foreChanged(q);
        break;
    case QuorvelMember::BackColor:
        ambient.backChanged(q);
        break;
    default:
        break;
    }
    emitNotify(*p);
    switch (p->id) {
    case QuorvelMember::CaptionNames:
        // The list can be long and the property page puts it once per caption: split only for
        // a receiver.
        if (w->isSignalConnected(QMetaMethod::fromSignal(&QuorvelWidget::captionsChanged)))
            emit w->captionsChanged(w->captions());
        break;
    case QuorvelMember::Caption:
        quorvel::qt::announceName(w);
        w->updateGeometry();
        break;
    case QuorvelMember::Cols:
    case QuorvelMember::Rows:
    case QuorvelMember::ColWidth:
    case QuorvelMember::RowHeight:
    case QuorvelMember::X_Distance:
    case QuorvelMember::Y_Distance:
    case QuorvelMember::BorderStyle:
    case QuorvelMember::AutoAlign:
    case QuorvelMember::Font:
        w->updateGeometry(); // the size hints follow the grid
        break;
    default:
        break;
    }
}

void QuorvelWidget::Private::emitNotify(const quorvel::Property& p) {
    // The Qt property of the facade's name; enabled is QWidget's own, which has no signal.
    const auto k = static_cast<size_t>(p.id) - 1;
    if (notifyIndex[k] == 0) {
        const QMetaObject& mo = QuorvelWidget::staticMetaObject;
        notifyIndex[k] = mo.indexOfProperty(std::string(p.facade).c_str());
    }
    if (notifyIndex[k] < 0) return;
    const QMetaProperty mp = QuorvelWidget::staticMetaObject.property(notifyIndex[k]);
    // The value is read (the caption list converted) only for a receiver.
    if (!mp.hasNotifySignal() || !widget->isSignalConnected(mp.notifySignal())) return;
    const QVariant v = mp.read(widget);
    mp.notifySignal().invoke(widget, Qt::DirectConnection,
                             QGenericArgument(v.metaType().name(), v.constData()));
}

void QuorvelWidget::Private::syncWidgetFont() {
    const auto f = q.FontValue();
    if (!f.ok()) return;
    applyingFont = true;
    // A font that follows the container's is the inherited one, so that Qt tells of the
    // container's changes; another one is the widget's own.
    if (ambient.fontFollows() && delegate == nullptr)
        widget->QWidget::setFont(QFont());
    else
        widget->QWidget::setFont(qtc::toQFont(*f));
    applyingFont = false;
}

void QuorvelWidget::Private::followAmbient() {
    ambient.follow(q,
                   {[this] { return AmbientFont(); }, [this] { return AmbientForeColor(); },
                    [this] { return AmbientBackColor(); }},
                   [this](int code, const char* member) { widget->report(code, member); });
}

void QuorvelWidget::Private::updateSizePolicy() {
    // An auto-aligned control sizes itself; a layout should not stretch it. Another one grows
    // with the room a layout gives it, down to its minimum size hint.
    const auto p =
        q.AutoAlign().ok() && *q.AutoAlign() != 0 ? QSizePolicy::Fixed : QSizePolicy::Preferred;
    widget->setSizePolicy(p, p);
}

void QuorvelWidget::Private::setHover(int index) {
    if (index == hoverIndex) return;
    const int before = std::exchange(hoverIndex, index);
    if (!native()) return; // the classic look shows no hover
    repaintItem(before);
    repaintItem(index);
}

float QuorvelWidget::Private::sheetCellReach() const {
    // A style sheet's item is drawn whole in its cell: its box reaches past the caption's.
    if (!sheeted()) return 0;
    const host::Measures& m = q.measures();
    return std::max({0.0f, m.caption.left, m.caption.top,
                     m.cellWidth - m.caption.left - m.caption.width,
                     m.cellHeight - m.caption.top - m.caption.height});
}

void QuorvelWidget::Private::repaintItem(int index) {
    if (index < 0) return;
    QRectF area;
    const Metrics m = currentMetrics();
    const auto glyph = q.Image1().member(index);
    if (glyph.ok()) area |= pixelRect((*glyph)->bounds(), m);
    const auto label = q.Label1().member(index);
    if (label.ok()) area |= pixelRect((*label)->bounds(), m);
    if (area.isEmpty()) return;
    const int reach = 2 + static_cast<int>(std::ceil(qtc::twipsToPx(sheetCellReach(), m.dpiX)));
    const QRect r = area.toAlignedRect().adjusted(-reach, -reach, reach, reach);
    if (!widget->isVisible() || !widget->updatesEnabled()) return widget->update(r);
    // Asked for with the changes, so that neighbouring requests merge.
    if (dirty.empty()) changeMetrics = m;
    markDirty(r);
}

// ---- the widget -------------------------------------------------------------------------------

QuorvelWidget::QuorvelWidget(QWidget* parent) : QuorvelWidget(nullptr, parent) {}

QuorvelWidget::QuorvelWidget(host::Site* delegate, QWidget* parent)
    : QWidget(parent), d(std::make_unique<Private>(this, delegate)) {
    quorvel::resources::init();
    quorvel::qt::installAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true); // the surface reports moves without a button held
    setAttribute(Qt::WA_InputMethodEnabled, false);
    d->followDirection();
    // The control took the container's font and colours: it follows them until set.
    d->ambient.start(d->q, d->AmbientFont());
    d->syncWidgetFont();
    d->updateSizePolicy();

    host::UserControl& uc = d->q.userControl();
    d->followVisibility();
    uc.setObserver(d.get());
    if (!uc.Enabled()) d->controlEnabledChanged();
    // A newly placed control has its design size.
    report(uc.SetSize(quorvel::kDesignWidth, quorvel::kDesignHeight).code(), "Resize");
    // The design size is the control's own, not a size the program gave the widget: a widget
    // shown without being resized takes its size hint, as Qt's widgets do.
    setAttribute(Qt::WA_Resized, false);
    if (d->native()) uc.setMeasureSource(d.get());
    d->choices.start(d->q, false);
}

QuorvelWidget::~QuorvelWidget() {
    host::UserControl& uc = d->q.userControl();
    uc.scene().observer = nullptr;
    uc.setObserver(nullptr);
}

Quorvel& QuorvelWidget::control() {
    return d->q;
}
const Quorvel& QuorvelWidget::control() const {
    return d->q;
}

void QuorvelWidget::setSiteDelegate(host::Site* delegate) {
    d->delegate = delegate;
}
host::Site* QuorvelWidget::siteDelegate() const {
    return d->delegate;
}

void QuorvelWidget::setEventHandler(QuorvelEventHandler* handler) {
    d->handler = handler;
}
QuorvelEventHandler* QuorvelWidget::eventHandler() const {
    return d->handler;
}

void QuorvelEventHandler::mouseDown(QuorvelMouseEvent&) {}
void QuorvelEventHandler::mouseMove(QuorvelMouseEvent&) {}
void QuorvelEventHandler::mouseUp(QuorvelMouseEvent&) {}
void QuorvelEventHandler::keyDown(QuorvelKeyEvent&) {}
void QuorvelEventHandler::keyUp(QuorvelKeyEvent&) {}
void QuorvelEventHandler::keyPress(QuorvelKeyPressEvent&) {}

namespace {
// The widget's warnings: QT_LOGGING_RULES="quorvel.widget.warning=false" silences them.
Q_LOGGING_CATEGORY(lcWidget, "quorvel.widget")
} // namespace

bool QuorvelWidget::report(int code, const char* where) {
    if (code == 0) return true;
    qCWarning(lcWidget, "QuorvelWidget: error %d in %s", code, where);
    emit error(code, QString::fromLatin1(where));
    return false;
}

// ---- by name ----------------------------------------------------------------------------------

QVariant QuorvelWidget::controlProperty(const QString& name, int* error) {
    auto r = host::getByName(d->q, name.toStdString());
    if (error != nullptr) *error = r.status().code();
    return r.ok() ? qtc::toQVariant(*r) : QVariant();
}

int QuorvelWidget::setControlProperty(const QString& name, const QVariant& value) {
    auto v = qtc::toHostVariant(value);
    if (!v.ok()) return v.status().code();
    const int code = host::putByName(d->q, name.toStdString(), *v).code();
    d->valueMaybeChanged();
    return code;
}

int QuorvelWidget::callControlMethod(const QString& name) {
    const int code = host::callByName(d->q, name.toStdString()).code();
    d->valueMaybeChanged();
    return code;
}

void QuorvelWidget::putById(QuorvelMember id, const QVariant& value, const char* where) {
    auto v = qtc::toHostVariant(value);
    if (!v.ok()) {
        report(v.status().code(), where);
        return;
    }
    report(d->q.PutProperty(static_cast<int>(id), *v).code(), where);
    d->valueMaybeChanged();
}

// ---- properties -------------------------------------------------------------------------------

namespace {
template <class T> T valueOr(const host::Result<T>& r, T fallback = T{}) {
    return r.ok() ? *r : fallback;
}
} // namespace

int QuorvelWidget::Private::toPixels(int twips, bool vertical) const {
    const Metrics m = currentMetrics();
    return qRound(qtc::twipsToPx(twips, vertical ? m.dpiY : m.dpiX));
}

int QuorvelWidget::Private::toTwips(int pixels, bool vertical) const {
    const Metrics m = currentMetrics();
    // Out of the control's range on purpose: the control refuses it with its own error.
    return static_cast<int>(
        std::clamp(std::round(qtc::pxToTwips(pixels, vertical ? m.dpiY : m.dpiX)), -1.0e9, 1.0e9));
}

QuorvelWidget::Look QuorvelWidget::look() const {
    return d->look;
}
QString QuorvelWidget::captionNames() const {
    return QString::fromStdString(valueOr(d->q.CaptionNames()));
}
QStringList QuorvelWidget::captions() const {
    // The terminated records: what CaptionsEdit shows.
    const QString list = captionNames();
    QStringList out = list.split(QLatin1Char(';'));
    out.removeLast(); // the text after the last ';'
    return out;
}
int QuorvelWidget::cols() const {
    return valueOr(d->q.Cols());
}
int QuorvelWidget::rows() const {
    return valueOr(d->q.Rows());
}
int QuorvelWidget::colWidth() const {
    return d->toPixels(valueOr(d->q.ColWidth()), false);
}
int QuorvelWidget::rowHeight() const {
    return d->toPixels(valueOr(d->q.RowHeight()), true);
}
int QuorvelWidget::value() const {
    return valueOr(d->q.Value());
}
int QuorvelWidget::checkedIndex() const {
    return value() - 1;
}
QString QuorvelWidget::caption() const {
    return QString::fromStdString(valueOr(d->q.Caption()));
}
bool QuorvelWidget::autoAlign() const {
    return valueOr(d->q.AutoAlign()) != 0;
}
QColor QuorvelWidget::foreColor() const {
    return qtc::toQColor(valueOr(d->q.ForeColor()), palette());
}
QColor QuorvelWidget::backColor() const {
    return qtc::toQColor(valueOr(d->q.BackColor()), palette());
}
QuorvelWidget::BorderStyle QuorvelWidget::borderStyle() const {
    return valueOr(d->q.BorderStyle()) != 0 ? BorderStyle::Single : BorderStyle::NoBorder;
}
QuorvelWidget::Appearance QuorvelWidget::appearance() const {
    return valueOr(d->q.Appearance()) != 0 ? Appearance::ThreeD : Appearance::Flat;
}
int QuorvelWidget::xDistance() const {
    return d->toPixels(valueOr(d->q.X_Distance()), false);
}
int QuorvelWidget::yDistance() const {
    return d->toPixels(valueOr(d->q.Y_Distance()), true);
}
int QuorvelWidget::leftTitle() const {
    return d->toPixels(valueOr(d->q.Left_Title()), false);
}
Qt::Key QuorvelWidget::clearValueKey() const {
    return qtc::qtKey(valueOr(d->q.ClearValueKey()));
}
bool QuorvelWidget::clearValue() const {
    return valueOr(d->q.ClearValue()) != 0;
}

void QuorvelWidget::setLook(Look look) {
    // As the control's own enumerated properties do: a value the enum does not name (an unknown
    // name in a .ui file reads as -1) is refused and the look stays.
    if (look != Look::Native && look != Look::Classic) {
        report(static_cast<int>(host::Err::InvalidPropertyValue), "setLook");
        return;
    }
    if (look == d->look) return;
    d->look = look;
    d->dirty.clear();
    // The look gives the layout its measures: the style's, or the properties' own cells.
    d->q.userControl().setMeasureSource(d->native() ? d.get() : nullptr);
    // The classic look keeps the control's own size until the program gives it another; the
    // native look's size hint is the size it takes when shown unsized.
    if (!d->native()) setAttribute(Qt::WA_Resized);
    d->measuresMayHaveChanged();
    update();
    emit lookChanged(look);
}
bool QuorvelWidget::arrowsChoose() const {
    return d->arrowsChoose;
}
void QuorvelWidget::setArrowsChoose(bool on) {
    if (on == d->arrowsChoose) return;
    d->arrowsChoose = on;
    emit arrowsChooseChanged(on);
}
void QuorvelWidget::setCaptionNames(const QString& v) {
    putById(QuorvelMember::CaptionNames, v, "setCaptionNames");
}
void QuorvelWidget::setCaptions(const QStringList& v) {
    std::string list;
    for (const QString& c : v) {
        list += quorvel::sanitizeCaption(c.toStdString());
        list += ';';
    }
    if (!report(setControlProperty(QStringLiteral("CaptionNames"), QString::fromStdString(list)),
                "setCaptions"))
        return;
    captionsEdit();
}
void QuorvelWidget::setCols(int v) {
    putById(QuorvelMember::Cols, v, "setCols");
}
void QuorvelWidget::setRows(int v) {
    putById(QuorvelMember::Rows, v, "setRows");
}
void QuorvelWidget::setColWidth(int v) {
    putById(QuorvelMember::ColWidth, d->toTwips(v, false), "setColWidth");
}
void QuorvelWidget::setRowHeight(int v) {
    putById(QuorvelMember::RowHeight, d->toTwips(v, true), "setRowHeight");
}
void QuorvelWidget::setValue(int v) {
    putById(QuorvelMember::Value, v, "setValue");
}
void QuorvelWidget::setCheckedIndex(int index) {
    if (index < -1) {
        report(static_cast<int>(host::Err::InvalidPropertyValue), "setCheckedIndex");
        return;
    }
    putById(QuorvelMember::Value, index + 1, "setCheckedIndex");
}
void QuorvelWidget::setCaption(const QString& v) {
    putById(QuorvelMember::Caption, v, "setCaption");
}
void QuorvelWidget::setAutoAlign(bool v) {
    putById(QuorvelMember::AutoAlign, v, "setAutoAlign");
}
void QuorvelWidget::setForeColor(const QColor& v) {
    const host::OleColor c = qtc::ambientOleColor(v, palette(), true);
    putById(QuorvelMember::ForeColor, static_cast<uint>(c), "setForeColor");
}
void QuorvelWidget::setBackColor(const QColor& v) {
    const host::OleColor c = qtc::ambientOleColor(v, palette(), false);
    putById(QuorvelMember::BackColor, static_cast<uint>(c), "setBackColor");
}
void QuorvelWidget::setBorderStyle(BorderStyle v) {
    putById(QuorvelMember::BorderStyle, static_cast<int>(v), "setBorderStyle");
}
void QuorvelWidget::setAppearance(Appearance v) {
    putById(QuorvelMember::Appearance, static_cast<int>(v), "setAppearance");
}
void QuorvelWidget::setXDistance(int v) {
    putById(QuorvelMember::X_Distance, d->toTwips(v, false), "setXDistance");
}
void QuorvelWidget::setYDistance(int v) {
    putById(QuorvelMember::Y_Distance, d->toTwips(v, true), "setYDistance");
}
void QuorvelWidget::setLeftTitle(int v) {
    putById(QuorvelMember::Left_Title, d->toTwips(v, false), "setLeftTitle");
}
void QuorvelWidget::setClearValueKey(Qt::Key key) {
    const int16_t code = qtc::virtualKey(key, {});
    if (code == 0) {
        report(static_cast<int>(host::Err::InvalidPropertyValue), "setClearValueKey");
        return;
    }
    putById(QuorvelMember::ClearValueKey, code, "setClearValueKey");
}
void QuorvelWidget::setClearValue(bool v) {
    putById(QuorvelMember::ClearValue, v, "setClearValue");
}
void QuorvelWidget::captionsEdit() {
    report(callControlMethod(QStringLiteral("CaptionsEdit")), "captionsEdit");
    updateGeometry(); // the native look's cells fit the captions
}
void QuorvelWidget::showAboutBox() {
    report(callControlMethod(QStringLiteral("ShowAboutBox")), "showAboutBox");
}

// ---- geometry ---------------------------------------------------------------------------------

int QuorvelWidget::itemAt(const QPointF& pos) const {
    // A disabled item's glyph takes no click but is the item all the same (its tip shows there).
    const host::Hit hit = d->hitTest(pos);
    return hit.kind == host::Hit::Item || hit.kind == host::Hit::Absorbed ? hit.index : -1;
}

QRectF QuorvelWidget::captionRect(int index) const {
    const auto label = d->q.Label1().member(index);
    return label.ok() ? d->pixelRect((*label)->bounds()) : QRectF();
}

QRectF QuorvelWidget::glyphRect(int index) const {
    const auto glyph = d->q.Image1().member(index);
    return glyph.ok() ? d->pixelRect((*glyph)->bounds()) : QRectF();
}

QRectF QuorvelWidget::frameRect() const {
    return d->pixelRect(d->q.Frame1().bounds());
}

QPointF QuorvelWidget::twipsToPixels(const QPointF& t) const {
    const Private::Metrics m = d->currentMetrics();
    return {qtc::clampPx(qtc::twipsToPx(t.x(), m.dpiX)),
            qtc::clampPx(qtc::twipsToPx(t.y(), m.dpiY))};
}

QPointF QuorvelWidget::pixelsToTwips(const QPointF& p) const {
    const Private::Metrics m = d->currentMetrics();
    return {qtc::pxToTwips(p.x(), m.dpiX), qtc::pxToTwips(p.y(), m.dpiY)};
}

QSize QuorvelWidget::sizeHint() const {
    if (d->native()) return d->styledSize(false);
    const host::Extent e = d->q.preferredExtent(host::Measures{});
    return d->pixelSize(e.width, e.height).expandedTo(minimumSizeHint());
}

QSize QuorvelWidget::minimumSizeHint() const {
    if (d->native()) return d->styledSize(true);
    const host::Frame& frame = d->q.Frame1();
    double title = 0;
    if (!frame.Caption().empty()) {
        const QFontMetrics fm(d->labelFont(frame.FontValue()), this);
        title = qtc::pxToTwips(fm.horizontalAdvance(QString::fromStdString(frame.Caption())),
                               d->currentMetrics().dpiX);
    }
    const host::Extent e = d->q.minimumExtent(host::Measures{}, static_cast<float>(title));
    return d->pixelSize(e.width, e.height);
}

QSize QuorvelWidget::Private::styledSize(bool least) const {
    // Measured now: a widget not shown yet has not been laid out.
    const host::Measures m = const_cast<Private*>(this)->measures(q.measureQuery());
    const host::Extent e = least ? q.minimumExtent(m, 0) : q.preferredExtent(m);
    const Metrics mt = currentMetrics();
    return {static_cast<int>(std::ceil(qtc::twipsToPx(e.width, mt.dpiX) - 0.001)),
            static_cast<int>(std::ceil(qtc::twipsToPx(e.height, mt.dpiY) - 0.001))};
}
