// The conversions between Qt's values and the control's: keys, masks, colours, fonts, variants.
#include <QKeyEvent>

#include <vector>

#include <gtest/gtest.h>

#include "host/color.h"
#include "qtgui/qt_convert.h"

namespace quorvel::qt {
namespace {

// Pins the conversion functions to exact results, then runs their inverses back through them. The
// Convert tests compare key codes, typed characters, masks, colours, fonts and variants with
// literal values. The ConvertBack tests take a code, character or mask to its Qt form and feed
// that to virtualKey, keyAscii, buttonMask or shiftMask, so a failure there can come from either
// direction. The tests share no state and can run in any order.
struct KeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    int16_t code;
};

TEST(Convert, KeysGiveTheirVirtualKeyCodes) {
    const KeyCase cases[] = {
        {Qt::Key_Left, {}, 37},
        {Qt::Key_Up, {}, 38},
        {Qt::Key_Right, {}, 39},
        {Qt::Key_Down, {}, 40},
        {Qt::Key_Home, {}, 36},
        {Qt::Key_End, {}, 35},
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, {}, 13},
        {Qt::Key_Escape, {}, 27},
        {Qt::Key_Tab, {}, 9},
        {Qt::Key_Backtab, {}, 9},
        {Qt::Key_Space, {}, 32},
        {Qt::Key_Backspace, {}, 8},
        {Qt::Key_Delete, {}, 46},
        {Qt::Key_Insert, {}, 45},
        {Qt::Key_PageUp, {}, 33},
        {Qt::Key_PageDown, {}, 34},
        {Qt::Key_F1, {}, 112},
        {Qt::Key_F2, {}, 113},
        {Qt::Key_F12, {}, 123},
        {Qt::Key_A, {}, 65},
        {Qt::Key_Z, {}, 90},
        {Qt::Key_0, {}, 48},
        {Qt::Key_9, {}, 57},
        {Qt::Key_Shift, {}, 16},
        {Qt::Key_Control, {}, 17},
        {Qt::Key_Alt, {}, 18},
        {Qt::Key_CapsLock, {}, 20},
        {Qt::Key_NumLock, {}, 144},
        {Qt::Key_Menu, {}, 93},
        // A shifted digit or symbol is still its key.
        {Qt::Key_Exclam, Qt::ShiftModifier, 49},
        {Qt::Key_Colon, Qt::ShiftModifier, 186},
        {Qt::Key_Semicolon, {}, 186},
        {Qt::Key_Comma, {}, 188},
        {Qt::Key_Minus, {}, 189},
        {Qt::Key_Period, {}, 190},
        {Qt::Key_Slash, {}, 191},
        {Qt::Key_Apostrophe, {}, 222},
        // The number pad has codes of its own.
        {Qt::Key_5, Qt::KeypadModifier, 101},
        {Qt::Key_0, Qt::KeypadModifier, 96},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 106},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Period, Qt::KeypadModifier, 110},
        {Qt::Key_Slash, Qt::KeypadModifier, 111},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Left, Qt::KeypadModifier, 37},
        // A key the platform has no code for.
        {Qt::Key_unknown, {}, 0},
    };
    // The key is printed in hex, the form in which Qt's headers list their key values, so a
    // failing row can be looked up directly.
    for (const KeyCase& c : cases)
        EXPECT_EQ(virtualKey(c.key, c.modifiers), c.code) << "Qt key 0x" << std::hex << c.key;
}

