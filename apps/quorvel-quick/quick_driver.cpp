// The automation language on Qt Quick, the control's half: each control is a Quorvel item on
// the form, and each input command becomes the Qt events a person's action produces, sent
// through the window as the platform sends them: the window's delivery decides which item gets
// them (hover, the press's grab, the item with the active focus).
#include "quick_driver.h"

#include <algorithm>
#include <cmath>

#include "quick/quorvel_item.h"
#include <QCoreApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "input_control.h"
#include "model/quorvel.h"
#include "qt_container.h"
#include "qtgui/qt_convert.h"
#include "quick_modal.h"

namespace quorvel::quick {

using automation::Reply;

namespace {

constexpr int kGap = 8; // pixels between controls placed by a script

// Event times on a clock the script drives: the events of one command follow each other
// closely (a double click's presses fall within the double-click interval), and each command
// comes a second after the one before, so that two clicks of two commands are two clicks.
ulong now = 0;
ulong nextTimestamp() {
    return now += 16;
}
void nextCommand() {
    now += 1000;
}

class ItemControl final : public form::InputControl {
public:
    ItemControl(host::Site& site, QuickDriver& driver, QQuickItem& surface, QPointF at)
        : driver_(&driver) {
        item_ = new QuorvelItem(&site, &surface);
        guard_ = item_;
        item_->setLook(QuorvelItem::Look::Classic); // the forms keep the control's own look
        item_->setPosition(at);
        item_->setVisible(false);
        QObject::connect(item_, &QuorvelItem::error, item_,
                         [this](int code, const QString&) { noteError(code); });
    }
    ~ItemControl() override { delete item_; }

    Quorvel& control() override { return item_->control(); }

    Reply show() override {
        return run([&] {
            if (!item_->isVisible())
                item_->setVisible(true); // its Show runs the layout
            else
                fail(item_->control().Show()); // shown again
        });
    }

    Reply focus(bool gained) override {
        return run([&] {
            if (gained) {
                if (canFocus()) {
                    activateWindow();
                    if (item_->hasActiveFocus()) item_->setFocus(false); // so that it comes anew
                    item_->forceActiveFocus(Qt::OtherFocusReason);
                    if (item_->hasActiveFocus()) return;
                }
                QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
                QCoreApplication::sendEvent(item_, &in);
            } else {
                if (item_->hasActiveFocus()) {
                    item_->setFocus(false);
                    if (!item_->hasActiveFocus()) return;
                }
                QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
                QCoreApplication::sendEvent(item_, &out);
            }
        });
    }

private:
    QPointF toPixels(QPointF twips) const override { return item_->twipsToPixels(twips); }
    QRectF pixelRect() const override { return QRectF(0, 0, item_->width(), item_->height()); }
    bool alive() const override { return !guard_.isNull(); }
    void beginCommand() override { nextCommand(); }

    QQuickWindow* window() const { return item_->window(); }

    // A mouse event at `at` (the item's pixels) sent to the window; the window's delivery
    // finds the item under the point, or the one that holds the press.
    void sendMouse(QEvent::Type type, QPointF at, Qt::MouseButton b, Qt::MouseButtons held,
                   Qt::KeyboardModifiers m) override {
        driver_->fitForm();
        QQuickWindow* w = window();
        if (w == nullptr) return;
        const QPointF scene = item_->mapToScene(at);
        QMouseEvent e(type, scene, w->mapToGlobal(scene), b, held, m);
        e.setTimestamp(nextTimestamp());
        QCoreApplication::sendEvent(w, &e);
    }
    // A double click as Qt Quick receives one: press, release, the second press, the double
    // click that goes to the item the second press went to, release.
    void doubleClick(QPointF at, Qt::KeyboardModifiers m) override {
        const Qt::MouseButtons down = held() | Qt::LeftButton;
        sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, down, m);
        sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, held(), m);
        sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, down, m);
        sendMouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, down, m);
        sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, held(), m);
    }

    bool canFocus() const {
        return item_->isVisible() && item_->isEnabled() && window() != nullptr;
    }
    // A person gives a control the focus in its window: the window comes to the front first.
    void activateWindow() {
        QQuickWindow* w = window();
        if (w == nullptr || w->isActive()) return;
        w->requestActivate();
        for (int i = 0; i < 50 && !w->isActive(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // A key goes to the item with the active focus, as a person types into the control they
    // clicked or tabbed to: the control takes the focus first when it can. One that cannot
    // (not shown yet) gets the key itself.
    void sendKey(QEvent::Type type, const qt::QtKey& k) override {
        if (canFocus() && !item_->hasActiveFocus()) {
            activateWindow();
            item_->forceActiveFocus(Qt::OtherFocusReason);
        }
        QKeyEvent e(type, k.key, k.modifiers, k.text);
        e.setTimestamp(nextTimestamp());
        if (item_->hasActiveFocus())
            QCoreApplication::sendEvent(window(), &e);
        else
            QCoreApplication::sendEvent(item_, &e);
    }

    QuickDriver* driver_;
    QuorvelItem* item_;
    QPointer<QuorvelItem> guard_;
};

} // namespace

std::unique_ptr<automation::PlacedControl> QuickDriver::place(host::Site& site) {
    // Below the lowest control placed so far.
    qreal y = kGap;
    for (QQuickItem* child : form_->surface().childItems())
        y = std::max(y, child->y() + child->height() + kGap);
    return std::make_unique<ItemControl>(site, *this, form_->surface(), QPointF(kGap, y));
}

QSizeF QuickDriver::wantedSize() const {
    QRectF bounds(0, 0, 320, 200);
    for (QQuickItem* child : form_->surface().childItems())
        if (child->isVisible())
            bounds |= QRectF(child->position(), child->size()).adjusted(0, 0, kGap, kGap);
    return bounds.size();
}

void QuickDriver::fitForm() {
    // The window holds at most a screenshot's pixels; a larger form is cut off there.
    const QSizeF want = wantedSize();
    QSize size(static_cast<int>(std::ceil(std::min(want.width(), double(form::kMaxShotSide)))),
               static_cast<int>(std::ceil(std::min(want.height(), double(form::kMaxShotSide)))));
    if (qint64{size.width()} * size.height() > form::kMaxShotPixels)
        size.setHeight(static_cast<int>(form::kMaxShotPixels / size.width()));
    if (form_->surfaceSize() != size) form_->setSurfaceSize(size);
}

Reply QuickDriver::screenshot(const std::string& path) {
    const QSizeF want = wantedSize();
    const QSize size(static_cast<int>(std::ceil(want.width())),
                     static_cast<int>(std::ceil(want.height())));
    const double dpr = form_->window().devicePixelRatio();
    if (std::string why = form::scriptShotRefusal(size, dpr); !why.empty())
        return Reply::failure(why);
    fitForm();
    // The window's new size reaches its scene before the grab renders it.
    QCoreApplication::processEvents();
    const QImage shot = form_->window().grabWindow();
    if (shot.isNull() || !shot.save(QString::fromStdString(path), "PNG"))
        return Reply::failure("cannot write " + path);
    return Reply::ok();
}

host::Status QuickDriver::showModal(host::ModalForm& form, std::function<void()> unloaded) {
    return showModalAnswered(form, &form_->window(), std::move(unloaded));
}

} // namespace quorvel::quick
