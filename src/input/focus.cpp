// The focus mark follows the input focus; the surface's other events reach the container.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "model/quorvel.h"

namespace quorvel {

void Quorvel::MayBeMarked(int item) {
    if (!marksKnown_) return;
    for (int m : marked_)
        if (m == item) return;
    if (marked_.size() >= kMaxMarked) {
        marksKnown_ = false;
        return;
    }
    marked_.push_back(item);
}

Status Quorvel::MarkCaption(int item) {
    QV_ASSIGN(host::Label * label, Label1_.member(item));
    MayBeMarked(item);
    return label->SetBorderStyle(1);
}

Status Quorvel::MarkOnly(int item) {
    // The plain walk sets every caption's mark in index order. Only the captions that may carry
    // a mark, and `item`, can change; in the same order they give the same changes.
    const int count = Label1_.Count();
    if (marksKnown_ && !host_.scene().checked()) {
        std::vector<int> candidates = std::exchange(marked_, {});
        candidates.push_back(item);
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        marksKnown_ = false; // until the sets succeeded
        for (int i : candidates) {
            if (i < 0 || i >= count) continue;
            QV_TRY(Label1_[i].SetBorderStyle(i == item ? 1 : 0));
        }
    } else {
        marked_.clear();
        marksKnown_ = false;
        for (int i = 0; i < count; ++i) {
            QV_ASSIGN(host::Label * label, Label1_.member(i));
            QV_TRY(label->SetBorderStyle(i == item ? 1 : 0));
        }
    }
    marksKnown_ = true;
    if (item >= 0 && item < count) marked_.push_back(item);
    return {};
}

Status Quorvel::GotFocus() {
    if (!host_.Enabled()) return {};
    if (!items_.available(CurrentItem_)) {
        // The mark goes to the first reachable item after the current one, if any.
        const int n = Label1_.Count();
        for (int step = 1; step < n; ++step) {
            const int i = (CurrentItem_ + step) % n;
            if (!items_.available(i)) continue;
            FocusItem_ = static_cast<int16_t>(i);
            return MarkCaption(i);
        }
        return {};
    }
    return MarkCaption(CurrentItem_);
}

Status Quorvel::LostFocus() {
    // Also while disabled: no mark may outlive the focus.
    QV_TRY(MarkOnly(-1));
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
