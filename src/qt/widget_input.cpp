// QuorvelWidget: Qt's input, focus, size and state changes turned into the control's handlers.
//
// Mouse: what lies under the pointer decides, top-down: a caption or glyph takes the click
// (on release, over the item it was pressed on), a disabled glyph and the frame take nothing,
// and the surface outside the frame gets MouseDown, MouseMove, MouseUp, Click and DblClick.
// While a button pressed on the surface is held, the surface keeps the mouse. A double-click
// is MouseDown, MouseUp, Click, then DblClick and MouseUp: the second press clicks nothing.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QtMath>

#include <span>
#include <vector>

#include "qt/qt_convert.h"
#include "qt/widget_private.h"

namespace host = quorvel::host;
namespace qtc = quorvel::qt;
using qtc::Hit;

qtc::Hit QuorvelWidget::Private::hitTest(const QPointF& pos) const {
    if (!widget->rect().contains(pos.toPoint())) return {};
    const Metrics m = currentMetrics();
    // Half-open pixel rectangles, the same ones that are painted.
    auto under = [&](const host::Child& c) {
        if (!c.shown()) return false;
        const QRectF r = pixelRect(c.bounds(), m);
        return pos.x() >= r.left() && pos.x() < r.right() && pos.y() >= r.top() &&
               pos.y() < r.bottom();
    };
    const host::Frame& frame = q.Frame1();
    if (!under(frame)) return {Hit::Surface};
    const auto& images1 = q.Image1();
    const auto& images2 = q.Image2();
    const auto& images3 = q.Image3();
    const auto& labels = q.Label1();
    // The items near the point; the last member lies on top, and within an item the caption,
    // then the glyphs.
    std::vector<int> candidates;
    const QRect at(QPoint(qFloor(pos.x()), qFloor(pos.y())), QSize(1, 1));
    itemsIn(std::span(&at, 1), m, candidates);
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        const int i = *it;
        if (labels.exists(i) && under(labels[i])) return {Hit::Item, i};
        if (images3.exists(i) && under(images3[i])) return {Hit::Absorbed, i};
        if (images2.exists(i) && under(images2[i])) return {Hit::Item, i};
        if (images1.exists(i) && under(images1[i])) return {Hit::Item, i};
    }
    return {Hit::Frame};
}

namespace {
int16_t changedButton(const QMouseEvent& e) {
    return qtc::buttonMask(e.button());
}
} // namespace

void QuorvelWidget::mousePressEvent(QMouseEvent* e) {
    e->accept();
    const Hit hit = d->hitTest(e->position());
    int16_t button = changedButton(*e);
    if (button == 0) return;
    // Another button pressed while the surface holds the mouse goes to the surface too.
    if (d->press == Private::Press::Surface || hit.kind == Hit::Surface) {
        if (d->press != Private::Press::Surface) d->secondClick = false;
        d->press = Private::Press::Surface;
        int16_t shift = qtc::shiftMask(e->modifiers());
        const QPointF t = d->controlPoint(e->position());
        float x = static_cast<float>(t.x()), y = static_cast<float>(t.y());
        d->run("MouseDown", [&] { return d->q.MouseDown(button, shift, x, y); });
        return;
    }
    if (d->press != Private::Press::None) return;
    if (hit.kind == Hit::Item && e->button() == Qt::LeftButton) {
        d->press = Private::Press::Item;
        d->pressIndex = hit.index;
        d->pressOver = true;
        d->secondClick = false;
        if (d->native()) d->repaintItem(hit.index);
    }
}

void QuorvelWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton) {
        mousePressEvent(e); // only the left button double-clicks
        return;
    }
    const Hit hit = d->hitTest(e->position());
    d->secondClick = true;
    if (d->press == Private::Press::None && hit.kind == Hit::Surface) {
        d->press = Private::Press::Surface;
        d->run("DblClick", [&] { return d->q.DblClick(); });
    } else if (d->press == Private::Press::None && hit.kind == Hit::Item) {
        d->press = Private::Press::Item;
        d->pressIndex = hit.index;
    }
}

void QuorvelWidget::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    const bool captured = d->press == Private::Press::Surface;
    const Hit hit = captured ? Hit{} : d->hitTest(e->position());
    if (!captured) d->setHover(hit.kind == Hit::Item ? hit.index : -1);
    if (d->press == Private::Press::Item) {
        // A pressed item shows pressed while the pointer is over it, as a radio button does.
        const bool over = hit.kind == Hit::Item && hit.index == d->pressIndex;
        if (over != d->pressOver) {
            d->pressOver = over;
            if (d->native()) d->repaintItem(d->pressIndex);
        }
    }
    if (!captured && (d->press != Private::Press::None || hit.kind != Hit::Surface)) return;
    int16_t button = qtc::buttonMask(e->buttons());
    int16_t shift = qtc::shiftMask(e->modifiers());
    const QPointF t = pixelsToTwips(e->position());
    float x = static_cast<float>(t.x()), y = static_cast<float>(t.y());
    d->run("MouseMove", [&] { return d->q.MouseMove(button, shift, x, y); });
}

