#include "qtgui/qt_convert.h"

#include <QAccessible>
#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <utility>

#include "host/keys.h"

namespace quorvel::qt {

QRectF twipsToPx(const host::RectF& r, double dpiX, double dpiY) {
    return {twipsToPx(r.left, dpiX), twipsToPx(r.top, dpiY), twipsToPx(r.width, dpiX),
            twipsToPx(r.height, dpiY)};
}

// ---- colours --------------------------------------------------------------------------------

QColor systemColor(uint32_t index, const QPalette& palette) {
    // The inverse of the way Qt reads the platform's system colours into a palette: the window
    // background is Base, the button face is Button, and so on.
    using P = QPalette;
    switch (index) {
    case 0: // scroll bar
        return palette.color(P::Midlight);
    case 1: // desktop
        return palette.color(P::Dark);
    case 2:  // active caption
    case 27: // its gradient
    case 29: // highlighted menu item
        return palette.color(P::Active, P::Highlight);
    case 3: // inactive caption
    case 28:
        return palette.color(P::Inactive, P::Highlight);
    case 4:  // menu
    case 30: // menu bar
        return palette.color(P::Window);
    case 5: // window background
        return palette.color(P::Base);
    case 6:  // window frame
    case 21: // three-dimensional dark shadow
        return palette.color(P::Shadow);
    case 7: // menu text
    case 8: // window text
        return palette.color(P::WindowText);
    case 9:  // caption text
    case 14: // highlighted text
        return palette.color(P::HighlightedText);
    case 10: // active border
    case 11: // inactive border
    case 12: // application workspace
        return palette.color(P::Mid);
    case 13:
        return palette.color(P::Highlight);
    case 15: // button face
        return palette.color(P::Button);
    case 16: // button shadow
        return palette.color(P::Dark);
    case 17: // grey (disabled) text
        return palette.color(P::Disabled, P::Text);
    case 18:
        return palette.color(P::ButtonText);
    case 19: // inactive caption text
        return palette.color(P::Inactive, P::HighlightedText);
    case 20: // button highlight
        return palette.color(P::Light);
    case 22: // three-dimensional light
        return palette.color(P::Midlight);
    case 23:
        return palette.color(P::ToolTipText);
    case 24:
        return palette.color(P::ToolTipBase);
    case 26: // hot-tracked item
        return palette.color(P::Link);
    default:
        return Qt::black;
    }
}

QColor toQColor(host::OleColor c, const QPalette& palette) {
    if (host::isSystemColor(c)) return systemColor(host::systemColorIndex(c), palette);
    return QColor(host::red(c), host::green(c), host::blue(c));
}

host::OleColor toOleColor(const QColor& c) {
    const QColor rgb = c.toRgb();
    return host::rgb(static_cast<uint8_t>(rgb.red()), static_cast<uint8_t>(rgb.green()),
                     static_cast<uint8_t>(rgb.blue()));
}

host::OleColor ambientOleColor(const QColor& c, const QPalette& palette, bool foreground) {
    using host::SysColor;
    const std::array<SysColor, 2> candidates =
        foreground ? std::array{SysColor::ButtonText, SysColor::WindowText}
                   : std::array{SysColor::ButtonFace, SysColor::Window};
    for (SysColor s : candidates) {
        const host::OleColor ole = host::systemColor(s);
        if (systemColor(host::systemColorIndex(ole), palette).rgb() == c.rgb()) return ole;
    }
    return toOleColor(c);
}

// ---- fonts ----------------------------------------------------------------------------------

QFont toQFont(const host::Font& f) {
    QFont q;
    q.setFamily(QString::fromStdString(f.name));
    // A font object may carry any size; Qt needs a positive one and chokes on giant ones.
    q.setPointSizeF(std::clamp(f.size, 1.0, 1000.0));
    // Every attribute is set, so nothing is inherited from the parent widget's font.
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    q.setStrikeOut(f.strikethrough);
    // Classic font names such as "MS Sans Serif" are rarely installed: fall back to a sans face.
    q.setStyleHint(QFont::SansSerif);
    return q;
}

host::Font toHostFont(const QFont& q) {
    host::Font f;
    f.name = q.family().toStdString();
    f.size = q.pointSizeF() > 0 ? q.pointSizeF() : q.pixelSize() * 72.0 / 96.0;
    f.bold = q.bold();
    f.italic = q.italic();
    f.underline = q.underline();
    f.strikethrough = q.strikeOut();
    return f;
}

// ---- input ----------------------------------------------------------------------------------

int16_t buttonMask(Qt::MouseButtons buttons) {
    int16_t mask = 0;
    if (buttons & Qt::LeftButton) mask |= 1;
    if (buttons & Qt::RightButton) mask |= 2;
    if (buttons & Qt::MiddleButton) mask |= 4;
    return mask;
}

int16_t shiftMask(Qt::KeyboardModifiers modifiers) {
    int16_t mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= 1;
    if (modifiers & Qt::ControlModifier) mask |= 2;
    if (modifiers & Qt::AltModifier) mask |= 4;
    return mask;
}

Qt::MouseButtons mouseButtons(int16_t mask) {
    Qt::MouseButtons b;
    if (mask & 1) b |= Qt::LeftButton;
    if (mask & 2) b |= Qt::RightButton;
    if (mask & 4) b |= Qt::MiddleButton;
    return b;
}

Qt::KeyboardModifiers keyboardModifiers(int16_t mask) {
    Qt::KeyboardModifiers m;
    if (mask & 1) m |= Qt::ShiftModifier;
    if (mask & 2) m |= Qt::ControlModifier;
    if (mask & 4) m |= Qt::AltModifier;
    return m;
}

Qt::MouseButton mouseButton(int16_t button) {
    switch (button) {
    case host::kLeftButton:
        return Qt::LeftButton;
    case host::kRightButton:
        return Qt::RightButton;
    case host::kMiddleButton:
        return Qt::MiddleButton;
    default:
        return Qt::NoButton;
    }
}

namespace {

int16_t keypadKey(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<int16_t>(96 + key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Asterisk:
        return 106;
    case Qt::Key_Plus:
        return 107;
    case Qt::Key_Minus:
        return 109;
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return 110;
    case Qt::Key_Slash:
        return 111;
    default:
        return -1; // not a keypad-only key: the key's ordinary code
    }
}

// Keys whose code does not follow from the key's character, with their virtual-key codes.
constexpr std::array<std::pair<int, int16_t>, 83> kKeys{{
    {Qt::Key_Cancel, 3},
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Select, 41},
    {Qt::Key_Printer, 42},
    {Qt::Key_Execute, 43},
    {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},
    // Shifted digits of the common layout report the digit key.
    {Qt::Key_ParenRight, 48},
    {Qt::Key_Exclam, 49},
    {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51},
    {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53},
    {Qt::Key_AsciiCircum, 54},
    {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56},
    {Qt::Key_ParenLeft, 57},
    {Qt::Key_Meta, 91},
    {Qt::Key_Super_L, 91},
    {Qt::Key_Super_R, 92},
    {Qt::Key_Menu, 93},
    {Qt::Key_Sleep, 95},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    {Qt::Key_Back, 166},
    {Qt::Key_Forward, 167},
    {Qt::Key_Refresh, 168},
    {Qt::Key_Stop, 169},
    {Qt::Key_Search, 170},
    {Qt::Key_Favorites, 171},
    {Qt::Key_HomePage, 172},
    {Qt::Key_VolumeMute, 173},
    {Qt::Key_VolumeDown, 174},
    {Qt::Key_VolumeUp, 175},
    {Qt::Key_MediaNext, 176},
    {Qt::Key_MediaPrevious, 177},
    {Qt::Key_MediaStop, 178},
    {Qt::Key_MediaPlay, 179},
    {Qt::Key_MediaTogglePlayPause, 179},
    {Qt::Key_LaunchMail, 180},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},
    {Qt::Key_Less, 188},
    {Qt::Key_Minus, 189},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},
    {Qt::Key_Greater, 190},
    {Qt::Key_Slash, 191},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
}};

} // namespace

