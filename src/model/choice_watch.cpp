/*
 * Compares the control's choice and focus mark with those last seen, so each look yields a change
 * once; start() sets what the first look compares with.
 */
#include "model/choice_watch.h"

#include <utility>

#include "model/quorvel.h"

namespace quorvel {

namespace {
int valueOf(const Quorvel& q) {
    // A Value that cannot be read counts as no choice.
    const Result<int16_t> v = q.Value();
    return v.ok() ? *v : 0;
}
int focusOf(const Quorvel& q, bool focused) {
    return focused ? q.FocusItem() : -1;
}
} // namespace

void ChoiceWatch::start(const Quorvel& q, bool focused) {
    value_ = valueOf(q);
    focus_ = focusOf(q, focused);
}

std::optional<ChoiceWatch::Change> ChoiceWatch::valueChanged(const Quorvel& q) {
    const int now = valueOf(q);
    if (now == value_) return std::nullopt;
    // The exchange returns the old value and stores the new one in one step.
    return Change{std::exchange(value_, now), now, user_};
}

std::optional<int> ChoiceWatch::focusMoved(const Quorvel& q, bool focused) {
    const int now = focusOf(q, focused);
    if (now == focus_) return std::nullopt;
    focus_ = now;
    return now;
}

} // namespace quorvel
