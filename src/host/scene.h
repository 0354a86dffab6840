// The retained scene: the windowless child controls of a user control (frame, images, labels)
// as plain objects, and control arrays of them. Every backend shows this one scene.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/color.h"
#include "host/font.h"
#include "host/status.h"

namespace quorvel::host {

struct RectF {
    float left = 0, top = 0, width = 0, height = 0;
    bool operator==(const RectF&) const = default;
};

class Child;

// Told of every change to a child, so that a backend repaints only what changed.
class SceneObserver {
public:
    virtual ~SceneObserver() = default;
    // `before` and `after` are the child's extent in the user control's coordinates (twips).
    virtual void childChanged(const Child& child, const RectF& before, const RectF& after) = 0;
};

// Makes the Nth child property set fail (fault injection for tests).
struct FaultPlan {
    long countdown = 0; // the set that brings this to 0 fails; 0 disarms
    Err error = Err::InvalidPropertyValue;
    bool fire() { return countdown > 0 && --countdown == 0; }
};

// What every child of one user control shares.
struct Scene {
    SceneObserver* observer = nullptr;
    FaultPlan* faults = nullptr;
};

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

// Geometry and state common to every child control. Lengths are twips, relative to the parent.
class Child {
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

    Status SetLeft(float v) { return set(left_, v); }
    Status SetTop(float v) { return set(top_, v); }
    Status SetWidth(float v) { return v < 0 ? Status(Err::InvalidPropertyValue) : set(width_, v); }
    Status SetHeight(float v) {
        return v < 0 ? Status(Err::InvalidPropertyValue) : set(height_, v);
    }
    Status SetVisible(bool v) { return set(visible_, v); }
    Status SetEnabled(bool v) { return set(enabled_, v); }

    // The extent in the user control's coordinates.
    RectF bounds() const;
    // A member just loaded into a control array starts hidden; nothing was shown, so nothing
    // needs repainting.
    void hideForLoad() { visible_ = false; }
    // Tells the observer that the child disappears (unloaded).
    void notifyRemoved() const {
        if (scene_->observer != nullptr && visible_)
            scene_->observer->childChanged(*this, bounds(), {});
    }
    // Whether this child and every parent is visible.
    bool shown() const;

protected:
    template <class T> Status set(T& field, const T& v) {
        if (scene_->faults != nullptr && scene_->faults->fire()) return scene_->faults->error;
        if (field == v) return {};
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

class Frame : public Child {
public:
    explicit Frame(Scene* scene) : Child(Kind::Frame, scene, nullptr) {}

    const std::string& Caption() const { return caption_; }
    const Font& FontValue() const { return font_; }
    OleColor ForeColor() const { return foreColor_; }
    OleColor BackColor() const { return backColor_; }
    int16_t BorderStyle() const { return borderStyle_; }
    int16_t Appearance() const { return appearance_; }

    Status SetCaption(const std::string& v) { return set(caption_, v); }
    Status SetFont(const Font& v) { return set(font_, v); }
    Status SetForeColor(OleColor v) { return set(foreColor_, v); }
    Status SetBackColor(OleColor v) { return set(backColor_, v); }
    // 0 none, 1 single line; anything else is refused.
    Status SetBorderStyle(int16_t v) {
        return v == 0 || v == 1 ? set(borderStyle_, v) : Status(Err::InvalidPropertyValue);
    }
    // 0 flat, 1 three-dimensional; anything else is refused.
    Status SetAppearance(int16_t v) {
        return v == 0 || v == 1 ? set(appearance_, v) : Status(Err::InvalidPropertyValue);
    }

private:
    std::string caption_;
    Font font_;
    OleColor foreColor_ = systemColor(SysColor::ButtonText);
    OleColor backColor_ = systemColor(SysColor::ButtonFace);
    int16_t borderStyle_ = 1;
    int16_t appearance_ = 1;
};

class Image : public Child {
public:
    Image(Scene* scene, const Child* parent) : Child(Kind::Image, scene, parent) {}

    Picture PictureId() const { return picture_; }
    bool Stretch() const { return stretch_; }
    Status SetPicture(Picture p) { return set(picture_, p); }
    Status SetStretch(bool v) { return set(stretch_, v); }

private:
    Picture picture_ = Picture::None;
    bool stretch_ = false;
};

class Label : public Child {
public:
    Label(Scene* scene, const Child* parent) : Child(Kind::Label, scene, parent) {}

    const std::string& Caption() const { return caption_; }
    const Font& FontValue() const { return font_; }
    OleColor ForeColor() const { return foreColor_; }
    OleColor BackColor() const { return backColor_; }
    int16_t BorderStyle() const { return borderStyle_; }

    Status SetCaption(const std::string& v) { return set(caption_, v); }
    Status SetFont(const Font& v) { return set(font_, v); }
    Status SetForeColor(OleColor v) { return set(foreColor_, v); }
    Status SetBackColor(OleColor v) { return set(backColor_, v); }
    Status SetBorderStyle(int16_t v) {
        return v == 0 || v == 1 ? set(borderStyle_, v) : Status(Err::InvalidPropertyValue);
    }

private:
    std::string caption_;
    Font font_;
    OleColor foreColor_ = systemColor(SysColor::WindowText);
    OleColor backColor_ = systemColor(SysColor::Window);
    int16_t borderStyle_ = 0;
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
