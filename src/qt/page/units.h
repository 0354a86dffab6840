// Twips for the page and dialog widgets (fonts and keys: qt/qt_convert.h).
#pragma once

#include <cstdint>

#include <QRect>

#include "host/form_controls.h"
#include "quorvel/qt_export.h"

namespace quorvel::qt::page {

// 1440 twips to the inch at 96 logical dots per inch; Qt scales for high-dpi screens.
inline constexpr double kTwipsPerPixel = 15.0;

QUORVEL_QT_EXPORT int toPixels(float twips);
QUORVEL_QT_EXPORT QRect toPixels(const host::ui::Bounds& b);
QUORVEL_QT_EXPORT float toTwips(int pixels);

} // namespace quorvel::qt::page
