/*
 * Hands the container's font and colours on to the control for as long as each is followed. The
 * value last taken is the baseline: follow() sets a member only when the ambient value differs
 * from it, and the change handlers compare the control with it. start() fills the baselines, so it
 * comes before the first follow().
 */
#include "model/ambient_follow.h"

#include "model/quorvel.h"

namespace quorvel {

void AmbientFollow::start(const Quorvel& q, const host::Font& fallbackFont) {
    const auto f = q.FontValue();
    font_ = f.ok() ? *f : fallbackFont;
    fore_ = q.ForeColor().value();
    back_ = q.BackColor().value();
}

void AmbientFollow::follow(Quorvel& q, const Ambient& ambient, const Report& report) {
    following_ = true;
    if (fontFollows_) {
        const host::Font f = ambient.font();
        if (!host::sameValue(f, font_)) {
            // Stored before the set, so a value that fails is not tried again until the ambient
            // one changes.
            font_ = f;
            report(q.SetFont(f).code(), "Font");
        }
    }
    if (foreFollows_) {
        const host::OleColor c = ambient.fore();
        if (c != fore_) {
            fore_ = c;
            report(q.SetForeColor(c).code(), "ForeColor");
        }
    }
    if (backFollows_) {
        const host::OleColor c = ambient.back();
        if (c != back_) {
            back_ = c;
            report(q.SetBackColor(c).code(), "BackColor");
        }
    }
    following_ = false;
}

void AmbientFollow::fontChanged(const Quorvel& q) {
    if (following_ || !fontFollows_) return;
    const auto f = q.FontValue();
    fontFollows_ = f.ok() && host::sameValue(*f, font_);
}

void AmbientFollow::foreChanged(const Quorvel& q) {
    // Once ended, following does not resume, even if the colour returns to the baseline.
    if (!following_) foreFollows_ = foreFollows_ && q.ForeColor().value() == fore_;
}

void AmbientFollow::backChanged(const Quorvel& q) {
    if (!following_) backFollows_ = backFollows_ && q.BackColor().value() == back_;
}

} // namespace quorvel
