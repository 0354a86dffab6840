/*
 * Runs a control with no window by turning each driver request into a call on a headless::Control.
 * Most input commands call the matching handler of the Quorvel object directly, while pointer
 * actions go to the wrapper with a position. The status of each call becomes the command's reply.
 */
#include "automation/headless.h"

#include "headless/control.h"

namespace quorvel::automation {

namespace {

class HeadlessControl final : public PlacedControl {
public:
    // The control is built on the caller's site, which must outlive this object.
    explicit HeadlessControl(host::Site& site) : c_(site) {}

    Quorvel& control() override { return c_.control(); }

    Reply show() override { return Reply::from(c_.control().Show()); }

    Reply resize(float width, float height) override {
        host::UserControl& uc = c_.control().userControl();
        // Width goes first, and a failure there returns before the height is touched.
        if (auto s = uc.SetWidth(width); s.failed()) return Reply::from(s);
        return Reply::from(uc.SetHeight(height));
    }

    Reply clickItem(ItemArray array, int index) override {
        // Image1, Image2 and Label1 share one click handler; Image3 has none.
        if (array == ItemArray::Image3) return Reply::ok();
        // The cast narrows to 16 bits unchecked; the interpreter has already made sure that the
        // member exists.
        return Reply::from(c_.control().ItemClick(static_cast<int16_t>(index)));
    }
    Reply clickSurface() override { return Reply::from(c_.control().Click()); }
    Reply dblClick() override { return Reply::from(c_.control().DblClick()); }

    Reply mouse(MouseAction action, int16_t button, int16_t shift, float x, float y) override {
        Quorvel& q = c_.control();
        // Calls the control's own handler whatever lies under the point; pointer is the variant
        // that takes account of the children.
        switch (action) {
        case MouseAction::Down:
            return Reply::from(q.MouseDown(button, shift, x, y));
        case MouseAction::Move:
            return Reply::from(q.MouseMove(button, shift, x, y));
        case MouseAction::Up:
            return Reply::from(q.MouseUp(button, shift, x, y));
        }
        // Reached only by a value outside the enumeration: no handler runs and the reply is ok.
        return Reply::ok();
    }
    Reply pointer(PointerAction action, int16_t button, int16_t shift, float x, float y) override {
        const host::PointT at{x, y};
        switch (action) {
        case PointerAction::Press:
            return Reply::from(c_.press(at, button, shift));
        case PointerAction::Move:
            return Reply::from(c_.move(at, button, shift));
        case PointerAction::Release:
            return Reply::from(c_.release(at, button, shift));
        case PointerAction::Click:
            // The button is not passed on, because a click is by definition the left button's; the
            // same holds for DblClick.
            return Reply::from(c_.click(at, shift));
        case PointerAction::DblClick:
            return Reply::from(c_.dblClick(at, shift));
        }
        return Reply::ok();
    }
    Reply key(KeyAction action, int16_t code, int16_t shift) override {
        Quorvel& q = c_.control();
        // Only the chosen handler runs: a key down does not raise KeyPress here, so a script sends
        // that separately.
        return Reply::from(action == KeyAction::Down ? q.KeyDown(code, shift)
                                                     : q.KeyUp(code, shift));
    }
    Reply keyPress(int16_t ascii) override { return Reply::from(c_.control().KeyPress(ascii)); }
    Reply focus(bool gained) override {
        Quorvel& q = c_.control();
        return Reply::from(gained ? q.GotFocus() : q.LostFocus());
    }

private:
    headless::Control c_;
};

} // namespace

std::unique_ptr<PlacedControl> HeadlessDriver::place(host::Site& site) {
    return std::make_unique<HeadlessControl>(site);
}

// Fails for every path without writing a file, so a script learns that no picture was made.
Reply HeadlessDriver::screenshot(const std::string&) {
    return Reply::failure("screenshot needs a screen: only quorvel-form renders the form");
}

} // namespace quorvel::automation