void QuorvelWidget::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    int16_t button = changedButton(*e);
    if (button == 0) return;
    const bool allUp = qtc::buttonMask(e->buttons()) == 0;
    const Private::Press press = d->press;
    const int index = d->pressIndex;
    const bool second = d->secondClick;
    if (allUp) {
        if (press == Private::Press::Item && d->native()) d->repaintItem(index);
        d->press = Private::Press::None;
        d->pressIndex = -1;
        d->pressOver = false;
        d->secondClick = false;
    }
    if (press == Private::Press::Surface) {
        int16_t shift = qtc::shiftMask(e->modifiers());
        const QPointF t = d->controlPoint(e->position());
        float x = static_cast<float>(t.x()), y = static_cast<float>(t.y());
        d->run("MouseUp", [&] { return d->q.MouseUp(button, shift, x, y); });
        if (e->button() == Qt::LeftButton && !second &&
            d->hitTest(e->position()).kind == Hit::Surface)
            d->run("Click", [&] { return d->q.Click(); });
        return;
    }
    if (press == Private::Press::Item && e->button() == Qt::LeftButton && !second) {
        const Hit hit = d->hitTest(e->position());
        if (hit.kind == Hit::Item && hit.index == index) clickItem(index);
    }
}

void QuorvelWidget::clickItem(int index) {
    if (index < 0 || index > 32767) return;
    d->run("ItemClick", [&] { return d->q.ItemClick(static_cast<int16_t>(index)); });
    d->focusMaybeMoved();
}

// ---- keys -----------------------------------------------------------------------------------

namespace {
bool isTabNavigation(const QKeyEvent& e) {
    return (e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab) &&
           !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
} // namespace

int16_t QuorvelWidget::Private::controlKey(const QKeyEvent& e) const {
    // The control walks the grid in reading order; mirrored, the arrows follow the screen.
    const int16_t code = qtc::virtualKey(e);
    return widget->isRightToLeft() ? qtc::mirroredKey(code) : code;
}

bool QuorvelWidget::event(QEvent* e) {
    if (e->type() == QEvent::ShortcutOverride) {
        // The keys the control acts on come to it before any shortcut of the window.
        auto* k = static_cast<QKeyEvent*>(e);
        const int16_t code = qtc::virtualKey(*k);
        switch (code) {
        case 13:
        case 35:
        case 36:
        case 37:
        case 38:
        case 39:
        case 40:
            e->accept();
            return true;
        default:
            if (code != 0 && d->q.ClearValueKey().ok() && code == *d->q.ClearValueKey()) {
                e->accept();
                return true;
            }
        }
    }
    return QWidget::event(e);
}

void QuorvelWidget::keyPressEvent(QKeyEvent* e) {
    if (isTabNavigation(*e)) {
        e->ignore(); // the container's: it moves the focus
        return;
    }
    e->accept();
    d->keyText = e->text();
    const int16_t code = d->controlKey(*e);
    if (code != 0) {
        int16_t keyCode = code;
        int16_t shift = qtc::shiftMask(e->modifiers());
        d->run("KeyDown", [&] { return d->q.KeyDown(keyCode, shift); });
        d->focusMaybeMoved();
    }
    if (const int ascii = qtc::keyAscii(*e); ascii >= 0) {
        int16_t keyAscii = static_cast<int16_t>(ascii);
        d->run("KeyPress", [&] { return d->q.KeyPress(keyAscii); });
    }
    d->keyText.clear();
}

void QuorvelWidget::keyReleaseEvent(QKeyEvent* e) {
    if (isTabNavigation(*e)) {
        e->ignore();
        return;
    }
    e->accept();
    if (e->isAutoRepeat()) return; // a held key comes up once
    int16_t keyCode = d->controlKey(*e);
    if (keyCode == 0) return;
    int16_t shift = qtc::shiftMask(e->modifiers());
    d->run("KeyUp", [&] { return d->q.KeyUp(keyCode, shift); });
}

void QuorvelWidget::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    d->setHover(-1);
}

// ---- focus, size, state ---------------------------------------------------------------------

void QuorvelWidget::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    // A popup of this widget's own (a context menu) does not take the control's focus.
    if (e->reason() == Qt::PopupFocusReason) return;
    d->run("GotFocus", [&] { return d->q.GotFocus(); });
    d->focusMaybeMoved();
}

void QuorvelWidget::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    if (e->reason() == Qt::PopupFocusReason) return;
    d->press = Private::Press::None;
    d->run("LostFocus", [&] { return d->q.LostFocus(); });
    d->focusMaybeMoved();
}

void QuorvelWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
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
    // Changes while hidden asked for no repaint: all of it now.
    d->dirty.clear();
    update();
    // The control's Show: the layout. Not for the window system's own re-shows.
    if (!e->spontaneous()) d->run("Show", [&] { return d->q.Show(); });
}

void QuorvelWidget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    switch (e->type()) {
    case QEvent::EnabledChange: {
        d->press = Private::Press::None; // a disabled widget sees no release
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
        d->fontFollows = false;
        d->run("Font", [&] { return d->q.SetFont(qtc::toHostFont(QWidget::font())); });
        break;
    }
    case QEvent::ApplicationFontChange:
    case QEvent::ParentChange:
        d->followAmbient();
        break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        d->followAmbient();
        update(); // system colours and the disabled look follow the palette
        break;
    case QEvent::StyleChange:
        updateGeometry();
        update();
        break;
    case QEvent::LayoutDirectionChange:
        d->dirty.clear();
        update();
        break;
    default:
        break;
    }
}