TEST(Convert, TypedCharacters) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        // -1 means that the key types no character; otherwise this is a character code.
        int ascii;
    };
    // Text alone does not decide the result: Delete and Ctrl+Backspace both carry 0x7f, yet the
    // first gives -1 and the second 127. Alt alone suppresses the character, while Ctrl+Alt, which
    // is how AltGr can arrive, still types one. The euro sign, 0x20AC, does not fit in 8 bits and
    // becomes '?', whereas 0xE4 fits and passes unchanged.
    const Case cases[] = {
        {Qt::Key_A, {}, "a", 97},
        {Qt::Key_A, Qt::ShiftModifier, "A", 65},
        {Qt::Key_Return, {}, "\r", 13},
        {Qt::Key_Enter, Qt::KeypadModifier, "", 13}, // Enter types 13 even without text
        {Qt::Key_Escape, {}, "\x1b", 27},
        {Qt::Key_Backspace, {}, "\b", 8},
        {Qt::Key_Backspace, Qt::ControlModifier, "\x7f", 127},
        {Qt::Key_Delete, {}, "\x7f", -1},
        {Qt::Key_Left, {}, "", -1},
        {Qt::Key_A, Qt::ControlModifier, "\x01", 1},
        {Qt::Key_A, Qt::AltModifier, "a", -1}, // an accelerator, not typing
        {Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QString(QChar(0x20AC)), '?'},
        {Qt::Key_Adiaeresis, {}, QString(QChar(0xE4)), 0xE4},
    };
    for (const Case& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(keyAscii(e), c.ascii) << c.text.toStdString();
    }
}

