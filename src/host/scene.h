// The retained scene: the windowless child controls of a user control (frame, images, labels)
// as plain objects, and control arrays of them. Every backend shows this one scene.
#pragma once

#include "quorvel/core_export.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/arith.h"
#include "host/color.h"
#include "host/font.h"
#include "host/status.h"

namespace quorvel::host {

struct QUORVEL_CORE_EXPORT RectF {
    float left = 0, top = 0, width = 0, height = 0;
    bool operator==(const RectF&) const = default;
};

class Child;
class ChangeRun;

// Told of every change to a child, so that a backend repaints only what changed.
class QUORVEL_CORE_EXPORT SceneObserver {
public:
    virtual ~SceneObserver() = default;
    // `before` and `after` are the child's extent in the user control's coordinates (twips).
    virtual void childChanged(const Child& child, const RectF& before, const RectF& after) = 0;
    // An observer that takes many changes at once returns where to gather them: the layout's
    // loop over every item then tells it once, through childrenChanged, instead of once per
    // child. nullptr (the default): told child by child.
    virtual ChangeRun* changeRun() { return nullptr; }
    virtual void childrenChanged(const ChangeRun&) {}
};

// The items one loop over every item changed, as a repaint needs them: the first few one by
// one, past those the range from the first to the last of the others. Where they were and are is
// the pointer router's to tell from its index (PointerRouter::itemsBefore, itemsNow); where its
// index does not hold the scene as the loop found it, the observer asks for the kept items'
// extents before and after as well.
class QUORVEL_CORE_EXPORT ChangeRun {
public:
    // An extent without width or height is none.
    struct Extents {
        RectF before, after;
    };
    // Up to `kept` items are kept one by one.
    explicit ChangeRun(size_t kept) : kept_(kept) {
        items_.reserve(kept);
        extents_.reserve(kept);
    }

    // Set by the observer before the loop: the kept items' extents are gathered too.
    void setExtentsWanted(bool on) { extentsWanted_ = on; }
    bool extentsWanted() const { return extentsWanted_; }

    // The items kept one by one, ascending, and with extents wanted theirs (the union of the
    // extents of each item's children that are visible, relative to the user control).
    std::span<const int> kept() const { return items_; }
    std::span<const Extents> keptExtents() const { return extents_; }
    // The first and last of the other items that changed; -1 when none.
    int restFirst() const { return restFirst_; }
    int restLast() const { return restLast_; }
    // How many sets changed a value.
    long count() const { return count_; }
    // Whether an item may have moved or appeared (else only looks changed).
    bool moved() const { return moved_; }
    // The scene's revision before the loop's first change.
    uint64_t startRevision() const { return startRevision_; }

    // ---- for the loop that gathers the changes -----------------------------------------------
    // Before the loop, with the scene's revision and whether items may move or appear.
    void begin(uint64_t revision, bool moved);
    // Whether the next item that changes is kept one by one.
    bool keeping() const { return items_.size() < kept_; }
    [[gnu::always_inline]] void changed(int item) {
        if (keeping()) [[unlikely]] {
            items_.push_back(item);
            return;
        }
        if (restFirst_ < 0) restFirst_ = item;
        restLast_ = item;
    }
    // A kept item's children's extents before and after (empty for a hidden child), relative to
    // their parent, whose corner is at (x, y) in the control's coordinates.
    template <size_t N>
    void changed(int item, const std::array<RectF, N>& before, const std::array<RectF, N>& after,
                 float x, float y) {
        items_.push_back(item);
        extents_.push_back({span(before, x, y), span(after, x, y)});
    }
    // After the loop, with the scene's revision (every set that changed a value counts one).
    void end(uint64_t revision) { count_ = static_cast<long>(revision - startRevision_); }

private:
    // The union of the extents that have width and height, each moved by (x, y) as
    // Child::bounds() moves it.
    template <size_t N> static RectF span(const std::array<RectF, N>& extents, float x, float y) {
        float l = 0, t = 0, r = 0, b = 0;
        bool any = false;
        for (const RectF& c : extents) {
            if (!(c.width > 0 && c.height > 0)) continue;
            const float cl = c.left + x, ct = c.top + y, cr = cl + c.width, cb = ct + c.height;
            l = any ? std::min(l, cl) : cl;
            t = any ? std::min(t, ct) : ct;
            r = any ? std::max(r, cr) : cr;
            b = any ? std::max(b, cb) : cb;
            any = true;
        }
        return any ? RectF{l, t, r - l, b - t} : RectF{};
    }

