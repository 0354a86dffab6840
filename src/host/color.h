// OLE_COLOR: an RGB value (0x00BBGGRR) or, with the top bit set, a system colour index.
#pragma once

#include <cstdint>

namespace quorvel::host {

using OleColor = uint32_t;

constexpr OleColor kSystemColorFlag = 0x80000000u;

// The system colour indices the control and its containers use.
enum class SysColor : uint32_t {
    ScrollBar = 0,
    Desktop = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    Window = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    ButtonFace = 15,
    ButtonShadow = 16,
    GrayText = 17,
    ButtonText = 18,
    ButtonHighlight = 20,
    ButtonDarkShadow = 21,
    ButtonLight = 22,
    InfoText = 23,
    InfoBackground = 24,
};

constexpr OleColor systemColor(SysColor c) {
    return kSystemColorFlag | static_cast<uint32_t>(c);
}
constexpr bool isSystemColor(OleColor c) {
    return (c & kSystemColorFlag) != 0;
}
constexpr uint32_t systemColorIndex(OleColor c) {
    return c & 0xFFu;
}
constexpr OleColor rgb(uint8_t r, uint8_t g, uint8_t b) {
    return OleColor{r} | (OleColor{g} << 8) | (OleColor{b} << 16);
}
constexpr uint8_t red(OleColor c) {
    return c & 0xFFu;
}
constexpr uint8_t green(OleColor c) {
    return (c >> 8) & 0xFFu;
}
constexpr uint8_t blue(OleColor c) {
    return (c >> 16) & 0xFFu;
}

} // namespace quorvel::host
