#include "automation/headless.h"

#include "host/pointer.h"

namespace quorvel::automation {

namespace {

class HeadlessControl final : public PlacedControl, host::PointerHandlers {
public:
    explicit HeadlessControl(host::Site& site)
        : q_(site), router_(q_.userControl(), q_.pointerScene()) {}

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
    Reply pointer(PointerAction action, int16_t button, int16_t shift, float x, float y) override {
        first_ = {};
        const host::PointT at{x, y};
        switch (action) {
        case PointerAction::Press:
            held_ = static_cast<int16_t>(held_ | button);
            router_.press(*this, at, button, shift);
            break;
        case PointerAction::Move:
            router_.move(*this, at, button, shift);
            break;
        case PointerAction::Release:
            // A button comes up only after it went down.
            if ((held_ & button) == 0) pointer(PointerAction::Press, button, shift, x, y);
            held_ = static_cast<int16_t>(held_ & ~button);
            router_.release(*this, at, button, held_, shift);
            break;
        case PointerAction::Click:
            router_.press(*this, at, host::kLeftButton, shift);
            router_.release(*this, at, host::kLeftButton, held_, shift);
            break;
        case PointerAction::DblClick:
            router_.press(*this, at, host::kLeftButton, shift);
            router_.release(*this, at, host::kLeftButton, held_, shift);
            router_.doubleClick(*this, at, host::kLeftButton, shift);
            router_.release(*this, at, host::kLeftButton, held_, shift);
            break;
        }
        return Reply::from(first_);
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
    // ---- the router's calls: the command's result is the first failure ----------------------
    void note(host::Status s) {
        if (s.failed() && !first_.failed()) first_ = s;
    }
    void ItemClick(int index) override {
        if (index >= 0 && index <= 32767) note(q_.ItemClick(static_cast<int16_t>(index)));
    }
    void MouseDown(int16_t button, int16_t shift, float x, float y) override {
        note(q_.MouseDown(button, shift, x, y));
    }
    void MouseMove(int16_t buttons, int16_t shift, float x, float y) override {
        note(q_.MouseMove(buttons, shift, x, y));
    }
    void MouseUp(int16_t button, int16_t shift, float x, float y) override {
        note(q_.MouseUp(button, shift, x, y));
    }
    void Click() override { note(q_.Click()); }
    void DblClick() override { note(q_.DblClick()); }

    Quorvel q_;
    host::PointerRouter router_;
    int16_t held_ = 0; // the buttons pressed through `pointer` and not yet released
    host::Status first_;
};

} // namespace

std::unique_ptr<PlacedControl> HeadlessDriver::place(host::Site& site) {
    return std::make_unique<HeadlessControl>(site);
}

Reply HeadlessDriver::screenshot(const std::string&) {
    return Reply::failure("screenshot needs a screen: only quorvel-form renders the form");
}

} // namespace quorvel::automation
