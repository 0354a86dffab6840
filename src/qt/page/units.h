// Twips, fonts and keys for the page and dialog widgets.
#pragma once

#include <cstdint>

#include <QFont>
#include <QRect>

#include "host/font.h"
#include "host/form_controls.h"

class QKeyEvent;

namespace quorvel::qt::page {

// 1440 twips to the inch at 96 logical dots per inch; Qt scales for high-dpi screens.
inline constexpr double kTwipsPerPixel = 15.0;

int toPixels(float twips);
QRect toPixels(const host::ui::Bounds& b);
float toTwips(int pixels);

// The nearest font here: the classic dialog face maps to the desktop's sans-serif face.
QFont toQFont(const host::Font& f);

// The virtual-key code of a key event (0 for keys that have none) and the Shift argument
// (1 Shift, 2 Ctrl, 4 Alt).
int16_t virtualKey(const QKeyEvent& e);
int16_t shiftState(Qt::KeyboardModifiers m);

} // namespace quorvel::qt::page
