#include "input/key_rules.h"

#include "host/keys.h"
#include "model/quorvel.h"

namespace quorvel::keys {

using namespace host::vk;

bool isTabNavigation(const KeyEvent& k) {
    return k.code == kTab && (k.shift & (host::kCtrlMask | host::kAltMask)) == 0;
}

bool takenBeforeShortcuts(const Quorvel& q, const KeyEvent& k) {
    if ((k.shift & (host::kCtrlMask | host::kAltMask)) != 0 || k.meta) return false;
    switch (k.code) {
    case kEnter:
    case kEnd:
    case kHome:
    case kLeft:
    case kUp:
    case kRight:
    case kDown:
        return true;
    default: {
        const Result<int16_t> clear = q.ClearValueKey();
        return k.code != 0 && clear.ok() && k.code == *clear;
    }
    }
}

int16_t readingOrder(int16_t code, bool rightToLeft) {
    if (!rightToLeft) return code;
    return code == kLeft ? kRight : code == kRight ? kLeft : code;
}

void press(Quorvel& q, const KeyEvent& k, const PressOptions& o, Handlers& h) {
    if (isTabNavigation(k)) return;
    const int16_t code = readingOrder(k.code, o.rightToLeft);
    bool taken = false;
    if (code != 0) {
        int16_t keyCode = code;
        int16_t shift = k.shift;
        const int16_t focusBefore = q.FocusItem();
        h.run("KeyDown", [&] { return q.KeyDown(keyCode, shift); });
        const bool arrow = code == kLeft || code == kUp || code == kRight || code == kDown;
        const int16_t focus = q.FocusItem();
        if (o.arrowsChoose && arrow && keyCode != 0 && focus != focusBefore) {
            const Result<int16_t> value = q.Value();
            if (!value.ok() || *value != focus + 1)
                h.run("ItemClick", [&] { return q.ItemClick(focus); });
        }
        h.keyDownDone();
        taken = keyCode == 0;
    }
    if (k.ascii >= 0 && !taken) {
        int16_t keyAscii = static_cast<int16_t>(k.ascii);
        h.run("KeyPress", [&] { return q.KeyPress(keyAscii); });
    }
}

void release(Quorvel& q, const KeyEvent& k, bool rightToLeft, Handlers& h) {
    if (isTabNavigation(k) || k.autoRepeat) return;
    int16_t keyCode = readingOrder(k.code, rightToLeft);
    if (keyCode == 0) return;
    int16_t shift = k.shift;
    h.run("KeyUp", [&] { return q.KeyUp(keyCode, shift); });
}

} // namespace quorvel::keys
