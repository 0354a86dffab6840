// The keys as the control takes them from any backend: which come to it before the window's
// shortcuts, which stay the container's, the arrows on a right-to-left screen, and the
// handlers a press and a release run. A backend converts its key event and calls these.
#pragma once

#include <cstdint>
#include <functional>

#include "quorvel/core_export.h"

#include "host/status.h"

namespace quorvel {

class Quorvel;

namespace keys {

// A key as a backend's event gives it, in the control's codes.
struct QUORVEL_CORE_EXPORT KeyEvent {
    int16_t code = 0;  // the virtual-key code; 0 for a key without one
    int16_t shift = 0; // host::kShiftMask | kCtrlMask | kAltMask
    bool meta = false; // the Meta (logo) key held, which has no bit in the mask
    int ascii = -1;    // the character a press types; -1 for none
    bool autoRepeat = false;
};

// Tab and Shift+Tab without Ctrl or Alt move the focus to the container's next control: they
// are the container's, the control never sees them.
QUORVEL_CORE_EXPORT bool isTabNavigation(const KeyEvent& k);

// The keys the control acts on (Enter, Home, End, the arrows, its ClearValueKey) come to it
// before any shortcut of the window. With Ctrl, Alt or Meta held they are the window's first
// (menu mnemonics, Ctrl+arrow actions) and reach the control only when no shortcut takes them.
QUORVEL_CORE_EXPORT bool takenBeforeShortcuts(const Quorvel& q, const KeyEvent& k);

// The control walks the grid in reading order: on a right-to-left screen Left and Right are
// exchanged, so that the arrows follow the screen. Its own inverse: a code the control reports
// goes back to the key pressed the same way.
QUORVEL_CORE_EXPORT int16_t readingOrder(int16_t code, bool rightToLeft);

// How a backend runs each handler a key calls.
class QUORVEL_CORE_EXPORT Handlers {
public:
    virtual ~Handlers() = default;
    // Runs `call`, the control's handler named `handler`: the backend reports its status and
    // looks at what it changed.
    virtual void run(const char* handler, const std::function<host::Status()>& call) = 0;
    // After KeyDown (and the choice an arrow made), before KeyPress.
    virtual void keyDownDone() {}
};

struct QUORVEL_CORE_EXPORT PressOptions {
    bool rightToLeft = false;
    // An arrow that moved the focus mark chooses the item it moved to.
    bool arrowsChoose = false;
};

// A press: KeyDown for a key with a code; then, with arrowsChoose, an arrow that moved the
// focus mark chooses its item (an ItemClick, as the user's click on it would); then KeyPress
// for a key that types a character, unless a KeyDown handler set the code to 0 (the container
// took the key: it types nothing). Tab navigation runs nothing.
QUORVEL_CORE_EXPORT void press(Quorvel& q, const KeyEvent& k, const PressOptions& o, Handlers& h);
// A release: KeyUp for a key with a code, once for a held key (none for its repeats).
QUORVEL_CORE_EXPORT void release(Quorvel& q, const KeyEvent& k, bool rightToLeft, Handlers& h);

} // namespace keys

} // namespace quorvel
