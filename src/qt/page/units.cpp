#include "qt/page/units.h"

#include <cmath>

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

} // namespace quorvel::qt::page
