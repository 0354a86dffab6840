// The automation language on real widgets, the control's half: each control is a QuorvelWidget
// on the form, and each input command becomes the Qt events a person's action produces.
#include "qt_driver.h"

#include <algorithm>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QuorvelWidget>

#include "model/quorvel.h"
#include "qt/qt_convert.h"
#include "screenshots.h"

namespace quorvel::form {

using automation::Reply;

namespace {

constexpr int kGap = 8; // pixels between controls placed by a script

class WidgetControl final : public automation::PlacedControl {
public:
    WidgetControl(host::Site& site, QWidget& form, QPoint at) {
        widget_ = new QuorvelWidget(&site, &form);
        widget_->setLook(QuorvelWidget::Look::Classic); // the forms keep the control's own look
        widget_->move(at);
        widget_->hide();
        QObject::connect(widget_, &QuorvelWidget::error, widget_, [this](int code, const QString&) {
            if (firstError_ == 0) firstError_ = code;
        });
    }
    ~WidgetControl() override { delete widget_; }

    Quorvel& control() override { return widget_->control(); }

    Reply show() override {
        return run([&] {
            if (widget_->isHidden())
                widget_->show(); // its Show runs the layout
            else
                fail(widget_->control().Show()); // shown again
        });
    }

    Reply resize(float width, float height) override {
        host::UserControl& uc = widget_->control().userControl();
        if (auto s = uc.SetWidth(width); s.failed()) return Reply::from(s);
        return Reply::from(uc.SetHeight(height));
    }

    Reply clickItem(automation::ItemArray array, int index) override {
        const Quorvel& q = widget_->control();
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
        const QPointF centre = widget_->twipsToPixels({b.left + b.width / 2, b.top + b.height / 2});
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
        return run([&] {
            // Press, release, the second press that the platform reports as a double click,
            // release.
            mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, {});
            mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, {}, {});
            mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, {});
            mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, {}, {});
        });
    }

    Reply mouse(automation::MouseAction action, int16_t button, int16_t shift, float x,
                float y) override {
        const QPointF at = widget_->twipsToPixels({x, y});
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
        const QPointF at = widget_->twipsToPixels({x, y});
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
            return run([&] {
                const Qt::MouseButtons down = held_ | Qt::LeftButton;
                mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, down, m);
                mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, held_, m);
                mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, down, m);
                mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, held_, m);
            });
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
                fail(widget_->control().KeyPress(code));
            });
        const qt::QtKey k = qt::keyForCharacter(ascii);
        return run([&] { sendKey(QEvent::KeyPress, k); });
    }

    Reply focus(bool gained) override {
        return run([&] {
            QWidget* w = widget_;
            const bool canFocus = w->isVisible() && w->isEnabled();
            if (canFocus) {
                QWidget* window = w->window();
                window->activateWindow();
                QApplication::setActiveWindow(window);
            }
            if (gained) {
                if (canFocus && w->window()->isActiveWindow()) {
                    if (w->hasFocus()) w->clearFocus(); // so that the focus comes anew
                    w->setFocus(Qt::OtherFocusReason);
                    if (w->hasFocus()) return;
                }
                QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
                QApplication::sendEvent(w, &in);
            } else {
                if (w->hasFocus()) {
                    w->clearFocus();
                    return;
                }
                QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
                QApplication::sendEvent(w, &out);
            }
        });
    }

private:
    // Runs the delivery of some events; the command's result is the first failure the
    // control reported while they were handled.
    template <class F> Reply run(F&& deliver) {
        firstError_ = 0;
        QPointer<QuorvelWidget> guard(widget_);
        deliver();
        if (guard.isNull()) return Reply::ok();
        return firstError_ == 0 ? Reply::ok() : Reply::from(host::Status::fromCode(firstError_));
    }
    void fail(host::Status st) {
        if (st.failed() && firstError_ == 0) firstError_ = st.code();
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton b, Qt::MouseButtons held,
               Qt::KeyboardModifiers m) {
        QMouseEvent e(type, at, widget_->mapToGlobal(at), b, held, m);
        QApplication::sendEvent(widget_, &e);
    }
    void click(QPointF at) {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, held_ | Qt::LeftButton, {});
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton,
              held_ & ~Qt::MouseButtons(Qt::LeftButton), {});
        held_ &= ~Qt::MouseButtons(Qt::LeftButton);
    }
    void sendKey(QEvent::Type type, const qt::QtKey& k) {
        QKeyEvent e(type, k.key, k.modifiers, k.text);
        QApplication::sendEvent(widget_, &e);
    }

    // A point of the control's own surface, outside the frame: the middle of the widest strip
    // between the frame and the control's edge.
    bool surfacePoint(QPointF& at) const {
        const QRectF all = widget_->rect();
        const host::Frame& frame = widget_->control().Frame1();
        if (!frame.shown() || frame.Width() <= 0 || frame.Height() <= 0)
            return form::surfacePoint(all, nullptr, at);
        const host::RectF b = frame.bounds();
        const QRectF f(widget_->twipsToPixels({b.left, b.top}),
                       widget_->twipsToPixels({b.left + b.width, b.top + b.height}));
        return form::surfacePoint(all, &f, at);
    }

    QuorvelWidget* widget_;
    Qt::MouseButtons held_;
    int firstError_ = 0;
};

} // namespace

std::unique_ptr<automation::PlacedControl> QtDriver::place(host::Site& site) {
    // Below the lowest control placed so far.
    int y = kGap;
    for (QWidget* w : form_->findChildren<QuorvelWidget*>(QString(), Qt::FindDirectChildrenOnly))
        y = std::max(y, w->geometry().bottom() + 1 + kGap);
    return std::make_unique<WidgetControl>(site, *form_, QPoint(kGap, y));
}

void QtDriver::fitForm(QSize minimum) {
    QRect bounds(QPoint(0, 0), minimum);
    for (QWidget* w : form_->findChildren<QuorvelWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) bounds |= w->geometry().adjusted(0, 0, kGap, kGap);
    if (form_->size() != bounds.size()) form_->setFixedSize(bounds.size());
}

Reply QtDriver::screenshot(const std::string& path) {
    fitForm();
    const double dpr = form_->devicePixelRatioF();
    if (QString why = shotRefusal(form_->width() * dpr, form_->height() * dpr); !why.isEmpty())
        return Reply::failure("the form is " + std::to_string(form_->width()) + " x " +
                              std::to_string(form_->height()) + " pixels; " + why.toStdString());
    const QPixmap shot = form_->grab();
    if (!shot.save(QString::fromStdString(path), "PNG"))
        return Reply::failure("cannot write " + path);
    return Reply::ok();
}

} // namespace quorvel::form
