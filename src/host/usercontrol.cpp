#include "host/usercontrol.h"

#include "host/arith.h"

namespace quorvel::host {

Status UserControl::SetWidth(float w) {
    return SetSize(w, height_);
}
Status UserControl::SetHeight(float h) {
    return SetSize(width_, h);
}

Status UserControl::SetSize(float w, float h) {
    if (!validSize(w) || !validSize(h)) return Err::InvalidPropertyValue;
    if (w == width_ && h == height_) return {};
    width_ = w;
    height_ = h;
    if (observer_ != nullptr) observer_->controlSizeChanged();
    return events_->Resize();
}

void UserControl::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    if (observer_ != nullptr) observer_->controlEnabledChanged();
}

} // namespace quorvel::host
