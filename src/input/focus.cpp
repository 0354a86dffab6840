// The focus mark follows the input focus; the surface's other events reach the container.
#include <array>

#include "model/quorvel.h"

namespace quorvel {

Status Quorvel::GotFocus() {
    if (!host_.Enabled()) return {};
    if (!items_.available(CurrentItem_)) {
        // The mark goes to the first reachable item after the current one, if any.
        const int n = Label1_.Count();
        for (int step = 1; step < n; ++step) {
            const int i = (CurrentItem_ + step) % n;
            if (!items_.available(i)) continue;
            FocusItem_ = static_cast<int16_t>(i);
            return Label1_[i].SetBorderStyle(1);
        }
        return {};
    }
    QV_ASSIGN(host::Label * label, Label1_.member(CurrentItem_));
    return label->SetBorderStyle(1);
}

Status Quorvel::LostFocus() {
    // Also while disabled: no mark may outlive the focus.
    const int count = Label1_.Count();
    for (int i = 0; i < count; ++i) {
        QV_ASSIGN(host::Label * label, Label1_.member(i));
        QV_TRY(label->SetBorderStyle(0));
    }
    FocusItem_ = CurrentItem_;
    return {};
}

Status Quorvel::DblClick() {
    if (host_.Enabled()) host_.RaiseEvent(host::EventId::DblClick);
    return {};
}

Status Quorvel::RaiseMouse(host::EventId id, int16_t& Button, int16_t& Shift, float& X, float& Y) {
    if (!host_.Enabled()) return {};
    std::array<host::EventArg, 4> args{&Button, &Shift, &X, &Y};
    host_.RaiseEvent(id, args);
    return {};
}

Status Quorvel::MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y) {
    return RaiseMouse(host::EventId::MouseDown, Button, Shift, X, Y);
}
Status Quorvel::MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y) {
    return RaiseMouse(host::EventId::MouseMove, Button, Shift, X, Y);
}
Status Quorvel::MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) {
    return RaiseMouse(host::EventId::MouseUp, Button, Shift, X, Y);
}

Status Quorvel::KeyPress(int16_t& KeyAscii) {
    if (!host_.Enabled()) return {};
    std::array<host::EventArg, 1> args{&KeyAscii};
    host_.RaiseEvent(host::EventId::KeyPress, args);
    return {};
}

Status Quorvel::KeyUp(int16_t& KeyCode, int16_t& Shift) {
    if (!host_.Enabled()) return {};
    std::array<host::EventArg, 2> args{&KeyCode, &Shift};
    host_.RaiseEvent(host::EventId::KeyUp, args);
    return {};
}

} // namespace quorvel
