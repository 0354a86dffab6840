#include "qt/page/units.h"

#include <cmath>

#include <QKeyEvent>

#include "host/bag.h"

namespace quorvel::qt::page {

int toPixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QRect toPixels(const host::ui::Bounds& b) {
    // Edges rounded separately, so that neighbours that touch in twips touch in pixels.
    const int left = toPixels(b.left), top = toPixels(b.top);
    return {left, top, toPixels(b.left + b.width) - left, toPixels(b.top + b.height) - top};
}

float toTwips(int pixels) {
    return static_cast<float>(pixels * kTwipsPerPixel);
}

QFont toQFont(const host::Font& f) {
    QFont font;
    if (!host::equalsIgnoreCase(f.name, "MS Sans Serif") &&
        !host::equalsIgnoreCase(f.name, "MS Shell Dlg"))
        font.setFamily(QString::fromStdString(f.name));
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikethrough);
    return font;
}

int16_t virtualKey(const QKeyEvent& e) {
    const int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<int16_t>('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        if (e.modifiers() & Qt::KeypadModifier) return static_cast<int16_t>(0x60 + (k - Qt::Key_0));
        return static_cast<int16_t>('0' + (k - Qt::Key_0));
    }
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<int16_t>(0x70 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Asterisk:
        return 0x6A;
    case Qt::Key_Plus:
        return 0x6B;
    case Qt::Key_Minus:
        return 0xBD;
    case Qt::Key_Period:
        return 0xBE;
    case Qt::Key_Comma:
        return 0xBC;
    case Qt::Key_Semicolon:
        return 0xBA;
    case Qt::Key_Slash:
        return 0xBF;
    default:
        return 0;
    }
}

int16_t shiftState(Qt::KeyboardModifiers m) {
    int16_t s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

} // namespace quorvel::qt::page
