// The codes the control's key and mouse events carry: virtual-key codes, the Shift/Ctrl/Alt
// mask and the mouse buttons. A backend maps its own keys and buttons onto these.
#pragma once

#include <cstdint>

namespace quorvel::host {

// Virtual-key codes. Letters and digits are their upper-case characters ('A' 65, '0' 48).
namespace vk {
inline constexpr int16_t kBack = 8;
inline constexpr int16_t kTab = 9;
inline constexpr int16_t kEnter = 13;
inline constexpr int16_t kShift = 16;
inline constexpr int16_t kControl = 17;
inline constexpr int16_t kAlt = 18;
inline constexpr int16_t kEscape = 27;
inline constexpr int16_t kSpace = 32;
inline constexpr int16_t kPageUp = 33;
inline constexpr int16_t kPageDown = 34;
inline constexpr int16_t kEnd = 35;
inline constexpr int16_t kHome = 36;
inline constexpr int16_t kLeft = 37;
inline constexpr int16_t kUp = 38;
inline constexpr int16_t kRight = 39;
inline constexpr int16_t kDown = 40;
inline constexpr int16_t kInsert = 45;
inline constexpr int16_t kDelete = 46;
inline constexpr int16_t kNumpad0 = 96; // to 105 for 9
inline constexpr int16_t kMultiply = 106;
inline constexpr int16_t kAdd = 107;
inline constexpr int16_t kSubtract = 109;
inline constexpr int16_t kDecimal = 110;
inline constexpr int16_t kDivide = 111;
inline constexpr int16_t kF1 = 112; // to 135 for F24
inline constexpr int16_t kF2 = 113;
inline constexpr int16_t kF24 = 135;
} // namespace vk

// The Shift argument of the key and mouse events.
inline constexpr int16_t kShiftMask = 1;
inline constexpr int16_t kCtrlMask = 2;
inline constexpr int16_t kAltMask = 4;

// Mouse buttons as the Button argument numbers them; a mask of those held for MouseMove.
inline constexpr int16_t kLeftButton = 1;
inline constexpr int16_t kRightButton = 2;
inline constexpr int16_t kMiddleButton = 4;

} // namespace quorvel::host
