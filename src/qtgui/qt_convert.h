// Conversions between the control's world (twips, OLE_COLOR, font objects, virtual-key codes,
// variants) and Qt's (pixels, QColor and QPalette, QFont, Qt::Key, QVariant).
#pragma once

#include "quorvel/qtgui_export.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <Qt>

#include <cstdint>

#include "host/color.h"
#include "host/font.h"
#include "host/scene.h"
#include "host/variant.h"
#include "input/key_rules.h"
#include "model/readable_items.h"

class QKeyEvent;

namespace quorvel::qt {

inline constexpr double kTwipsPerInch = 1440.0;

// Twips and pixels at a logical resolution (15 twips per pixel at 96 dpi).
inline double twipsToPx(double twips, double dpi) {
    return twips * dpi / kTwipsPerInch;
}
inline double pxToTwips(double px, double dpi) {
    return px * kTwipsPerInch / dpi;
}
QUORVEL_QTGUI_EXPORT QRectF twipsToPx(const host::RectF& r, double dpiX, double dpiY);

// The largest pixel coordinate that Qt's integer geometry takes (QWIDGETSIZE_MAX): a scene
// extent far beyond it (1e30 twips) would overflow when rounded to a QRect and adjusted.
inline constexpr double kMaxPx = 16777215.0;
// A pixel coordinate clamped to -kMaxPx..kMaxPx; NaN gives 0.
inline double clampPx(double px) {
    if (!(px == px)) return 0;
    return px < -kMaxPx ? -kMaxPx : px > kMaxPx ? kMaxPx : px;
}

// The palette colour that stands for a system colour index; unknown indices are black, as the
// platform gives them.
QUORVEL_QTGUI_EXPORT QColor systemColor(uint32_t index, const QPalette& palette);
// An OLE_COLOR resolved against a palette (system colours follow the palette).
QUORVEL_QTGUI_EXPORT QColor toQColor(host::OleColor c, const QPalette& palette);
// An opaque RGB OLE_COLOR (the alpha channel is dropped).
QUORVEL_QTGUI_EXPORT host::OleColor toOleColor(const QColor& c);
// The ambient colour a container with this palette and colour offers: the system colour whose
// palette colour it is (so it keeps following the palette), else its RGB value.
QUORVEL_QTGUI_EXPORT host::OleColor ambientOleColor(const QColor& c, const QPalette& palette,
                                                    bool foreground);

QUORVEL_QTGUI_EXPORT QFont toQFont(const host::Font& f);
QUORVEL_QTGUI_EXPORT host::Font toHostFont(const QFont& f);

// Bit masks of the control's mouse and key events.
QUORVEL_QTGUI_EXPORT int16_t buttonMask(Qt::MouseButtons buttons);
QUORVEL_QTGUI_EXPORT int16_t shiftMask(Qt::KeyboardModifiers modifiers);

// The masks back as Qt's flags.
QUORVEL_QTGUI_EXPORT Qt::MouseButtons mouseButtons(int16_t mask);
QUORVEL_QTGUI_EXPORT Qt::KeyboardModifiers keyboardModifiers(int16_t mask);
// The one button of a Button argument (1, 2 or 4); Qt::NoButton for any other value.
QUORVEL_QTGUI_EXPORT Qt::MouseButton mouseButton(int16_t button);

// The Qt key of a virtual-key code (Qt::Key_unknown for codes without one); the keypad's
// digits and operators give the plain keys.
QUORVEL_QTGUI_EXPORT Qt::Key qtKey(int16_t code);

// The virtual-key code of a key (0 for keys the platform has no code for).
QUORVEL_QTGUI_EXPORT int16_t virtualKey(int qtKey, Qt::KeyboardModifiers modifiers);
QUORVEL_QTGUI_EXPORT int16_t virtualKey(const QKeyEvent& e);
// The character code a key press types, or -1 for keys that type none.
QUORVEL_QTGUI_EXPORT int keyAscii(const QKeyEvent& e);
// A key event in the control's terms, for the key rules every backend follows.
QUORVEL_QTGUI_EXPORT keys::KeyEvent keyEvent(const QKeyEvent& e);

// An item's action for assistive technology by Qt's name for it.
QUORVEL_QTGUI_EXPORT QString accessibleAction(readable::Action a);

// A key as a person presses it: the Qt key, its modifiers, and the text it types.
struct QUORVEL_QTGUI_EXPORT QtKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};
// The key of a virtual-key code with a Shift mask (key 0 when no key has that code): the
// inverse of virtualKey, the plain key before the keypad's.
QUORVEL_QTGUI_EXPORT QtKey keyForCode(int16_t code, int16_t shift);
// The key that types the character `ascii`: the inverse of keyAscii.
QUORVEL_QTGUI_EXPORT QtKey keyForCharacter(int16_t ascii);

// Variants: the control's values as QVariants and back. Booleans become bool, colours the
// 32 bits of a Long (an int), fonts QFont. A QVariant integer that fits 16 bits becomes an
// Integer, a larger one a Long; an unsigned one (an OLE_COLOR in a uint) keeps its 32 bits.
QUORVEL_QTGUI_EXPORT QVariant toQVariant(const host::Variant& v);
// A QVariant of a type the control has no counterpart for is a type mismatch.
QUORVEL_QTGUI_EXPORT host::Result<host::Variant> toHostVariant(const QVariant& v);

} // namespace quorvel::qt