int16_t virtualKey(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        if (int16_t code = keypadKey(key); code >= 0) return code;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<int16_t>(key); // the codes are the upper-case letters and the digits
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<int16_t>(112 + key - Qt::Key_F1);
    if (key == Qt::Key_Apostrophe || key == Qt::Key_QuoteDbl) return 222;
    for (const auto& [qtKey, code] : kKeys)
        if (qtKey == key) return code;
    return 0;
}

Qt::Key qtKey(int16_t code) {
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return Qt::Key(code);
    if (code >= 112 && code <= 135) return Qt::Key(Qt::Key_F1 + (code - 112));
    if (code >= 96 && code <= 105) return Qt::Key(Qt::Key_0 + (code - 96));
    switch (code) {
    case 106:
        return Qt::Key_Asterisk;
    case 107:
        return Qt::Key_Plus;
    case 109:
        return Qt::Key_Minus;
    case 110:
        return Qt::Key_Period;
    case 111:
        return Qt::Key_Slash;
    case 222:
        return Qt::Key_Apostrophe;
    default:
        break;
    }
    // The first key the table gives the code: the unshifted one.
    for (const auto& [key, c] : kKeys)
        if (c == code && key != Qt::Key_Backtab && key != Qt::Key_Enter) return Qt::Key(key);
    return Qt::Key_unknown;
}

