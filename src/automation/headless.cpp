#include "automation/headless.h"

namespace quorvel::automation {

namespace {

class HeadlessControl final : public PlacedControl {
public:
    explicit HeadlessControl(host::Site& site) : q_(site) {}

    Quorvel& control() override { return q_; }

    Reply show() override { return Reply::from(q_.Show()); }

    Reply resize(float width, float height) override {
        if (auto s = q_.userControl().SetWidth(width); s.failed()) return Reply::from(s);
        return Reply::from(q_.userControl().SetHeight(height));
    }

    Reply clickItem(ItemArray array, int index) override {
        // Image1, Image2 and Label1 share one click handler; Image3 has none.
        if (array == ItemArray::Image3) return Reply::ok();
        return Reply::from(q_.ItemClick(static_cast<int16_t>(index)));
    }
    Reply clickSurface() override { return Reply::from(q_.Click()); }
    Reply dblClick() override { return Reply::from(q_.DblClick()); }

    Reply mouse(MouseAction action, int16_t button, int16_t shift, float x, float y) override {
        switch (action) {
        case MouseAction::Down:
            return Reply::from(q_.MouseDown(button, shift, x, y));
        case MouseAction::Move:
            return Reply::from(q_.MouseMove(button, shift, x, y));
        case MouseAction::Up:
            return Reply::from(q_.MouseUp(button, shift, x, y));
        }
        return Reply::ok();
    }
    Reply key(KeyAction action, int16_t code, int16_t shift) override {
        return Reply::from(action == KeyAction::Down ? q_.KeyDown(code, shift)
                                                     : q_.KeyUp(code, shift));
    }
    Reply keyPress(int16_t ascii) override { return Reply::from(q_.KeyPress(ascii)); }
    Reply focus(bool gained) override {
        return Reply::from(gained ? q_.GotFocus() : q_.LostFocus());
    }

private:
    Quorvel q_;
};

} // namespace

std::unique_ptr<PlacedControl> HeadlessDriver::place(host::Site& site) {
    return std::make_unique<HeadlessControl>(site);
}

Reply HeadlessDriver::screenshot(const std::string&) {
    return Reply::failure("screenshot needs a screen: only quorvel-form renders the form");
}

} // namespace quorvel::automation
