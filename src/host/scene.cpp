/*
 * Follows the parent chain for a child's place in the control and for its effective visibility,
 * and resets a change run for the next loop.
 */
#include "host/scene.h"

namespace quorvel::host {

RectF Child::bounds() const {
    RectF r{left_, top_, width_, height_};
    for (const Child* p = parent_; p != nullptr; p = p->parent_) {
        r.left += p->left_;
        r.top += p->top_;
    }
    return r;
}

bool Child::shown() const {
    for (const Child* c = this; c != nullptr; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

void ChangeRun::begin(uint64_t revision, bool moved) {
    items_.clear();
    // Both vectors keep their reserved room for the next run.
    extents_.clear();
    moved_ = moved;
    count_ = 0;
    startRevision_ = revision;
    restFirst_ = restLast_ = -1;
}

} // namespace quorvel::host