int16_t virtualKey(const QKeyEvent& e) {
    return virtualKey(e.key(), e.modifiers());
}

int keyAscii(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        // Ctrl+Backspace types DEL, as on the platform whose key codes the control speaks.
        return e.modifiers() & Qt::ControlModifier ? 127 : 8;
    case Qt::Key_Delete:
        return -1; // deletes, types nothing
    case Qt::Key_Tab:
        if (e.modifiers() & Qt::ControlModifier) return -1;
        break;
    default:
        break;
    }
    // Alt with a letter is a menu accelerator, not typing (AltGr reports Ctrl and Alt).
    const Qt::KeyboardModifiers m = e.modifiers();
    if ((m & Qt::AltModifier) && !(m & Qt::ControlModifier)) return -1;
    const QString text = e.text();
    if (text.isEmpty()) return -1;
    const char16_t ch = text.at(0).unicode();
    if (ch == 127) return -1;
    // The character in the Latin-1 range that the 8-bit KeyAscii can carry; others read as '?'.
    return ch <= 0xFF ? int{ch} : int{'?'};
}

keys::KeyEvent keyEvent(const QKeyEvent& e) {
    keys::KeyEvent k;
    k.code = virtualKey(e);
    k.shift = shiftMask(e.modifiers());
    k.meta = e.modifiers().testFlag(Qt::MetaModifier);
    k.ascii = keyAscii(e);
    k.autoRepeat = e.isAutoRepeat();
    return k;
}

QString accessibleAction(readable::Action a) {
    switch (a) {
    case readable::Action::Toggle:
        return QAccessibleActionInterface::toggleAction();
    case readable::Action::Press:
        return QAccessibleActionInterface::pressAction();
    case readable::Action::SetFocus:
        return QAccessibleActionInterface::setFocusAction();
    }
    return {};
}

// ---- the inverses: the key that gives a code or types a character ----------------------------

namespace {

// Every Qt key that has a virtual-key code, by code: the plain key first, the keypad's after.
const std::map<int16_t, std::pair<int, Qt::KeyboardModifiers>>& keysByCode() {
    static const auto table = [] {
        std::map<int16_t, std::pair<int, Qt::KeyboardModifiers>> t;
        auto add = [&](int key, Qt::KeyboardModifiers m) {
            const int16_t code = virtualKey(key, m);
            if (code != 0) t.try_emplace(code, key, m);
        };
        for (int k = 0x20; k <= 0xFF; ++k)
            add(k, Qt::NoModifier);
        for (int k = Qt::Key_Escape; k <= Qt::Key_Escape + 0x200; ++k)
            add(k, Qt::NoModifier);
        for (int k : {0x01010000, 0x01020000, 0x01100000}) // media and launch key ranges
            for (int i = 0; i < 0x200; ++i)
                add(k + i, Qt::NoModifier);
        for (int k = 0x20; k <= 0x7F; ++k)
            add(k, Qt::KeypadModifier);
        return t;
    }();
    return table;
}

// The text a key types with these modifiers, as a keyboard reports it.
QString textOf(int key, Qt::KeyboardModifiers m) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        if (m & Qt::ControlModifier) return QString(QChar(key - Qt::Key_A + 1));
        return QString(QChar(m & Qt::ShiftModifier ? key : key - Qt::Key_A + 'a'));
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
        return QString(QChar(27));
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    default:
        break;
    }
    if (key >= 0x20 && key <= 0x7E && !(m & Qt::ControlModifier)) return QString(QChar(key));
    return {};
}

} // namespace

