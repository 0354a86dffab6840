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

#include "input_control.h"
#include "model/quorvel.h"
#include "qtgui/qt_convert.h"
#include "screenshots.h"

namespace quorvel::form {

using automation::Reply;

namespace {

// The same gap serves as left margin, top margin, spacing between controls and the border
// fitForm() leaves at the right and bottom.
constexpr int kGap = 8; // pixels between controls placed by a script

class WidgetControl final : public form::InputControl {
public:
    // The form is the widget's Qt parent, yet this object deletes the widget itself when it goes.
    // The widget starts hidden, so a control stays off the picture until show().
    WidgetControl(host::Site& site, QWidget& form, QPoint at) {
        widget_ = new QuorvelWidget(&site, &form);
        guard_ = widget_;
        widget_->setLook(QuorvelWidget::Look::Classic); // the forms keep the control's own look
        widget_->move(at);
        widget_->hide();
        // With the widget as context object, the connection ends when the widget does, so the
        // lambda's `this` is not called through a dead widget.
        QObject::connect(widget_, &QuorvelWidget::error, widget_,
                         [this](int code, const QString&) { noteError(code); });
    }
    ~WidgetControl() override { delete widget_; }

    Quorvel& control() override { return widget_->control(); }

    Reply show() override {
        return run([&] {
            // isHidden() asks for the widget's own flag, not whether it is on the screen, so a
            // shown control in a covered or closed window still takes the second branch.
            if (widget_->isHidden())
                widget_->show(); // its Show runs the layout
            else
                fail(widget_->control().Show()); // shown again
        });
    }

    // Tries a real focus change first, which Qt reports to the widget itself. A bare focus event
    // is sent only when that change cannot happen, for example while the control is hidden or
    // disabled.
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
                    // setFocus() has already delivered the FocusIn; going on would send a second
                    // one for the same command.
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
    QPointF toPixels(QPointF twips) const override { return widget_->twipsToPixels(twips); }
    QRectF pixelRect() const override { return widget_->rect(); }
    bool alive() const override { return !guard_.isNull(); }

    void sendMouse(QEvent::Type type, QPointF at, Qt::MouseButton b, Qt::MouseButtons held,
                   Qt::KeyboardModifiers m) override {
        QMouseEvent e(type, at, widget_->mapToGlobal(at), b, held, m);
        QApplication::sendEvent(widget_, &e);
    }
    // Press, release, the second press that the platform reports as a double click, release.
    void doubleClick(QPointF at, Qt::KeyboardModifiers m) override {
        // `down` is the button state with the left button pressed; each release passes held()
        // instead, since Qt's `buttons` leaves out the button just released.
        const Qt::MouseButtons down = held() | Qt::LeftButton;
        sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, down, m);
        sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, held(), m);
        sendMouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, down, m);
        sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, held(), m);
    }
    void sendKey(QEvent::Type type, const qt::QtKey& k) override {
        QKeyEvent e(type, k.key, k.modifiers, k.text);
        QApplication::sendEvent(widget_, &e);
    }

    QuorvelWidget* widget_;
    // Becomes null when the widget is destroyed, which the raw pointer does not, so alive() asks
    // this one.
    QPointer<QuorvelWidget> guard_;
};

} // namespace

std::unique_ptr<automation::PlacedControl> QtDriver::place(host::Site& site) {
    // Below the lowest control placed so far.
    int y = kGap;
    // Hidden controls count too, so each keeps its place before it is shown. QRect's bottom() is
    // the last row inside, hence the + 1: a control at y 8, 100 high, has bottom 107, and the next
    // goes to 116.
    for (QWidget* w : form_->findChildren<QuorvelWidget*>(QString(), Qt::FindDirectChildrenOnly))
        y = std::max(y, w->geometry().bottom() + 1 + kGap);
    return std::make_unique<WidgetControl>(site, *form_, QPoint(kGap, y));
}

// The size is worked out afresh from the controls not hidden, so it can also go back down to
// `minimum`. With one control of 400 x 100 at (8, 8) and the default minimum, the form becomes 416
// x 200.
void QtDriver::fitForm(QSize minimum) {
    QRect bounds(QPoint(0, 0), minimum);
    for (QWidget* w : form_->findChildren<QuorvelWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isHidden()) bounds |= w->geometry().adjusted(0, 0, kGap, kGap);
    if (form_->size() != bounds.size()) form_->setFixedSize(bounds.size());
}

Reply QtDriver::screenshot(const std::string& path) {
    fitForm();
    const double dpr = form_->devicePixelRatioF();
    // Checked after the fit, on the size the picture will have, and before grab() allocates it.
    if (std::string why = scriptShotRefusal(form_->size(), dpr); !why.empty())
        return Reply::failure(why);
    const QPixmap shot = form_->grab();
    if (!shot.save(QString::fromStdString(path), "PNG"))
        return Reply::failure("cannot write " + path);
    return Reply::ok();
}

} // namespace quorvel::form
