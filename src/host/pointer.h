// The pointer router: what lies under a point of a control's scene, and which of the control's
// handlers a press, a move, a release or a double click reaches. Points are in twips from the
// control's top-left corner; a backend converts its events into these calls and nothing more.
//
// What lies under the pointer decides, top-down: a caption or glyph takes the click (on
// release, over the item it was pressed on), a disabled glyph and the frame take nothing, and
// the surface outside the frame gets MouseDown, MouseMove, MouseUp, Click and DblClick. While a
// button pressed on the surface is held, the surface keeps the mouse. A double click is
// MouseDown, MouseUp, Click, then DblClick and MouseUp: the second press clicks nothing.
#pragma once

#include "quorvel/core_export.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "host/keys.h"
#include "host/scene.h"
#include "host/scene_index.h"
#include "host/usercontrol.h"

namespace quorvel::host {

// A point in twips.
struct QUORVEL_CORE_EXPORT PointT {
    double x = 0, y = 0;
};

// What lies under a point.
struct QUORVEL_CORE_EXPORT Hit {
    enum Kind {
        Outside,  // not on the control
        Item,     // a caption or an unselected or selected glyph: item `index`
        Absorbed, // a disabled glyph: handles no click, hides what lies below
        Frame,    // the frame around the items: handles nothing
        Surface,  // the control's own surface outside the frame
    };
    Kind kind = Outside;
    int index = -1;
};

// One control array of item children, and what a hit on one of its members is.
struct QUORVEL_CORE_EXPORT ItemLayer {
    template <class T> static ItemLayer of(const ControlArray<T>& a, Hit::Kind kind) {
        return {
            &a, kind,
            [](const void* p, int i) -> const Child* {
                const auto& arr = *static_cast<const ControlArray<T>*>(p);
                return arr.exists(i) ? &arr[i] : nullptr;
            },
            [](const void* p) { return static_cast<const ControlArray<T>*>(p)->UBoundPlusOne(); },
            [](const void* p, std::span<SceneIndex::Extent> extents) {
                const auto& arr = *static_cast<const ControlArray<T>*>(p);
                const int n = std::min(arr.UBoundPlusOne(), static_cast<int>(extents.size()));
                for (int i = 0; i < n; ++i)
                    if (arr.exists(i)) unite(extents[static_cast<size_t>(i)], arr[i].bounds());
            }};
    }
    const void* array;
    Hit::Kind kind;
    const Child* (*member)(const void*, int); // nullptr where no member is loaded
    int (*size)(const void*);
    // Adds each loaded member's bounds to the extent of its item.
    void (*uniteAll)(const void*, std::span<SceneIndex::Extent>);

    static void unite(SceneIndex::Extent& e, const RectF& b) {
        const float right = b.left + b.width, bottom = b.top + b.height;
        if (!e.any) {
            e = {b.left, b.top, right, bottom, true};
            return;
        }
        e.left = std::min(e.left, b.left);
        e.top = std::min(e.top, b.top);
        e.right = std::max(e.right, right);
        e.bottom = std::max(e.bottom, bottom);
    }
};

// The children the router finds: the frame, and the item layers with the top one first (of
// one item; a later item lies above an earlier one).
struct QUORVEL_CORE_EXPORT PointerScene {
    const Child* frame = nullptr;
    std::array<ItemLayer, 4> layers;
};

// Where the router finds a child and the control: by default the twips themselves, half-open
// (left <= x < right); a backend that paints on a pixel grid tests the areas it paints, so that
// what is hit is what is seen.
class QUORVEL_CORE_EXPORT PointerGeometry {
public:
    virtual ~PointerGeometry() = default;
    // Whether the point lies on the control at all.
    virtual bool inside(const UserControl& uc, PointT p) const {
        return p.x >= 0 && p.y >= 0 && p.x < uc.Width() && p.y < uc.Height();
    }
    // Whether the point hits a child with these bounds.
    virtual bool hits(const RectF& b, PointT p) const {
        return p.x >= b.left && p.x < double(b.left) + b.width && p.y >= b.top &&
               p.y < double(b.top) + b.height;
    }
    // How far a hit area may reach outside its bounds, twips (the index is asked that much
    // wider).
    virtual double slack() const { return 0; }
};

// The handlers the router calls; a backend runs each (and reports its failure) as it does for
// its other events.
class QUORVEL_CORE_EXPORT PointerHandlers {
public:
    virtual ~PointerHandlers() = default;
    virtual void ItemClick(int index) = 0;
    virtual void MouseDown(int16_t button, int16_t shift, float x, float y) = 0;
    virtual void MouseMove(int16_t buttons, int16_t shift, float x, float y) = 0;
    virtual void MouseUp(int16_t button, int16_t shift, float x, float y) = 0;
    virtual void Click() = 0;
    virtual void DblClick() = 0;
};

class QUORVEL_CORE_EXPORT PointerRouter {
public:
    PointerRouter(const UserControl& uc, PointerScene scene) : uc_(&uc), scene_(scene) {}