    size_t kept_;
    bool extentsWanted_ = false;
    std::vector<int> items_;
    std::vector<Extents> extents_;
    bool moved_ = false;
    long count_ = 0;
    uint64_t startRevision_ = 0;
    int restFirst_ = -1, restLast_ = -1;
};

// A check that every child property set passes before anything is stored: a set it refuses
// fails with its status and changes nothing. While one is attached, each set is made and checked
// on its own, in order: the callers take none of the shortcuts that skip or bundle sets.
class QUORVEL_CORE_EXPORT SetCheck {
public:
    virtual ~SetCheck() = default;
    virtual Status childSetting(const Child& child) = 0;
};

// What every child of one user control shares.
struct QUORVEL_CORE_EXPORT Scene {
    SceneObserver* observer = nullptr;
    SetCheck* check = nullptr;
    // Counts the changes to the children: every property set that changed a value, every load
    // and unload. Equal counts mean that no child changed in between.
    uint64_t revision = 0;

    // No observer to tell and no check to pass: a set then only stores (see Hooks).
    bool quiet() const { return observer == nullptr && check == nullptr; }
    // Every set is checked on its own (see SetCheck).
    bool checked() const { return check != nullptr; }
};

// The setters' template argument. Hooks::On, the default, passes the check and tells the
// observer. The others are for a caller that checked the scene once for a run of sets that calls
// out nowhere else: Hooks::Off when Scene::quiet(), Hooks::Notify when only an observer is
// attached. The value stored, the change counted and the observer's calls are the same; a set
// that changes nothing costs a compare.
enum class Hooks : uint8_t { Off, Notify, On };

enum class Picture : uint8_t {
    None,
    GlyphUnselected,
    GlyphSelected,
    GlyphDisabled,
    AboutLogo,
    ArrowNextRed,
    ArrowNextBlue,
    ArrowPrevRed,
    ArrowPrevBlue,
};

// Equality as operator== has it, cheaper for the short texts of captions and font names: two
// overlapping word compares in place of a call.
inline bool sameValue(const std::string& a, const std::string& b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    auto words = [p, q, n]<class W>(W) {
        W p0, p1, q0, q1;
        std::memcpy(&p0, p, sizeof(W));
        std::memcpy(&q0, q, sizeof(W));
        std::memcpy(&p1, p + n - sizeof(W), sizeof(W));
        std::memcpy(&q1, q + n - sizeof(W), sizeof(W));
        return ((p0 ^ q0) | (p1 ^ q1)) == 0;
    };
    if (n > 16) return std::memcmp(p, q, n) == 0;
    if (n >= 8) return words(uint64_t{});
    if (n >= 4) return words(uint32_t{});
    for (size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}
inline bool sameValue(const Font& a, const Font& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.strikethrough == b.strikethrough &&
           sameValue(a.name, b.name);
}
template <class T> bool sameValue(const T& a, const T& b) {
    return a == b;
}

// Passed with a value its caller has already checked (a size with validSize, a font's size
// finite) to a setter that would check it: the set alone.
struct Checked {};
inline constexpr Checked checked{};

// Geometry and state common to every child control. Lengths are twips, relative to the parent.
class QUORVEL_CORE_EXPORT Child {
public:
    enum class Kind : uint8_t { Frame, Image, Label };

    Child(Kind kind, Scene* scene, const Child* parent)
        : scene_(scene), parent_(parent), kind_(kind) {}

    Kind kind() const { return kind_; }
    const Child* parent() const { return parent_; }

    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    bool Visible() const { return visible_; }
    bool Enabled() const { return enabled_; }

    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetLeft(float v) {
        return set<H>(left_, v);
    }
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetTop(float v) {
        return set<H>(top_, v);
    }
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetWidth(float v) {
        return validSize(v) ? set<H>(width_, v) : Status(Err::InvalidPropertyValue);
    }
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetHeight(float v) {
        return validSize(v) ? set<H>(height_, v) : Status(Err::InvalidPropertyValue);
    }
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetWidth(float v, Checked) {
        return set<H>(width_, v);
    }
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetHeight(float v, Checked) {
        return set<H>(height_, v);
    }
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetVisible(bool v) {
        return set<H>(visible_, v);
    }
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetEnabled(bool v) {
        return set<H>(enabled_, v);
    }

    // The extent in the user control's coordinates.
    RectF bounds() const;
    // The extent relative to the parent.
    RectF extent() const { return {left_, top_, width_, height_}; }
    // A member just loaded into a control array starts hidden; nothing was shown, so nothing
    // needs repainting.
    void hideForLoad() {
        visible_ = false;
        ++scene_->revision;
    }
    // Tells the observer that the child disappears (unloaded).
    void notifyRemoved() const {
        ++scene_->revision;
        if (scene_->observer != nullptr && visible_)
            scene_->observer->childChanged(*this, bounds(), {});
    }
    // Whether this child and every parent is visible.
    bool shown() const;

protected:
    // Inlined everywhere: with Hooks::Off a set is a compare and, on a change, a store.
    template <Hooks H, class T> [[gnu::always_inline]] Status set(T& field, const T& v) {
        if constexpr (H == Hooks::On) {
            return setHooked(field, v);
        } else if constexpr (H == Hooks::Notify) {
            if (!sameValue(field, v)) storeAndNotify(field, v);
            return {};
        } else {
            if (!sameValue(field, v)) {
                field = v;
                ++scene_->revision;
            }
            return {};
        }
    }
    template <class T> [[gnu::noinline]] void storeAndNotify(T& field, const T& v) {
        ++scene_->revision;
        RectF before = bounds();
        field = v;
        scene_->observer->childChanged(*this, before, bounds());
    }
    template <class T> Status setHooked(T& field, const T& v) {
        if (scene_->check != nullptr) {
            if (Status s = scene_->check->childSetting(*this); s.failed()) return s;
        }
        if (sameValue(field, v)) return {};
        ++scene_->revision;
        if (scene_->observer == nullptr) {
            field = v;
            return {};
        }
        RectF before = bounds();
        field = v;
        scene_->observer->childChanged(*this, before, bounds());
        return {};
    }

    Scene* scene_;
    const Child* parent_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    Kind kind_;
};

// What the frame and the labels share: a caption in a font and colours, and a border style
// (0 none, 1 single line; anything else is refused).
class QUORVEL_CORE_EXPORT TextChild : public Child {
public:
    const std::string& Caption() const { return caption_; }
    const Font& FontValue() const { return font_; }
    OleColor ForeColor() const { return foreColor_; }
    OleColor BackColor() const { return backColor_; }
    int16_t BorderStyle() const { return borderStyle_; }

    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetCaption(const std::string& v) {
        return set<H>(caption_, v);
    }
    // A font whose size is no finite number is refused (380).
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetFont(const Font& v) {
        return std::isfinite(v.size) ? set<H>(font_, v) : Status(Err::InvalidPropertyValue);
    }
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetFont(const Font& v, Checked) {
        return set<H>(font_, v);
    }
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetForeColor(OleColor v) {
        return set<H>(foreColor_, v);
    }
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetBackColor(OleColor v) {
        return set<H>(backColor_, v);
    }
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetBorderStyle(int16_t v) {
        return v == 0 || v == 1 ? set<H>(borderStyle_, v) : Status(Err::InvalidPropertyValue);
    }

protected:
    TextChild(Kind kind, Scene* scene, const Child* parent, OleColor fore, OleColor back,
              int16_t borderStyle)
        : Child(kind, scene, parent), foreColor_(fore), backColor_(back),
          borderStyle_(borderStyle) {}

private:
    std::string caption_;
    Font font_;
    OleColor foreColor_;
    OleColor backColor_;
    int16_t borderStyle_;
};

// The group's border and title, bordered and three-dimensional to begin with.
class QUORVEL_CORE_EXPORT Frame : public TextChild {
public:
    explicit Frame(Scene* scene)
        : TextChild(Kind::Frame, scene, nullptr, systemColor(SysColor::ButtonText),
                    systemColor(SysColor::ButtonFace), 1) {}

    int16_t Appearance() const { return appearance_; }
    // 0 flat, 1 three-dimensional; anything else is refused.
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetAppearance(int16_t v) {
        return v == 0 || v == 1 ? set<H>(appearance_, v) : Status(Err::InvalidPropertyValue);
    }

private:
    int16_t appearance_ = 1;
};

class QUORVEL_CORE_EXPORT Image : public Child {
public:
    Image(Scene* scene, const Child* parent) : Child(Kind::Image, scene, parent) {}

    Picture PictureId() const { return picture_; }
    bool Stretch() const { return stretch_; }
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetPicture(Picture p) {
        return set<H>(picture_, p);
    }
    template <Hooks H = Hooks::On> [[gnu::always_inline]] Status SetStretch(bool v) {
        return set<H>(stretch_, v);
    }

private:
    Picture picture_ = Picture::None;
    bool stretch_ = false;
};

// An item's caption: window text on the window background, without a border.
class QUORVEL_CORE_EXPORT Label : public TextChild {
public:
    Label(Scene* scene, const Child* parent)
        : TextChild(Kind::Label, scene, parent, systemColor(SysColor::WindowText),
                    systemColor(SysColor::Window), 0) {}
};

// A control array: member 0 always exists; load(i) adds member i as a hidden copy of member 0,
// unload(i) removes it. Members live contiguously; a reference to one stays valid only until
// the next load.
template <class T> class ControlArray {
public:
    explicit ControlArray(T first) { members_.emplace_back(std::move(first)); }

    int Count() const { return count_; }
    // The highest loaded index + 1.
    int UBoundPlusOne() const { return static_cast<int>(members_.size()); }
    bool exists(int index) const {
        return index >= 0 && index < static_cast<int>(members_.size()) && members_[index];
    }

    Result<T*> member(int index) {
        if (!exists(index)) return Err::Subscript;
        return &*members_[index];
    }
    Result<const T*> member(int index) const {
        if (!exists(index)) return Err::Subscript;
        return &*members_[index];
    }
    // Unchecked access for callers that know the member exists.
    T& operator[](int index) { return *members_[index]; }
    const T& operator[](int index) const { return *members_[index]; }

    // Room for members 0 to n - 1 without moving them again while they are loaded.
    void reserve(int n) {
        if (n > 0) members_.reserve(static_cast<size_t>(n));
    }
    Status load(int index) {
        if (index <= 0 || index > 32767) return Err::InvalidCall;
        if (exists(index)) return Err::InvalidCall; // already loaded
        if (index >= static_cast<int>(members_.size())) members_.resize(index + 1);
        members_[index].emplace(*members_[0]);
        members_[index]->hideForLoad();
        ++count_;
        return {};
    }
    Status unload(int index) {
        if (index == 0 || !exists(index)) return Err::InvalidCall;
        members_[index]->notifyRemoved();
        members_[index].reset();
        --count_;
        while (!members_.back())
            members_.pop_back();
        return {};
    }

private:
    std::vector<std::optional<T>> members_;
    int count_ = 1;
};

} // namespace quorvel::host
