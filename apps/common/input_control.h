// A script's control in a Qt container: the input commands as the Qt events a person's action
// produces (a click at the centre of the member's rectangle, a button held, a key), each
// container delivering the events its own way.
#pragma once

#include <QEvent>
#include <QPointF>
#include <QRectF>
#include <Qt>

#include "automation/driver.h"
#include "qtgui/qt_convert.h"

namespace quorvel::form {

class InputControl : public automation::PlacedControl {
public:
    automation::Reply resize(float width, float height) override;
    automation::Reply clickItem(automation::ItemArray array, int index) override;
    automation::Reply clickSurface() override;
    automation::Reply dblClick() override;
    automation::Reply mouse(automation::MouseAction action, int16_t button, int16_t shift, float x,
                            float y) override;
    automation::Reply pointer(automation::PointerAction action, int16_t button, int16_t shift,
                              float x, float y) override;
    automation::Reply key(automation::KeyAction action, int16_t code, int16_t shift) override;
    automation::Reply keyPress(int16_t ascii) override;

protected:
    // ---- what a container does ----
    // Twips of the control to its pixels, and the control's rectangle in them.
    virtual QPointF toPixels(QPointF twips) const = 0;
    virtual QRectF pixelRect() const = 0;
    // One mouse event at `at` (the control's pixels), or one key event, as the container
    // delivers it.
    virtual void sendMouse(QEvent::Type type, QPointF at, Qt::MouseButton button,
                           Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) = 0;
    virtual void sendKey(QEvent::Type type, const qt::QtKey& key) = 0;
    // A double click of the left button at `at`, as the container's toolkit receives one.
    virtual void doubleClick(QPointF at, Qt::KeyboardModifiers modifiers) = 0;
    // Whether the control still exists after events were delivered.
    virtual bool alive() const = 0;
    // Runs before the events of each command.
    virtual void beginCommand() {}

    // Runs the delivery of some events; the command's result is the first failure the
    // control reported while they were handled (noted with noteError).
    template <class F> automation::Reply run(F&& deliver) {
        firstError_ = 0;
        beginCommand();
        deliver();
        if (!alive()) return automation::Reply::ok();
        return firstError_ == 0 ? automation::Reply::ok()
                                : automation::Reply::from(host::Status::fromCode(firstError_));
    }
    void noteError(int code) {
        if (firstError_ == 0) firstError_ = code;
    }
    void fail(host::Status st) {
        if (st.failed()) noteError(st.code());
    }
    Qt::MouseButtons held() const { return held_; }

private:
    void click(QPointF at);
    // A point of the control's own surface, outside the frame.
    bool surfacePoint(QPointF& at);

    Qt::MouseButtons held_;
    int firstError_ = 0;
};

} // namespace quorvel::form