QtKey keyForCode(int16_t code, int16_t shift) {
    const auto& table = keysByCode();
    auto it = table.find(code);
    if (it == table.end()) return {};
    const Qt::KeyboardModifiers m = it->second.second | keyboardModifiers(shift);
    return {it->second.first, m, textOf(it->second.first, m)};
}

QtKey keyForCharacter(int16_t ascii) {
    const int ch = static_cast<uint16_t>(ascii);
    switch (ch) {
    case 8:
        return {Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8))};
    case 9:
        return {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")};
    case 13:
        return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    case 27:
        return {Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))};
    case 127:
        return {Qt::Key_Backspace, Qt::ControlModifier, QString(QChar(127))};
    default:
        break;
    }
    if (ch >= 'a' && ch <= 'z') return {Qt::Key_A + (ch - 'a'), Qt::NoModifier, QString(QChar(ch))};
    if (ch >= 'A' && ch <= 'Z') return {ch, Qt::ShiftModifier, QString(QChar(ch))};
    if (ch >= 1 && ch <= 26) // Ctrl with a letter
        return {Qt::Key_A + (ch - 1), Qt::ControlModifier, QString(QChar(ch))};
    // Any other character: the key Qt names by it (its upper-case form), typing it.
    const QChar c(static_cast<char16_t>(ch));
    return {static_cast<int>(c.toUpper().unicode()), Qt::NoModifier, QString(c)};
}

// ---- variants -------------------------------------------------------------------------------

QVariant toQVariant(const host::Variant& v) {
    using host::VarType;
    switch (v.type()) {
    case VarType::Empty:
        return {};
    case VarType::Integer:
        return int{v.rawInteger()};
    case VarType::Long:
        return int{v.rawLong()};
    case VarType::Single:
        return v.rawSingle();
    case VarType::Double:
        return v.rawDouble();
    case VarType::String:
        return QString::fromStdString(v.rawString());
    case VarType::Boolean:
        return v.rawBoolean() != 0;
    case VarType::Font:
        return toQFont(v.rawFont());
    }
    return {};
}

namespace {
host::Variant fromSigned(long long n) {
    if (n >= std::numeric_limits<int16_t>::min() && n <= std::numeric_limits<int16_t>::max())
        return host::Variant::integer(static_cast<int16_t>(n));
    if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
        return host::Variant::long32(static_cast<int32_t>(n));
    return host::Variant::dbl(static_cast<double>(n)); // converting it will overflow
}
} // namespace

host::Result<host::Variant> toHostVariant(const QVariant& v) {
    if (!v.isValid()) return host::Variant();
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        return host::Variant::boolean(v.toBool());
    case QMetaType::Int: // the setters' own type, read without a conversion
        return fromSigned(*static_cast<const int*>(v.constData()));
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return fromSigned(v.toLongLong());
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const unsigned long long n = v.toULongLong();
        if (n <= 0x7FFF) return host::Variant::integer(static_cast<int16_t>(n));
        // An OLE_COLOR in an unsigned: its 32 bits as a Long.
        if (n <= 0xFFFFFFFFull) return host::Variant::long32(static_cast<int32_t>(n));
        return host::Variant::dbl(static_cast<double>(n));
    }
    case QMetaType::Float:
        return host::Variant::single(v.toFloat());
    case QMetaType::Double:
        return host::Variant::dbl(v.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return host::Variant::string(v.toString().toStdString());
    case QMetaType::QFont:
        return host::Variant::font(toHostFont(v.value<QFont>()));
    case QMetaType::QColor:
        return host::Variant::long32(static_cast<int32_t>(toOleColor(v.value<QColor>())));
    default:
        return host::Err::TypeMismatch;
    }
}

} // namespace quorvel::qt
