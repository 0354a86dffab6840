/*
 * Carries out a script's input commands on one control by sending it Qt mouse and key events.
 * Positions come in twips and pass through toPixels; the events are then sent inside run, which
 * clears the recorded error, lets the container deliver them and returns the first failure noted
 * meanwhile. held_ lives from one command to the next, so a button pressed by one command is still
 * down for a later one. A command refused for its arguments returns before run and sends nothing.
 */
#include "input_control.h"

#include "model/quorvel.h"
#include "qt_container.h"

namespace quorvel::form {

using automation::Reply;

Reply InputControl::resize(float width, float height) {
    host::UserControl& uc = control().userControl();
    // A width that is refused ends the command with the height untouched. When only the height is
    // refused, the new width is not taken back.
    if (auto s = uc.SetWidth(width); s.failed()) return Reply::from(s);
    return Reply::from(uc.SetHeight(height));
}

Reply InputControl::clickItem(automation::ItemArray array, int index) {
    const Quorvel& q = control();
    const host::Child* member = nullptr;
    // A new array needs its own case here: member starts null and is dereferenced after the
    // switch.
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
    // The middle is worked out in twips and converted once: a member at left 120 with width 1000
    // is clicked at x = 620 twips.
    const QPointF centre = toPixels({b.left + b.width / 2, b.top + b.height / 2});
    return run([&] { click(centre); });
}

Reply InputControl::clickSurface() {
    QPointF at;
    if (!surfacePoint(at))
        return Reply::failure("the frame covers the whole control: no surface to click");
    return run([&] { click(at); });
}

Reply InputControl::dblClick() {
    QPointF at;
    if (!surfacePoint(at))
        return Reply::failure("the frame covers the whole control: no surface to click");
    return run([&] { doubleClick(at, {}); });
}

Reply InputControl::mouse(automation::MouseAction action, int16_t button, int16_t shift, float x,
                          float y) {
    const QPointF at = toPixels({x, y});
    const Qt::KeyboardModifiers m = qt::keyboardModifiers(shift);
    // A move names no button of its own. The buttons it reports as held come from the command's
    // argument, not from held_, so a drag has to repeat them in each Move.
    if (action == automation::MouseAction::Move)
        return run(
            [&] { sendMouse(QEvent::MouseMove, at, Qt::NoButton, qt::mouseButtons(button), m); });
    const Qt::MouseButton b = qt::mouseButton(button);
    if (b == Qt::NoButton)
        return Reply::failure("a mouse button is 1 (left), 2 (right) or 4 (middle), not " +
                              std::to_string(button));
    if (action == automation::MouseAction::Down) {
        return run([&] {
            // Qt counts the pressed button among the held ones in a press event, so it is added
            // before the event is sent. A release does not count it, so there it is taken out
            // first.
            held_ |= b;
            sendMouse(QEvent::MouseButtonPress, at, b, held_, m);
        });
    }
    return run([&] {
        // A button comes up only after it went down.
        if (!(held_ & b)) {
            held_ |= b;
            sendMouse(QEvent::MouseButtonPress, at, b, held_, m);
        }
        // With left and right both down, an Up of the left button sends a release whose held
        // buttons are the right one alone.
        held_ &= ~Qt::MouseButtons(b);
        sendMouse(QEvent::MouseButtonRelease, at, b, held_, m);
    });
}

Reply InputControl::pointer(automation::PointerAction action, int16_t button, int16_t shift,
                            float x, float y) {
    const QPointF at = toPixels({x, y});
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
            // Left is added for the press only and held_ is not written: a right button held by an
            // earlier Press shows in both events and is still down afterwards.
            sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, held_ | Qt::LeftButton, m);
            sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, held_, m);
        });
    case automation::PointerAction::DblClick:
        return run([&] { doubleClick(at, m); });
    }
    return Reply::ok();
}

Reply InputControl::key(automation::KeyAction action, int16_t code, int16_t shift) {
    const qt::QtKey k = qt::keyForCode(code, shift);
    // A zero key means that the code has no Qt key; it is refused here, before any event is made.
    if (k.key == 0) return Reply::failure("no key has the code " + std::to_string(code));
    const QEvent::Type type =
        action == automation::KeyAction::Down ? QEvent::KeyPress : QEvent::KeyRelease;
    return run([&] { sendKey(type, k); });
}

Reply InputControl::keyPress(int16_t ascii) {
    // No key types a code outside the 8-bit character set: the control receives it as the
    // platform would pass it, as in the shell.
    if (ascii < 0 || ascii > 255)
        return run([&] {
            int16_t code = ascii;
            // The control is called directly, so its status is passed to fail by hand; run then
            // returns it like a failure raised while an event was handled.
            fail(control().KeyPress(code));
        });
    const qt::QtKey k = qt::keyForCharacter(ascii);
    return run([&] { sendKey(QEvent::KeyPress, k); });
}

void InputControl::click(QPointF at) {
    sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, held_ | Qt::LeftButton, {});
    sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton,
              held_ & ~Qt::MouseButtons(Qt::LeftButton), {});
    // Left counts as up after a click, even when an earlier Down had left it held.
    held_ &= ~Qt::MouseButtons(Qt::LeftButton);
}

bool InputControl::surfacePoint(QPointF& at) {
    const QRectF all = pixelRect();
    const host::Frame& frame = control().Frame1();
    // A frame that is hidden or has no area hides nothing, so the whole control is surface and its
    // centre is taken.
    if (!frame.shown() || frame.Width() <= 0 || frame.Height() <= 0)
        return form::surfacePoint(all, nullptr, at);
    const host::RectF b = frame.bounds();
    // toPixels maps points, so both corners are converted; a size put through it would go wrong
    // with a mapping that has an offset.
    const QRectF f(toPixels({b.left, b.top}), toPixels({b.left + b.width, b.top + b.height}));
    return form::surfacePoint(all, &f, at);
}

} // namespace quorvel::form