    void setGeometry(const PointerGeometry* g) { geometry_ = g != nullptr ? g : &twips_; }

    Hit hitTest(PointT p) const;

    // `button` is the button that went down or up; `buttons` those held after the event;
    // `shift` the Shift/Ctrl/Alt mask.
    void press(PointerHandlers& h, PointT p, int16_t button, int16_t shift);
    // The second press of a double click, as a platform reports it.
    void doubleClick(PointerHandlers& h, PointT p, int16_t button, int16_t shift);
    // Returns what lies under the point; Outside while the surface holds the pointer.
    Hit move(PointerHandlers& h, PointT p, int16_t buttons, int16_t shift);
    void release(PointerHandlers& h, PointT p, int16_t button, int16_t buttons, int16_t shift);
    // The pointer is lost (focus gone, control disabled): no release will come.
    void cancel() { press_ = Press::None; }

    // Whether the surface holds the pointer (a button pressed on it is held).
    bool captured() const { return press_ == Press::Surface; }
    // The item that shows pressed: pressed with the left button, the pointer over it; or -1.
    int shownPressed() const { return press_ == Press::Item && pressOver_ ? pressIndex_ : -1; }

    // ---- the item index ------------------------------------------------------------------
    // The items that may lie in the areas, ascending: a superset the caller checks.
    void itemsIn(std::span<const RectF> areas, std::vector<int>& out) const;
    const SceneIndex& index() const;
    // A notified change of a child (a scene observer forwards it): a child that moved or
    // appeared makes the index stale; one that changed in place keeps it.
    void childChanged(const Child& child, const RectF& before, const RectF& after);
    // A run of changes told at once: as many changes one by one.
    void childrenChanged(const ChangeRun& run);
    // Whether the index holds the scene as it is (no change since it was made but those
    // notified that moved nothing).
    bool indexCurrent() const { return !indexStale_ && indexRevision_ == uc_->scene().revision; }
    // Where items first .. last were when the run began: from the index when it held the scene
    // as it was then (nowhere for items loaded since, which were hidden), else anywhere in the
    // control. Asked before childrenChanged.
    RectF itemsBefore(const ChangeRun& run, int first, int last) const;
    // Where items first .. last are now, from the index (made again if need be, as the next
    // paint or hit would make it); anywhere in the control where it holds no table.
    RectF itemsNow(int first, int last) const;

private:
    enum class Press { None, Item, Surface };

    const UserControl* uc_;
    PointerScene scene_;
    PointerGeometry twips_;
    const PointerGeometry* geometry_ = &twips_;

    // The press that a release completes.
    Press press_ = Press::None;
    int pressIndex_ = -1;
    // The second press of a double click: its release clicks nothing.
    bool secondClick_ = false;
    // Whether the pointer is over the pressed item.
    bool pressOver_ = false;

    // Every notified change bumps the scene's revision by one just before it is told; any
    // other step of the revision is an unnotified change (a member loaded, say), which may have
    // added an item anywhere.
    mutable SceneIndex index_;
    mutable bool indexStale_ = true;
    mutable uint64_t indexRevision_ = 0;
};

} // namespace quorvel::host
