/*
 * Turns pointer input into mouse events and item clicks, and finds the items under a point through
 * an index of their extents. A press belongs to the surface or to one item, and later moves and
 * releases follow that choice until no button is held. Change notifications mark the index stale
 * or carry its revision forward, and the next query rebuilds it when needed.
 */
#include "host/pointer.h"

#include <algorithm>

namespace quorvel::host {

Hit PointerRouter::hitTest(PointT p) const {
    if (!geometry_->inside(*uc_, p)) return {};
    auto under = [&](const Child& c) { return c.shown() && geometry_->hits(c.bounds(), p); };
    if (scene_.frame == nullptr || !under(*scene_.frame)) return {Hit::Surface};
    // The items near the point; the last member lies on top.
    const double slack = geometry_->slack();
    // The square reaches the slack to each side: at x 100 with slack 15 it spans 85 to 115. It
    // only narrows the candidates; `under` decides.
    const RectF near{static_cast<float>(p.x - slack), static_cast<float>(p.y - slack),
                     static_cast<float>(2 * slack), static_cast<float>(2 * slack)};
    std::vector<int> candidates;
    itemsIn(std::span(&near, 1), candidates);
    for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
        for (const ItemLayer& l : scene_.layers) {
            const Child* c = l.member(l.array, *it);
            if (c != nullptr && under(*c)) return {l.kind, *it};
        }
    }
    return {Hit::Frame};
}

void PointerRouter::press(PointerHandlers& h, PointT p, int16_t button, int16_t shift) {
    const Hit hit = hitTest(p);
    if (button == 0) return;
    // Another button pressed while the surface holds the mouse goes to the surface too.
    if (press_ == Press::Surface || hit.kind == Hit::Surface) {
        // Only a press that starts the capture clears the flag. A further button during a double
        // click leaves it set, so the release still raises no Click.
        if (press_ != Press::Surface) secondClick_ = false;
        press_ = Press::Surface;
        h.MouseDown(button, shift, static_cast<float>(p.x), static_cast<float>(p.y));
        return;
    }
    if (press_ != Press::None) return;
    if (hit.kind == Hit::Item && button == kLeftButton) {
        press_ = Press::Item;
        pressIndex_ = hit.index;
        pressOver_ = true;
        secondClick_ = false;
    }
}

void PointerRouter::doubleClick(PointerHandlers& h, PointT p, int16_t button, int16_t shift) {
    if (button != kLeftButton) {
        press(h, p, button, shift); // only the left button double-clicks
        return;
    }
    const Hit hit = hitTest(p);
    // Lets the release that ends this press raise MouseUp without a second Click or ItemClick.
    secondClick_ = true;
    if (press_ == Press::None && hit.kind == Hit::Surface) {
        press_ = Press::Surface;
        h.DblClick();
    } else if (press_ == Press::None && hit.kind == Hit::Item) {
        press_ = Press::Item;
        pressIndex_ = hit.index;
    }
}

Hit PointerRouter::move(PointerHandlers& h, PointT p, int16_t buttons, int16_t shift) {
    const bool captured = press_ == Press::Surface;
    const Hit hit = captured ? Hit{} : hitTest(p);
    // A pressed item shows pressed while the pointer is over it, as a radio button does.
    if (press_ == Press::Item) pressOver_ = hit.kind == Hit::Item && hit.index == pressIndex_;
    // A captured surface gets every move, wherever the pointer is; without a capture, only moves
    // over the bare surface with no item pressed are reported.
    if (!captured && (press_ != Press::None || hit.kind != Hit::Surface)) return hit;
    h.MouseMove(buttons, shift, static_cast<float>(p.x), static_cast<float>(p.y));
    return hit;
}

void PointerRouter::release(PointerHandlers& h, PointT p, int16_t button, int16_t buttons,
                            int16_t shift) {
    if (button == 0) return;
    // Copied because the state is reset before the handlers run, so a handler that calls back in
    // finds the press already over. While another button is still held, the state stays.
    const Press press = press_;
    const int index = pressIndex_;
    const bool second = secondClick_;
    if (buttons == 0) {
        press_ = Press::None;
        pressIndex_ = -1;
        pressOver_ = false;
        secondClick_ = false;
    }
    if (press == Press::Surface) {
        h.MouseUp(button, shift, static_cast<float>(p.x), static_cast<float>(p.y));
        // Tested after MouseUp, so the click depends on what lies under the point once that
        // handler has run.
        if (button == kLeftButton && !second && hitTest(p).kind == Hit::Surface) h.Click();
        return;
    }
    if (press == Press::Item && button == kLeftButton && !second) {
        const Hit hit = hitTest(p);
        if (hit.kind == Hit::Item && hit.index == index) h.ItemClick(index);
    }
}

// ---- the item index ---------------------------------------------------------------------------

void PointerRouter::childChanged(const Child& child, const RectF& before, const RectF& after) {
    // The items move with the frame's corner, not with its size.
    const bool moved = child.kind() == Child::Kind::Frame
                           ? before.left != after.left || before.top != after.top
                           : before != after;
    const uint64_t revision = uc_->scene().revision;
    // One change advances the revision by one; any other step means a change went unseen. The
    // stale mark then outlasts the revision update below and only a rebuild clears it.
    if (moved || revision != indexRevision_ + 1) indexStale_ = true;
    indexRevision_ = revision;
}

void PointerRouter::childrenChanged(const ChangeRun& run) {
    if (run.moved() || run.startRevision() != indexRevision_) indexStale_ = true;
    indexRevision_ = uc_->scene().revision;
}

RectF PointerRouter::itemsBefore(const ChangeRun& run, int first, int last) const {
    // Reads `index_` directly, since index() could rebuild it from the items' present places. If
    // it doesn't match the run's start, the whole control area is the answer.
    if (!indexStale_ && indexRevision_ == run.startRevision())
        if (auto e = index_.span(first, last)) return *e;
    return {0, 0, uc_->Width(), uc_->Height()};
}

RectF PointerRouter::itemsNow(int first, int last) const {
    if (auto e = index().span(first, last)) return *e;
    return {0, 0, uc_->Width(), uc_->Height()};
}

const SceneIndex& PointerRouter::index() const {
    const uint64_t revision = uc_->scene().revision;
    // Both tests are needed: the notifications advance the revision even when they leave the index
    // stale.
    if (!indexStale_ && revision == indexRevision_) return index_;
    int count = 0;
    for (const ItemLayer& l : scene_.layers)
        count = std::max(count, l.size(l.array));
    // Sized to the longest layer, so layers of 3 and 5 members give 5 extents.
    std::vector<SceneIndex::Extent> extents(static_cast<size_t>(count));
    // The glyphs, then the caption, as the item's children were made.
    for (auto l = scene_.layers.rbegin(); l != scene_.layers.rend(); ++l)
        l->uniteAll(l->array, extents);
    index_.build(extents);
    indexStale_ = false;
    indexRevision_ = revision;
    return index_;
}

void PointerRouter::itemsIn(std::span<const RectF> areas, std::vector<int>& out) const {
    index().query(areas, out);
}

} // namespace quorvel::host