// Each button or modifier has its own bit and combinations add up: left 1 and middle 4 give 5.
// Whatever has no bit, such as the back button, Meta or the keypad flag, contributes 0.
TEST(Convert, MouseAndShiftMasks) {
    EXPECT_EQ(buttonMask(Qt::LeftButton), 1);
    EXPECT_EQ(buttonMask(Qt::RightButton), 2);
    EXPECT_EQ(buttonMask(Qt::MiddleButton), 4);
    EXPECT_EQ(buttonMask(Qt::LeftButton | Qt::MiddleButton), 5);
    EXPECT_EQ(buttonMask(Qt::BackButton), 0);
    EXPECT_EQ(shiftMask(Qt::ShiftModifier), 1);
    EXPECT_EQ(shiftMask(Qt::ControlModifier), 2);
    EXPECT_EQ(shiftMask(Qt::AltModifier), 4);
    EXPECT_EQ(shiftMask(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(shiftMask(Qt::MetaModifier | Qt::KeypadModifier), 0);
}

// ---- the inverses, round trip ---------------------------------------------------------------

TEST(ConvertBack, EveryCodeAScriptNamesMapsToAQtKeyWithThatCode) {
    std::vector<int16_t> codes{8, 9, 13, 16, 17, 18, 19, 20, 27};
    for (int16_t c = 32; c <= 46; ++c)
        codes.push_back(c);
    for (int16_t c = 48; c <= 57; ++c)
        codes.push_back(c);
    for (int16_t c = 65; c <= 90; ++c)
        codes.push_back(c);
    // 96 to 111 are the keypad's digits and operators, and 112 to 135 are F1 to F24.
    for (int16_t c = 96; c <= 135; ++c)
        if (c != 108) codes.push_back(c); // no key reports the keypad separator
    for (int16_t code : codes) {
        SCOPED_TRACE(code);
        const QtKey k = keyForCode(code, 0);
        // Stops at the first code without a key, since key 0 would make the comparison below
        // meaningless.
        ASSERT_NE(k.key, 0);
        // The modifiers must go back in with the key: Key_0 reads as 96 with KeypadModifier but as
        // 48 without it.
        EXPECT_EQ(virtualKey(k.key, k.modifiers), code);
    }
    // Shift adds the modifier and the capital.
    const QtKey a = keyForCode(65, 1);
    // The second argument of keyForCode uses the bits of shiftMask, where 1 is Shift.
    EXPECT_TRUE(a.modifiers & Qt::ShiftModifier);
    EXPECT_EQ(a.text, "A");
    EXPECT_EQ(keyForCode(65, 0).text, "a");
    EXPECT_EQ(keyForCode(108, 0).key, 0) << "a code no key has";
}

TEST(ConvertBack, QtKeyOfACodeGivesTheCodeBack) {
    // The keypad's codes give the plain keys (their digits and operators), which have codes of
    // their own; every other code that has a Qt key comes back as it went.
    int mapped = 0;
    for (int c = 1; c <= 255; ++c) {
        // qtKey returns a key without modifiers, so 96 gives the plain 0 key, which virtualKey
        // reads as 48. These codes are checked after the loop with the keypad modifier added.
        if (c >= 96 && c <= 111) continue;
        const Qt::Key k = qtKey(static_cast<int16_t>(c));
        if (k == Qt::Key_unknown) continue;
        ++mapped;
        EXPECT_EQ(virtualKey(k, Qt::NoModifier), c) << "code " << c;
    }
    // Codes without a key are skipped above, so without this count the loop would pass even if
    // qtKey knew no key at all.
    EXPECT_GT(mapped, 100) << "letters, digits, F keys, arrows, punctuation";
    EXPECT_EQ(virtualKey(qtKey(96), Qt::KeypadModifier), 96);
    EXPECT_EQ(virtualKey(qtKey(107), Qt::KeypadModifier), 107);
}

TEST(ConvertBack, TheKeyForACharacterTypesIt) {
    // Every 8-bit character but 0, some from the keyboard's own keys (Backspace, Tab, Enter,
    // Escape; DEL is Ctrl+Backspace).
    for (int ch = 1; ch <= 255; ++ch) {
        SCOPED_TRACE(ch);
        // Key, modifiers and text all go into the event: 127, for one, comes from Backspace only
        // together with Control.
        const QtKey k = keyForCharacter(static_cast<int16_t>(ch));
        QKeyEvent e(QEvent::KeyPress, k.key, k.modifiers, k.text);
        EXPECT_EQ(keyAscii(e), ch);
    }
    // The loop compares only the character typed, so the choice of key is checked here.
    EXPECT_EQ(keyForCharacter('a').key, Qt::Key_A);
    EXPECT_EQ(keyForCharacter(13).key, Qt::Key_Return);
}

TEST(ConvertBack, MasksAndButtons) {
    // 0 to 7 covers every combination of the three bits.
    for (int16_t m = 0; m <= 7; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(buttonMask(mouseButtons(m)), m);
        EXPECT_EQ(shiftMask(keyboardModifiers(m)), m);
    }
    for (int16_t b : {1, 2, 4})
        EXPECT_EQ(buttonMask(mouseButton(b)), b);
    // A single button needs exactly one known bit: 0 has none, 3 is left and right together, and 8
    // and -1 name no button.
    for (int16_t b : {0, 3, 8, -1})
        EXPECT_EQ(mouseButton(b), Qt::NoButton) << b;
}

TEST(Convert, ColoursFollowThePalette) {
    // Each role gets a different colour, so a lookup that picks the wrong role shows up as a
    // mismatch.
    QPalette pal;
    pal.setColor(QPalette::WindowText, QColor(1, 2, 3));
    pal.setColor(QPalette::Base, QColor(4, 5, 6));
    pal.setColor(QPalette::Button, QColor(7, 8, 9));
    pal.setColor(QPalette::ButtonText, QColor(10, 11, 12));
    pal.setColor(QPalette::Highlight, QColor(13, 14, 15));
    // Grey text is read from the Disabled group, so only that group's Text is set.
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(16, 17, 18));
    using host::SysColor;
    EXPECT_EQ(toQColor(host::systemColor(SysColor::WindowText), pal), QColor(1, 2, 3));
    EXPECT_EQ(toQColor(host::systemColor(SysColor::Window), pal), QColor(4, 5, 6));
    EXPECT_EQ(toQColor(host::systemColor(SysColor::ButtonFace), pal), QColor(7, 8, 9));
    EXPECT_EQ(toQColor(host::systemColor(SysColor::ButtonText), pal), QColor(10, 11, 12));
    // The high bit marks a system colour and the low byte is its index; without that bit the
    // number is read as RGB.
    EXPECT_EQ(toQColor(0x8000000D, pal), QColor(13, 14, 15)); // highlight
    EXPECT_EQ(toQColor(host::systemColor(SysColor::GrayText), pal), QColor(16, 17, 18));
    EXPECT_EQ(toQColor(0x800000FF, pal), QColor(Qt::black)); // no such system colour
    // RGB values are 0x00BBGGRR.
    EXPECT_EQ(toQColor(0x00336699, pal), QColor(0x99, 0x66, 0x33));
    // Red goes in the low byte: 0x99, 0x66, 0x33 becomes 0x00336699.
    EXPECT_EQ(toOleColor(QColor(0x99, 0x66, 0x33)), 0x00336699u);
    // An ambient colour that is a system colour of the palette stays that system colour.
    EXPECT_EQ(ambientOleColor(QColor(7, 8, 9), pal, false),
              host::systemColor(SysColor::ButtonFace));
    EXPECT_EQ(ambientOleColor(QColor(10, 11, 12), pal, true),
              host::systemColor(SysColor::ButtonText));
    // This red matches none of the colours set above, so it comes out as plain RGB: 200 is 0xC8,
    // in the low byte.
    EXPECT_EQ(ambientOleColor(QColor(200, 0, 0), pal, false), 0x000000C8u);
}

// The fractional size shows that points are not rounded to whole numbers on the way, and strikeout
// differs from the other flags so that mixing it up with one of them is noticed.
TEST(Convert, FontsRoundTrip) {
    const host::Font f{"DejaVu Serif", 11.5, true, true, true, false};
    const QFont q = toQFont(f);
    EXPECT_EQ(q.family(), "DejaVu Serif");
    EXPECT_DOUBLE_EQ(q.pointSizeF(), 11.5);
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.italic());
    EXPECT_TRUE(q.underline());
    EXPECT_FALSE(q.strikeOut());
    EXPECT_EQ(toHostFont(q), f);
    // A size Qt cannot show is bounded for drawing.
    EXPECT_DOUBLE_EQ(toQFont(host::Font{"X", 0, false, false, false, false}).pointSizeF(), 1.0);
}

