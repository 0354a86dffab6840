// QuorvelItem: Qt Quick's pointer, touch, key and focus events turned into the control's
// handlers. The pointer goes through the portable router (host/pointer.h); events meant for the
// items in view (a delegate's, the style's RadioButton) are taken before they reach them, so
// that the choice is always the control's.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTouchEvent>

#include <utility>

#include "host/keys.h"
#include "qtgui/qt_convert.h"
#include "quick/item_private.h"

namespace host = quorvel::host;
namespace qtc = quorvel::qt;

void QuorvelItem::Private::ItemClick(int index) {
    if (index < 0 || index > 32767) return;
    runInput("ItemClick", [&] { return q.ItemClick(static_cast<int16_t>(index)); });
}
void QuorvelItem::Private::MouseDown(int16_t button, int16_t shift, float x, float y) {
    runInput("MouseDown", [&] { return q.MouseDown(button, shift, x, y); });
}
void QuorvelItem::Private::MouseMove(int16_t buttons, int16_t shift, float x, float y) {
    runInput("MouseMove", [&] { return q.MouseMove(buttons, shift, x, y); });
}
void QuorvelItem::Private::MouseUp(int16_t button, int16_t shift, float x, float y) {
    runInput("MouseUp", [&] { return q.MouseUp(button, shift, x, y); });
}
void QuorvelItem::Private::Click() {
    runInput("Click", [&] { return q.Click(); });
}
void QuorvelItem::Private::DblClick() {
    runInput("DblClick", [&] { return q.DblClick(); });
}

namespace {
// The press that gives the focus, as a control whose focus policy takes clicks.
void focusOnPress(QQuickItem* item) {
    if (!item->hasActiveFocus()) item->forceActiveFocus(Qt::MouseFocusReason);
}
} // namespace

bool QuorvelItem::Private::secondPress(const QMouseEvent& e) {
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPointF moved = e.globalPosition() - lastPressAt;
    const bool second =
        (e.flags() & Qt::MouseEventCreatedDoubleClick) ||
        (e.button() == lastPressButton &&
         e.timestamp() - lastPressTime < static_cast<ulong>(hints->mouseDoubleClickInterval()) &&
         qAbs(moved.x()) <= hints->mouseDoubleClickDistance() &&
         qAbs(moved.y()) <= hints->mouseDoubleClickDistance());
    // A third press begins afresh.
    lastPressButton = second ? Qt::NoButton : e.button();
    lastPressTime = e.timestamp();
    lastPressAt = e.globalPosition();
    return second;
}

void QuorvelItem::Private::mousePress(const QMouseEvent& e, const QPointF& pos) {
    focusOnPress(item);
    const host::PointT at = pointerAt(pos);
    const int16_t button = qtc::buttonMask(e.button()), shift = qtc::shiftMask(e.modifiers());
    // Qt Quick sends a double click's second press, then MouseButtonDblClick to the item that
    // took it: the press is the double click, as a widget's MouseButtonDblClick is.
    doubleClickPending = secondPress(e);
    if (doubleClickPending)
        router.doubleClick(*this, at, button, shift);
    else
        router.press(*this, at, button, shift);
    setPressed(router.shownPressed());
}

void QuorvelItem::mousePressEvent(QMouseEvent* e) {
    e->accept();
    d->mousePress(*e, e->position());
}

void QuorvelItem::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    if (std::exchange(d->doubleClickPending, false)) return; // its press was the double click
    const host::PointT at = d->pointerAt(e->position());
    d->router.doubleClick(*d, at, qtc::buttonMask(e->button()), qtc::shiftMask(e->modifiers()));
    d->setPressed(d->router.shownPressed());
}

void QuorvelItem::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    const host::PointT at = d->pointerAt(e->position());
    const bool captured = d->router.captured();
    const host::Hit hit =
        d->router.move(*d, at, qtc::buttonMask(e->buttons()), qtc::shiftMask(e->modifiers()));
    if (!captured) d->setHover(hit.kind == host::Hit::Item ? hit.index : -1);
    d->setPressed(d->router.shownPressed());
}

void QuorvelItem::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    const host::PointT at = d->pointerAt(e->position());
    d->router.release(*d, at, qtc::buttonMask(e->button()), qtc::buttonMask(e->buttons()),
                      qtc::shiftMask(e->modifiers()));
    d->setPressed(d->router.shownPressed());
}

void QuorvelItem::mouseUngrabEvent() {
    d->router.cancel();
    d->setPressed(-1);
}

void QuorvelItem::hoverEnterEvent(QHoverEvent* e) {
    // The pointer's first move over the control is a move like the others.
    hoverMoveEvent(e);
}

void QuorvelItem::hoverMoveEvent(QHoverEvent* e) {
    // Qt Quick hovers once a frame where the pointer is (in case the items moved under it): a
    // pointer that stays with the same modifiers has not moved, as the platform's own mouse
    // moves without a change of place are dropped.
    const std::pair<QPointF, Qt::KeyboardModifiers> now{e->position(), e->modifiers()};
    if (d->lastHover == now) return;
    d->lastHover = now;
    // Without a button held, a move over the control is the surface's MouseMove, as with a
    // mouse that tracks.
    const host::PointT at = d->pointerAt(e->position());
    const host::Hit hit = d->router.move(*d, at, 0, qtc::shiftMask(e->modifiers()));
    d->setHover(hit.kind == host::Hit::Item ? hit.index : -1);
}

void QuorvelItem::hoverLeaveEvent(QHoverEvent*) {
    d->lastHover.reset();
    d->setHover(-1);
}

