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

#include "model/quorvel.h"
#include "qt/qt_convert.h"
#include "qt_container.h"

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

class ItemControl final : public automation::PlacedControl {
public:
    ItemControl(host::Site& site, QuickDriver& driver, QQuickItem& surface, QPointF at)
        : driver_(&driver) {
        item_ = new QuorvelItem(&site, &surface);
        item_->setLook(QuorvelItem::Look::Classic); // the forms keep the control's own look
        item_->setPosition(at);
        item_->setVisible(false);
        QObject::connect(item_, &QuorvelItem::error, item_, [this](int code, const QString&) {
            if (firstError_ == 0) firstError_ = code;
        });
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

    Reply resize(float width, float height) override {
        host::UserControl& uc = item_->control().userControl();
        if (auto s = uc.SetWidth(width); s.failed()) return Reply::from(s);
        return Reply::from(uc.SetHeight(height));
    }

    Reply clickItem(automation::ItemArray array, int index) override {
        const Quorvel& q = item_->control();
        const host::Child* member = nullptr;
        switch (array) {
        case automation::ItemArray::Image1:
            member = &q.Image1()[index];
            break;
        case automation::ItemArray::Image2:
            member = &q.Image2()[index];
            break;
        case automation::ItemArray::Image3:
            member = &q.Image3()[index];
            break;
        case automation::ItemArray::Label1:
            member = &q.Label1()[index];
            break;
        }
        const host::RectF b = member->bounds();
        const QPointF centre = item_->twipsToPixels({b.left + b.width / 2, b.top + b.height / 2});
        return run([&] { click(centre); });
    }

    Reply clickSurface() override {
        QPointF at;
        if (!surfacePoint(at))
            return Reply::failure("the frame covers the whole control: no surface to click");
        return run([&] { click(at); });
    }

    Reply dblClick() override {
        QPointF at;
        if (!surfacePoint(at))
            return Reply::failure("the frame covers the whole control: no surface to click");
        return run([&] { doubleClick(at, {}); });
    }

    Reply mouse(automation::MouseAction action, int16_t button, int16_t shift, float x,
                float y) override {
        const QPointF at = item_->twipsToPixels({x, y});
        const Qt::KeyboardModifiers m = qt::keyboardModifiers(shift);
        if (action == automation::MouseAction::Move)
            return run(
                [&] { mouse(QEvent::MouseMove, at, Qt::NoButton, qt::mouseButtons(button), m); });
        const Qt::MouseButton b = qt::mouseButton(button);
        if (b == Qt::NoButton)
            return Reply::failure("a mouse button is 1 (left), 2 (right) or 4 (middle), not " +
                                  std::to_string(button));
        if (action == automation::MouseAction::Down) {
            return run([&] {
                held_ |= b;
                mouse(QEvent::MouseButtonPress, at, b, held_, m);
            });
        }
        return run([&] {
            // A button comes up only after it went down.
            if (!(held_ & b)) {
                held_ |= b;
                mouse(QEvent::MouseButtonPress, at, b, held_, m);
            }
            held_ &= ~Qt::MouseButtons(b);
            mouse(QEvent::MouseButtonRelease, at, b, held_, m);
        });
    }

    Reply pointer(automation::PointerAction action, int16_t button, int16_t shift, float x,
                  float y) override {
        const QPointF at = item_->twipsToPixels({x, y});
        const Qt::KeyboardModifiers m = qt::keyboardModifiers(shift);
        switch (action) {
        case automation::PointerAction::Press:
            return mouse(automation::MouseAction::Down, button, shift, x, y);
        case automation::PointerAction::Release:
            return mouse(automation::MouseAction::Up, button, shift, x, y);
        case automation::PointerAction::Move:
            return mouse(automation::MouseAction::Move, button, shift, x, y);
        case automation::PointerAction::Click:
            return run([&] {
                mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, held_ | Qt::LeftButton, m);
                mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, held_, m);
            });
        case automation::PointerAction::DblClick:
            return run([&] { doubleClick(at, m); });
        }
        return Reply::ok();
    }

    Reply key(automation::KeyAction action, int16_t code, int16_t shift) override {
        const qt::QtKey k = qt::keyForCode(code, shift);
        if (k.key == 0) return Reply::failure("no key has the code " + std::to_string(code));
        const QEvent::Type type =
            action == automation::KeyAction::Down ? QEvent::KeyPress : QEvent::KeyRelease;
        return run([&] { sendKey(type, k); });
    }

    Reply keyPress(int16_t ascii) override {
        // No key types a code outside the 8-bit character set: the control receives it as the
        // platform would pass it, as in the shell.
        if (ascii < 0 || ascii > 255)
            return run([&] {
                int16_t code = ascii;
                fail(item_->control().KeyPress(code));
            });
        const qt::QtKey k = qt::keyForCharacter(ascii);
        return run([&] { sendKey(QEvent::KeyPress, k); });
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
    // Runs the delivery of some events; the command's result is the first failure the
    // control reported while they were handled.
    template <class F> Reply run(F&& deliver) {
        firstError_ = 0;
        nextCommand();
        QPointer<QuorvelItem> guard(item_);
        deliver();
        if (guard.isNull()) return Reply::ok();
        return firstError_ == 0 ? Reply::ok() : Reply::from(host::Status::fromCode(firstError_));
    }
    void fail(host::Status st) {
        if (st.failed() && firstError_ == 0) firstError_ = st.code();
    }

    QQuickWindow* window() const { return item_->window(); }

    // A mouse event at `at` (the item's pixels) sent to the window; the window's delivery
    // finds the item under the point, or the one that holds the press.
    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton b, Qt::MouseButtons held,
               Qt::KeyboardModifiers m) {
        driver_->fitForm();
        QQuickWindow* w = window();
        if (w == nullptr) return;
        const QPointF scene = item_->mapToScene(at);
        QMouseEvent e(type, scene, w->mapToGlobal(scene), b, held, m);
        e.setTimestamp(nextTimestamp());
        QCoreApplication::sendEvent(w, &e);
    }
    void click(QPointF at) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, held_ | Qt::LeftButton, {});
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton,
              held_ & ~Qt::MouseButtons(Qt::LeftButton), {});
        held_ &= ~Qt::MouseButtons(Qt::LeftButton);
    }
    // A double click as Qt Quick receives one: press, release, the second press, the double
    // click that goes to the item the second press went to, release.
    void doubleClick(QPointF at, Qt::KeyboardModifiers m) {
        const Qt::MouseButtons down = held_ | Qt::LeftButton;
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, down, m);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, held_, m);
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, down, m);
        mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, down, m);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, held_, m);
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
    void sendKey(QEvent::Type type, const qt::QtKey& k) {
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

    // A point of the control's own surface, outside the frame: the middle of the widest strip
    // between the frame and the control's edge.
    bool surfacePoint(QPointF& at) const {
        const QRectF all(0, 0, item_->width(), item_->height());
        const host::Frame& frame = item_->control().Frame1();
        if (!frame.shown() || frame.Width() <= 0 || frame.Height() <= 0)
            return form::surfacePoint(all, nullptr, at);
        const host::RectF b = frame.bounds();
        const QRectF f(item_->twipsToPixels({b.left, b.top}),
                       item_->twipsToPixels({b.left + b.width, b.top + b.height}));
        return form::surfacePoint(all, &f, at);
    }

    QuickDriver* driver_;
    QuorvelItem* item_;
    Qt::MouseButtons held_;
    int firstError_ = 0;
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
    if (QString why = form::shotRefusal(size.width() * dpr, size.height() * dpr); !why.isEmpty())
        return Reply::failure("the form is " + std::to_string(size.width()) + " x " +
                              std::to_string(size.height()) + " pixels; " + why.toStdString());
    fitForm();
    // The window's new size reaches its scene before the grab renders it.
    QCoreApplication::processEvents();
    const QImage shot = form_->window().grabWindow();
    if (shot.isNull() || !shot.save(QString::fromStdString(path), "PNG"))
        return Reply::failure("cannot write " + path);
    return Reply::ok();
}

host::Status QuickDriver::showModal(host::ModalForm& form, std::function<void()> unloaded) {
    return form::showModalAnswered(form, std::move(unloaded));
}

} // namespace quorvel::quick
