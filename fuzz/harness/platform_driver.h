// A headless container whose mouse actions on the surface bring the events a platform raises
// with them, as the Qt container's real events do: a click is MouseDown, MouseUp, Click; a
// double click is MouseDown, MouseUp, Click, DblClick, MouseUp. One command then raises several
// events, so handlers can fan out.
#pragma once

#include <memory>

#include "automation/driver.h"
#include "automation/headless.h"

namespace quorvel::fuzz {

class PlatformDriver final : public automation::Driver {
public:
    std::unique_ptr<automation::PlacedControl> place(host::Site& site) override {
        return std::make_unique<Control>(headless_.place(site));
    }
    automation::Reply screenshot(const std::string& path) override {
        return headless_.screenshot(path);
    }

private:
    class Control final : public automation::PlacedControl {
    public:
        explicit Control(std::unique_ptr<automation::PlacedControl> inner)
            : inner_(std::move(inner)) {}
        Quorvel& control() override { return inner_->control(); }
        automation::Reply show() override { return inner_->show(); }
        automation::Reply resize(float w, float h) override { return inner_->resize(w, h); }
        automation::Reply clickItem(automation::ItemArray a, int i) override {
            return inner_->clickItem(a, i);
        }
        automation::Reply clickSurface() override {
            return first({press(), release(), inner_->clickSurface()});
        }
        automation::Reply dblClick() override {
            return first(
                {press(), release(), inner_->clickSurface(), inner_->dblClick(), release()});
        }
        automation::Reply mouse(automation::MouseAction a, int16_t b, int16_t s, float x,
                                float y) override {
            return inner_->mouse(a, b, s, x, y);
        }
        automation::Reply pointer(automation::PointerAction a, int16_t b, int16_t s, float x,
                                  float y) override {
            return inner_->pointer(a, b, s, x, y);
        }
        automation::Reply key(automation::KeyAction a, int16_t code, int16_t shift) override {
            return inner_->key(a, code, shift);
        }
        automation::Reply keyPress(int16_t ascii) override { return inner_->keyPress(ascii); }
        automation::Reply focus(bool gained) override { return inner_->focus(gained); }

    private:
        automation::Reply press() {
            return inner_->mouse(automation::MouseAction::Down, 1, 0, 0, 0);
        }
        automation::Reply release() {
            return inner_->mouse(automation::MouseAction::Up, 1, 0, 0, 0);
        }
        // The first failure of the steps, which all ran (a braced list runs them in order).
        static automation::Reply first(std::initializer_list<automation::Reply> steps) {
            for (const automation::Reply& r : steps)
                if (r.text() != "ok") return r;
            return automation::Reply::ok();
        }
        std::unique_ptr<automation::PlacedControl> inner_;
    };
    automation::HeadlessDriver headless_;
};

} // namespace quorvel::fuzz
