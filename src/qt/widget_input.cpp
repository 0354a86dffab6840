// QuorvelWidget: Qt's input, focus, size and state changes turned into the control's handlers.
//
// The pointer goes through the portable router (host/pointer.h): Qt's events are only
// converted.
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>
#include <utility>

#include "host/keys.h"
#include "qt/accessible.h"
#include "qt/widget_private.h"
#include "qtgui/qt_convert.h"

namespace host = quorvel::host;
namespace qtc = quorvel::qt;

// ---- the pointer: Qt's events in the router's form --------------------------------------------

QPointF QuorvelWidget::Private::PixelGeometry::widgetPixels(host::PointT p) const {
    if (p.x == atTwips.x && p.y == atTwips.y) return at;
    const double x = qtc::twipsToPx(p.x, m.dpiX);
    return {m.mirror > 0 ? m.mirror - x : x, qtc::twipsToPx(p.y, m.dpiY)};
}

bool QuorvelWidget::Private::PixelGeometry::inside(const host::UserControl&, host::PointT p) const {
    return widgetRect.contains(widgetPixels(p).toPoint());
}

bool QuorvelWidget::Private::PixelGeometry::hits(const host::RectF& bounds, host::PointT p) const {
    // Half-open pixel rectangles, the same ones that are painted.
    const QPointF pos = widgetPixels(p);
    const QRectF r = pixelRect(bounds, m);
    return pos.x() >= r.left() && pos.x() < r.right() && pos.y() >= r.top() && pos.y() < r.bottom();
}

double QuorvelWidget::Private::PixelGeometry::slack() const {
    // Snapping to the device pixel grid moves an edge by up to half a device pixel.
    return qtc::pxToTwips(2, std::min(m.dpiX, m.dpiY));
}

host::PointT QuorvelWidget::Private::pointerAt(const QPointF& pos) const {
    geometry.m = currentMetrics();
    geometry.widgetRect = widget->rect();
    geometry.at = pos;
    const double x = geometry.m.mirror > 0 ? geometry.m.mirror - pos.x() : pos.x();
    geometry.atTwips = {qtc::pxToTwips(x, geometry.m.dpiX),
                        qtc::pxToTwips(pos.y(), geometry.m.dpiY)};
    return geometry.atTwips;
}

host::Hit QuorvelWidget::Private::hitTest(const QPointF& pos) const {
    return router.hitTest(pointerAt(pos));
}

void QuorvelWidget::Private::ItemClick(int index) {
    widget->clickItem(index);
}
void QuorvelWidget::Private::MouseDown(int16_t button, int16_t shift, float x, float y) {
    run("MouseDown", [&] { return q.MouseDown(button, shift, x, y); });
}
void QuorvelWidget::Private::MouseMove(int16_t buttons, int16_t shift, float x, float y) {
    run("MouseMove", [&] { return q.MouseMove(buttons, shift, x, y); });
}
void QuorvelWidget::Private::MouseUp(int16_t button, int16_t shift, float x, float y) {
    run("MouseUp", [&] { return q.MouseUp(button, shift, x, y); });
}
void QuorvelWidget::Private::Click() {
    run("Click", [&] { return q.Click(); });
}
void QuorvelWidget::Private::DblClick() {
    run("DblClick", [&] { return q.DblClick(); });
}

void QuorvelWidget::mousePressEvent(QMouseEvent* e) {
    e->accept();
    const host::PointT at = d->pointerAt(e->position());
    d->pressFeedback([&] {
        d->router.press(*d, at, qtc::buttonMask(e->button()), qtc::shiftMask(e->modifiers()));
    });
}

void QuorvelWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    const host::PointT at = d->pointerAt(e->position());
    d->pressFeedback([&] {
        d->router.doubleClick(*d, at, qtc::buttonMask(e->button()), qtc::shiftMask(e->modifiers()));
    });
}

