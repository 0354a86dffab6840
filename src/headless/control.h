// A control on the in-memory host: the control on its site, with the pointer router in front
// of it, so that input without a screen follows the rules a screen's does. Each pointer call
// returns the first failure of the handlers it ran.
#pragma once

#include "host/pointer.h"
#include "model/quorvel.h"

namespace quorvel::headless {

using host::kLeftButton;
using host::PointerHandlers;
using host::PointerRouter;
using host::PointT;
using host::Status;

class Control final : PointerHandlers {
public:
    explicit Control(host::Site& site) : q_(site), router_(q_.userControl(), q_.pointerScene()) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Quorvel& control() { return q_; }
    const PointerRouter& router() const { return router_; }

    // `button`: the one going down or up (1, 2 or 4); for move, those held.
    Status press(PointT at, int16_t button, int16_t shift) {
        return route([&] {
            held_ = static_cast<int16_t>(held_ | button);
            router_.press(*this, at, button, shift);
        });
    }
    Status move(PointT at, int16_t buttons, int16_t shift) {
        return route([&] { router_.move(*this, at, buttons, shift); });
    }
    // A button comes up only after it went down: one not held is pressed first.
    Status release(PointT at, int16_t button, int16_t shift) {
        return route([&] {
            if ((held_ & button) == 0) {
                held_ = static_cast<int16_t>(held_ | button);
                router_.press(*this, at, button, shift);
            }
            held_ = static_cast<int16_t>(held_ & ~button);
            router_.release(*this, at, button, held_, shift);
        });
    }
    Status click(PointT at, int16_t shift) {
        return route([&] {
            router_.press(*this, at, kLeftButton, shift);
            router_.release(*this, at, kLeftButton, held_, shift);
        });
    }
    // Press, release, the second press a platform reports as a double click, release.
    Status dblClick(PointT at, int16_t shift) {
        return route([&] {
            router_.press(*this, at, kLeftButton, shift);
            router_.release(*this, at, kLeftButton, held_, shift);
            router_.doubleClick(*this, at, kLeftButton, shift);
            router_.release(*this, at, kLeftButton, held_, shift);
        });
    }

private:
    template <class F> Status route(F&& events) {
        first_ = {};
        events();
        return first_;
    }
    void note(Status s) {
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
    PointerRouter router_;
    int16_t held_ = 0; // the buttons pressed and not yet released
    Status first_;
};

} // namespace quorvel::headless