TEST(Convert, Variants) {
    using host::VarType;
    auto convert = [](const QVariant& v) {
        // The result holds either a value or an error status. EXPECT_TRUE does not stop the test,
        // so this helper is only for values that convert; the rectangle below calls toHostVariant
        // directly to read its status.
        auto r = toHostVariant(v);
        EXPECT_TRUE(r.ok());
        return *r;
    };
    EXPECT_EQ(convert(QVariant()).type(), VarType::Empty);
    EXPECT_EQ(convert(5), host::Variant::integer(5));
    // The lowest 16-bit value still fits an integer; 40000 is above 32767 and needs a long.
    EXPECT_EQ(convert(-32768), host::Variant::integer(-32768));
    EXPECT_EQ(convert(40000), host::Variant::long32(40000));
    // An unsigned value above the signed 32-bit range keeps its bits, so it becomes a negative
    // long. System colours have this form.
    EXPECT_EQ(convert(0x80000012u), host::Variant::long32(static_cast<int32_t>(0x80000012u)));
    EXPECT_EQ(convert(true), host::Variant::boolean(true));
    EXPECT_EQ(convert(2.5), host::Variant::dbl(2.5));
    EXPECT_EQ(convert(QString("a;b;")), host::Variant::string("a;b;"));
    // A colour travels as its number, with red in the low byte, as toOleColor gives it.
    EXPECT_EQ(convert(QColor(0x99, 0x66, 0x33)), host::Variant::long32(0x00336699));
    EXPECT_EQ(toHostVariant(QVariant(QRect(1, 2, 3, 4))).status(), host::Err::TypeMismatch);

    EXPECT_EQ(toQVariant(host::Variant::integer(7)), QVariant(7));
    // True is stored here as -1, all bits set, and must come back as a Qt bool rather than a
    // number.
    EXPECT_EQ(toQVariant(host::Variant::booleanBits(-1)), QVariant(true));
    EXPECT_EQ(toQVariant(host::Variant::string("x")), QVariant(QString("x")));
    // An empty variant and an invalid QVariant stand for each other, as the first check of this
    // test shows in the other direction.
    EXPECT_FALSE(toQVariant(host::Variant()).isValid());
}

} // namespace
} // namespace quorvel::qt