void QuorvelWidget::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    const host::PointT at = d->pointerAt(e->position());
    const bool captured = d->router.captured();
    int under = -1; // the item whose help the status bar shows: a disabled glyph's too
    d->pressFeedback([&] {
        const host::Hit hit =
            d->router.move(*d, at, qtc::buttonMask(e->buttons()), qtc::shiftMask(e->modifiers()));
        if (!captured) d->setHover(hit.kind == host::Hit::Item ? hit.index : -1);
        if (hit.kind == host::Hit::Item || hit.kind == host::Hit::Absorbed) under = hit.index;
    });
    if (!captured) d->showStatusTip(under);
}

void QuorvelWidget::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    const host::PointT at = d->pointerAt(e->position());
    d->pressFeedback([&] {
        d->router.release(*d, at, qtc::buttonMask(e->button()), qtc::buttonMask(e->buttons()),
                          qtc::shiftMask(e->modifiers()));
    });
}

void QuorvelWidget::clickItem(int index) {
    if (index < 0 || index > 32767) return;
    d->run("ItemClick", [&] { return d->q.ItemClick(static_cast<int16_t>(index)); });
    d->focusMaybeMoved();
}

void QuorvelWidget::focusItem(int index) {
    if (!d->q.Label1().exists(index)) return;
    if (!hasFocus()) {
        // The mark goes there as the focus arrives, now or when the window becomes active.
        d->pendingFocus = index;
        setFocus(Qt::OtherFocusReason);
        return;
    }
    d->run("FocusOn", [&] { return d->q.FocusOn(static_cast<int16_t>(index)); });
    d->focusMaybeMoved();
}

// ---- keys -----------------------------------------------------------------------------------

namespace keys = quorvel::keys;

// Each handler a key calls runs as the widget's others do: reported, its choice noticed; the
// focus mark's move is told to assistive technology before the key types anything.
struct QuorvelWidget::Private::KeyHandlers final : keys::Handlers {
    explicit KeyHandlers(Private& d) : d(d) {}
    void run(const char* handler, const std::function<host::Status()>& call) override {
        d.run(handler, call);
    }
    void keyDownDone() override { d.focusMaybeMoved(); }
    Private& d;
};

bool QuorvelWidget::event(QEvent* e) {
    if (e->type() == quorvel::qt::flushEventType()) {
        d->flushPosted = false;
        d->itemsMayHaveChanged();
        const bool asked = d->flushChanges();
        // Qt's repaint request, posted while the event loop delivers this one, would wait for
        // its next turn: delivered now, the change is painted in the turn it was flushed, as
        // a request made at the change would be.
        if (asked) QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
        return true;
    }
    switch (e->type()) {
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::QueryWhatsThis:
        if (d->itemHelpEvent(e)) return true;
        break;
    case QEvent::Hide: {
        const bool done = QWidget::event(e);
        d->followVisibility();
        return done;
    }
    default:
        break;
    }
    if (e->type() == QEvent::ShortcutOverride &&
        keys::takenBeforeShortcuts(d->q, qtc::keyEvent(*static_cast<QKeyEvent*>(e)))) {
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

void QuorvelWidget::keyPressEvent(QKeyEvent* e) {
    const keys::KeyEvent k = qtc::keyEvent(*e);
    if (keys::isTabNavigation(k)) {
        e->ignore(); // the container's: it moves the focus
        return;
    }
    e->accept();
    d->keyText = e->text();
    Private::KeyHandlers handlers(*d);
    keys::press(d->q, k, {isRightToLeft(), d->arrowsChoose}, handlers);
    d->keyText.clear();
}

void QuorvelWidget::keyReleaseEvent(QKeyEvent* e) {
    const keys::KeyEvent k = qtc::keyEvent(*e);
    if (keys::isTabNavigation(k)) {
        e->ignore();
        return;
    }
    e->accept();
    Private::KeyHandlers handlers(*d);
    keys::release(d->q, k, isRightToLeft(), handlers);
}

void QuorvelWidget::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    d->setHover(-1);
    d->sendStatusTip(QString());
}

// ---- focus, size, state ---------------------------------------------------------------------

void QuorvelWidget::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // A popup of this widget's own (a context menu) does not take the control's focus.
    if (e->reason() == Qt::PopupFocusReason) return;
    d->run("GotFocus", [&] { return d->q.GotFocus(); });
    if (const int to = std::exchange(d->pendingFocus, -1); to >= 0 && d->q.Label1().exists(to))
        d->run("FocusOn", [&] { return d->q.FocusOn(static_cast<int16_t>(to)); });
    d->focusMaybeMoved();
}