void QuorvelItem::touchEvent(QTouchEvent* e) {
    // One finger is the left button; a second one is left alone.
    if (e->points().isEmpty()) return;
    const QEventPoint& point = e->points().first();
    const host::PointT at = d->pointerAt(point.position());
    e->accept();
    switch (point.state()) {
    case QEventPoint::Pressed:
        focusOnPress(this);
        setKeepTouchGrab(true);
        d->router.press(*d, at, host::kLeftButton, 0);
        break;
    case QEventPoint::Updated:
        d->router.move(*d, at, host::kLeftButton, 0);
        break;
    case QEventPoint::Released:
        d->router.release(*d, at, host::kLeftButton, 0, 0);
        break;
    default:
        break;
    }
    d->setPressed(d->router.shownPressed());
}

void QuorvelItem::touchUngrabEvent() {
    d->router.cancel();
    d->setPressed(-1);
}

bool QuorvelItem::childMouseEventFilter(QQuickItem* child, QEvent* e) {
    // What goes to the items in view is the control's: the same point in the item's terms.
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        const QPointF at = mapFromItem(child, me->position());
        QMouseEvent local(e->type(), at, me->scenePosition(), me->globalPosition(), me->button(),
                          me->buttons(), me->modifiers(), me->pointingDevice());
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            d->mousePress(*me, at); // the press's own time and double-click mark
            // The grab is the control's, so that the release and moves come to it.
            if (me->exclusivePointGrabber() != this) me->setExclusivePointGrabber(this);
            break;
        case QEvent::MouseButtonRelease:
            mouseReleaseEvent(&local);
            break;
        case QEvent::MouseButtonDblClick:
            mouseDoubleClickEvent(&local);
            break;
        default:
            mouseMoveEvent(&local);
            break;
        }
        return true;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* te = static_cast<QTouchEvent*>(e);
        if (te->points().isEmpty()) return true;
        const QEventPoint& p = te->points().first();
        const QPointF at = mapFromItem(child, p.position());
        const host::PointT t = d->pointerAt(at);
        if (p.state() == QEventPoint::Pressed) {
            focusOnPress(this);
            d->router.press(*d, t, host::kLeftButton, 0);
            te->setExclusiveGrabber(p, this);
        } else if (p.state() == QEventPoint::Updated) {
            d->router.move(*d, t, host::kLeftButton, 0);
        } else if (p.state() == QEventPoint::Released) {
            d->router.release(*d, t, host::kLeftButton, 0, 0);
        }
        d->setPressed(d->router.shownPressed());
        return true;
    }
    default:
        return false;
    }
}

// ---- keys -----------------------------------------------------------------------------------

namespace keys = quorvel::keys;

// Each handler a key calls is a person's input: a choice it changes is also `activated`.
struct QuorvelItem::Private::KeyHandlers final : keys::Handlers {
    explicit KeyHandlers(Private& d) : d(d) {}
    void run(const char* handler, const std::function<host::Status()>& call) override {
        d.runInput(handler, call);
    }
    Private& d;
};

void QuorvelItem::keyPressEvent(QKeyEvent* e) {
    const keys::KeyEvent k = qtc::keyEvent(*e);
    if (keys::isTabNavigation(k)) {
        e->ignore(); // the window's: it moves the focus
        return;
    }
    e->accept();
    // A key shows the focus where the style draws it.
    d->focusReason = Qt::TabFocusReason;
    d->keyText = e->text();
    Private::KeyHandlers handlers(*d);
    keys::press(d->q, k, {d->mirrored, false}, handlers);
    d->keyText.clear();
}

void QuorvelItem::keyReleaseEvent(QKeyEvent* e) {
    const keys::KeyEvent k = qtc::keyEvent(*e);
    if (keys::isTabNavigation(k)) {
        e->ignore();
        return;
    }
    e->accept();
    Private::KeyHandlers handlers(*d);
    keys::release(d->q, k, d->mirrored, handlers);
}

bool QuorvelItem::Private::takesShortcut(const QKeyEvent& k) const {
    return keys::takenBeforeShortcuts(q, qtc::keyEvent(k));
}

bool QuorvelItem::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn) d->focusReason = static_cast<QFocusEvent*>(e)->reason();
    if (e->type() == QEvent::ShortcutOverride && d->takesShortcut(*static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return QQuickItem::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (keys::isTabNavigation(qtc::keyEvent(*k))) {
        // From the control, not from the item inside it that has the focus.
        if (e->type() == QEvent::KeyPress) {
            const bool forward = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
            QQuickItem* next = nextItemInFocusChain(forward);
            if (next != nullptr && next != this)
                next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        return true;
    }
    if (e->type() == QEvent::KeyPress)
        keyPressEvent(k);
    else
        keyReleaseEvent(k);
    return true;
}

// ---- focus ----------------------------------------------------------------------------------

// Qt Quick sends the focus events to the item that has the active focus, which is the item in
// view showing the focus while the control has it: the control follows its own active focus.
void QuorvelItem::focusInEvent(QFocusEvent* e) {
    QQuickItem::focusInEvent(e);
    d->focusReason = e->reason();
}

void QuorvelItem::focusOutEvent(QFocusEvent* e) {
    QQuickItem::focusOutEvent(e);
}

void QuorvelItem::Private::activeFocusChanged(bool on) {
    if (on) {
        run("GotFocus", [&] { return q.GotFocus(); });
    } else {
        router.cancel();
        setPressed(-1);
        run("LostFocus", [&] { return q.LostFocus(); });
    }
    scheduleItems(true);
}