void QuorvelWidget::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    if (e->reason() == Qt::PopupFocusReason) return;
    d->router.cancel();
    d->pendingFocus = -1;
    d->run("LostFocus", [&] { return d->q.LostFocus(); });
    d->focusMaybeMoved();
}

void QuorvelWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    d->itemsMayHaveChanged(); // items may come into or go out of view
    // Mirrored, the whole scene moves with the right edge.
    if (isRightToLeft() && e->oldSize().width() != e->size().width()) {
        d->dirty.clear();
        update();
    }
    if (d->applyingSize) return;
    host::UserControl& uc = d->q.userControl();
    // A size the control set itself comes back rounded to pixels: keep the control's twips.
    if (e->size() == d->pixelSize(uc.Width(), uc.Height())) return;
    const QPointF t = pixelsToTwips(QPointF(e->size().width(), e->size().height()));
    updateGeometry();
    d->run("Resize",
           [&] { return uc.SetSize(static_cast<float>(t.x()), static_cast<float>(t.y())); });
}

void QuorvelWidget::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    d->itemsMayHaveChanged();
    // Changes while hidden asked for no repaint: all of it now.
    d->dirty.clear();
    update();
    // The control's Show: the layout. Not for the window system's own re-shows.
    if (!e->spontaneous()) d->run("Show", [&] { return d->q.Show(); });
    // Watched from here on (a handler of the Show may have hidden it again), from the frame
    // this paint shows.
    d->shownFrame = d->frameLook();
    d->followVisibility();
}

void QuorvelWidget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    switch (e->type()) {
    case QEvent::LanguageChange:
        quorvel::qt::announceDescriptions(this);
        break;
    case QEvent::EnabledChange: {
        d->router.cancel(); // a disabled widget sees no release
        d->itemsMayHaveChanged();
        // The widget's own setting is the control's enabled property; a disabled ancestor
        // only stops the input.
        const bool on = !testAttribute(Qt::WA_ForceDisabled);
        if (d->applyingEnabled || on == d->q.userControl().Enabled()) break;
        d->applyingEnabled = true;
        d->run("enabled", [&] { return d->q.Setenabled(on ? host::kTrue : host::kFalse); });
        d->applyingEnabled = false;
        break;
    }
    case QEvent::FontChange: {
        if (d->applyingFont) break;
        // Inherited: the container's font changed; set on the widget: the program's own.
        if (!testAttribute(Qt::WA_SetFont)) {
            d->followAmbient();
            break;
        }
        const auto current = d->q.FontValue();
        if (current.ok() && qtc::toQFont(*current) == QWidget::font()) break;
        d->ambient.stopFont();
        d->run("Font", [&] { return d->q.SetFont(qtc::toHostFont(QWidget::font())); });
        break;
    }
    case QEvent::ApplicationFontChange:
    case QEvent::ParentChange:
        if (e->type() == QEvent::ApplicationFontChange) d->caches.invalidate(Private::Drop::Font);
        d->followAmbient();
        break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        d->followAmbient();
        d->caches.invalidate(Private::Drop::Palette);
        update(); // system colours and the disabled look follow the palette
        break;
    case QEvent::StyleChange: // a style sheet's too
        d->caches.invalidate(Private::Drop::Style);
        d->measuresMayHaveChanged();
        updateGeometry();
        update();
        break;
    case QEvent::LayoutDirectionChange:
        d->dirty.clear();
        d->followDirection();
        update();
        break;
    default:
        break;
    }
}
