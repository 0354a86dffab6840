// The windowed child controls of property pages and dialogs: frames, labels, text boxes, check
// boxes, command buttons, picture boxes, images and list views, as plain objects.
//
// Why plain objects and not interfaces: the page and dialog logic reads back what it wrote (a
// box's text, an item's text, the selected item) and relies on the notifications those writes
// cause (a text box raises Change on the page's own writes too). Keeping that state in one
// place, here, gives every backend the same behaviour. A backend mirrors it: it builds one
// widget per control from `Surface::controls()` (parents come before their children), follows
// `Observer` to update the widget, and forwards what the user does through the same calls the
// logic uses (`TextBox::SetText` when the user types, `CommandButton::Click`, `ListView::KeyDown`,
// `ListView::EndLabelEdit`, ...), so that the events reach the page exactly as they do here.
// The in-memory host is these objects with no observer.
//
// Lengths are twips, relative to the parent control (or to the page or form for top-level ones).
#pragma once

#include "quorvel/core_export.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/font.h"
#include "host/scene.h"
#include "host/status.h"
#include "host/text.h"

namespace quorvel::host::ui {

enum class Kind : uint8_t {
    Frame,
    Label,
    TextBox,
    CheckBox,
    CommandButton,
    PictureBox,
    Image,
    ListView,
};

// What changed on a control, so that a backend updates only that.
enum class Aspect : uint8_t {
    Geometry,
    Visible,
    Enabled,
    Caption, // a frame's, label's or button's caption
    Text,    // a text box's text
    Value,   // a check box's state
    Font,
    Picture,
    Headers,   // a list view's column headers or their visibility
    Items,     // a list view's items (added, cleared, or an item's text)
    Selection, // a list view's selected item
    LabelEdit, // a list view's in-place editing started or ended
};

class Control;

class QUORVEL_CORE_EXPORT Observer {
public:
    virtual ~Observer() = default;
    virtual void controlChanged(const Control& c, Aspect what) = 0;
    // A control-array member was created (a hidden copy of member 0) or is about to be removed.
    virtual void controlLoaded(const Control& c) { (void)c; }
    virtual void controlUnloading(const Control& c) { (void)c; }
};

// The controls of one page or dialog, in creation order, and the observer they report to.
class QUORVEL_CORE_EXPORT Surface {
public:
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    void setObserver(Observer* o) { observer_ = o; }
    Observer* observer() const { return observer_; }
    const std::vector<Control*>& controls() const { return controls_; }
    // The control of that name (case-insensitive) and array index (-1: not an array member).
    Control* find(std::string_view name, int index = -1) const;

private:
    friend class Control;
    Observer* observer_ = nullptr;
    std::vector<Control*> controls_;
};

struct QUORVEL_CORE_EXPORT Bounds {
    float left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Bounds&) const = default;
};

// No tab stop.
inline constexpr int kNoTabStop = -1;

class QUORVEL_CORE_EXPORT Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    // The member index in a control array, -1 for a control that is not in one.
    int Index() const { return index_; }
    const Control* Parent() const { return parent_; }

    float Left() const { return bounds_.left; }
    float Top() const { return bounds_.top; }
    float Width() const { return bounds_.width; }
    float Height() const { return bounds_.height; }
    const Bounds& bounds() const { return bounds_; }
    // A negative or non-finite size, or a non-finite place, is refused (380).
    Status Move(const Bounds& b);

    bool Visible() const { return visible_; }
    void SetVisible(bool v) { set(visible_, v, Aspect::Visible); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { set(enabled_, v, Aspect::Enabled); }
    // Position in the keyboard order of the page or form; kNoTabStop when not a stop.
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int v) { tabIndex_ = v; }

    // Told to the observer when an array member comes and goes.
    void announceLoaded() const;
    void announceUnloading() const;

protected:
    Control(Kind kind, Surface& surface, const Control* parent, std::string name, const Bounds& b);
    // A control-array member: a copy of `model`'s settings with another index, hidden.
    Control(const Control& model, int index);

    void notify(Aspect what) const {
        if (surface_->observer_ != nullptr) surface_->observer_->controlChanged(*this, what);
    }
    template <class T> void set(T& field, const T& v, Aspect what) {
        if (field == v) return;
        field = v;
        notify(what);
    }
    Surface& surface() const { return *surface_; }

private:
    template <class T> friend class IndexedControls;

    Surface* surface_;
    const Control* parent_;
    std::string name_;
    Bounds bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    int tabIndex_ = kNoTabStop;
    int index_ = -1;
    Kind kind_;
};

// A caption as a message (what a backend translates) and its English form (what the logic and
// the automation language read).
class QUORVEL_CORE_EXPORT CaptionText {
public:
    explicit CaptionText(Text t) : text_(std::move(t)), english_(text_.english()) {}
    const std::string& english() const { return english_; }
    const Text& text() const { return text_; }
    // False when `t` is the text already held.
    bool set(Text t);

private:
    Text text_;
    std::string english_;
};

// A control that shows a caption in a font: frames and labels.
class QUORVEL_CORE_EXPORT CaptionedControl : public Control {
public:
    const std::string& Caption() const { return caption_.english(); }
    const Text& CaptionMessage() const { return caption_.text(); }
    void SetCaption(Text v) {
        if (caption_.set(std::move(v))) notify(Aspect::Caption);
    }
    const host::Font& FontValue() const { return font_; }
    void SetFont(const host::Font& v) { set(font_, v, Aspect::Font); }

protected:
    CaptionedControl(Kind kind, Surface& s, const Control* parent, std::string name,
                     const Bounds& b, Text caption)
        : Control(kind, s, parent, std::move(name), b), caption_(std::move(caption)) {}

private:
    CaptionText caption_;
    host::Font font_;
};

class QUORVEL_CORE_EXPORT GroupFrame : public CaptionedControl {
public:
    GroupFrame(Surface& s, const Control* parent, std::string name, const Bounds& b, Text caption)
        : CaptionedControl(Kind::Frame, s, parent, std::move(name), b, std::move(caption)) {}
};

class QUORVEL_CORE_EXPORT Label : public CaptionedControl {
public:
    Label(Surface& s, const Control* parent, std::string name, const Bounds& b, Text caption)
        : CaptionedControl(Kind::Label, s, parent, std::move(name), b, std::move(caption)) {}
};

// A single-line text box. Every change of its text, whoever makes it, raises Change; setting
// the text it already holds raises nothing.
class QUORVEL_CORE_EXPORT TextBox : public Control {
public:
    TextBox(Surface& s, const Control* parent, std::string name, const Bounds& b, std::string text)
        : Control(Kind::TextBox, s, parent, std::move(name), b), text_(std::move(text)) {}

    const std::string& Text() const { return text_; }
    void SetText(const std::string& v);
    void onChange(std::function<void()> handler) { change_ = std::move(handler); }

private:
    std::string text_;
    std::function<void()> change_;
};

// A three-state check box: 0 empty, 1 ticked, 2 greyed. Every change of the state raises Click.
class QUORVEL_CORE_EXPORT CheckBox : public Control {
public:
    CheckBox(Surface& s, const Control* parent, std::string name, const Bounds& b)
        : Control(Kind::CheckBox, s, parent, std::move(name), b) {}

    int16_t Value() const { return value_; }
    // A state other than 0, 1 or 2 is refused.
    Status SetValue(int16_t v);
    void onClick(std::function<void()> handler) { click_ = std::move(handler); }

private:
    int16_t value_ = 0;
    std::function<void()> click_;
};

// A push button, with a caption or (graphical) with a picture for the enabled and one for the
// disabled state. Click raises the handler's event; a disabled button cannot be clicked.
class QUORVEL_CORE_EXPORT CommandButton : public Control {
public:
    CommandButton(Surface& s, const Control* parent, std::string name, const Bounds& b,
                  Text caption)
        : Control(Kind::CommandButton, s, parent, std::move(name), b),
          caption_(std::move(caption)) {}

    const std::string& Caption() const { return caption_.english(); }
    const Text& CaptionMessage() const { return caption_.text(); }
    void SetCaption(Text v) {
        if (caption_.set(std::move(v))) notify(Aspect::Caption);
    }
    host::Picture PictureId() const { return picture_; }
    void SetPicture(host::Picture p) { set(picture_, p, Aspect::Picture); }
    host::Picture DisabledPicture() const { return disabledPicture_; }
    void SetDisabledPicture(host::Picture p) { set(disabledPicture_, p, Aspect::Picture); }
    // The picture the button shows in its current state.
    host::Picture shownPicture() const { return Enabled() ? picture_ : disabledPicture_; }
    // The default button: Enter presses it (and a script answers a dialog with it).
    bool Default() const { return default_; }
    void SetDefault(bool v) { default_ = v; }

    void onClick(std::function<Status()> handler) { click_ = std::move(handler); }
    // The user presses the button.
    Status Click();

private:
    CaptionText caption_;
    host::Picture picture_ = host::Picture::None;
    host::Picture disabledPicture_ = host::Picture::None;
    bool default_ = false;
    std::function<Status()> click_;
};

class QUORVEL_CORE_EXPORT PictureBox : public Control {
public:
    PictureBox(Surface& s, const Control* parent, std::string name, const Bounds& b)
        : Control(Kind::PictureBox, s, parent, std::move(name), b) {}
};

class QUORVEL_CORE_EXPORT Image : public Control {
public:
    Image(Surface& s, const Control* parent, std::string name, const Bounds& b, host::Picture p)
        : Control(Kind::Image, s, parent, std::move(name), b), picture_(p) {}

    host::Picture PictureId() const { return picture_; }
    void SetPicture(host::Picture p) { set(picture_, p, Aspect::Picture); }

private:
    host::Picture picture_;
};

// A report-style list view: column headers, and items with a text each, counted from 1.
//
// Selection: none until the user (or a caller) selects an item; clearing the items clears it.
// In-place editing works on the selected item: StartLabelEdit begins it (nothing happens when no
// item is selected), EndLabelEdit ends it with the text typed. Ending raises AfterLabelEdit
// while the item still holds its old text; unless the handler cancels, the item then takes the
// new text, except when the handler already set the item's text itself, which then stands.
// CancelLabelEdit (escape) ends an edit without raising anything.
class QUORVEL_CORE_EXPORT ListView : public Control {
public:
    struct ColumnHeader {
        std::string text; // English
        Text message;
        float width = 0;
        bool operator==(const ColumnHeader&) const = default;
    };
    using KeyDownHandler = std::function<Status(int16_t Index, int16_t& KeyCode, int16_t& Shift)>;
    using AfterLabelEditHandler =
        std::function<Status(int16_t Index, int16_t& Cancel, std::string& NewString)>;

    ListView(Surface& s, const Control* parent, std::string name, const Bounds& b)
        : Control(Kind::ListView, s, parent, std::move(name), b) {}
    // Member `index` of a control array: `model`'s place, size and settings, hidden, with no
    // headers, items or selection, and `model`'s event handlers.
    ListView(const ListView& model, int index);

    // ---- column headers ----
    const std::vector<ColumnHeader>& ColumnHeaders() const { return headers_; }
    void ClearColumnHeaders();
    void AddColumnHeader(Text text, float width);
    bool HideColumnHeaders() const { return hideHeaders_; }
    void SetHideColumnHeaders(bool v) { set(hideHeaders_, v, Aspect::Headers); }

    // ---- items ----
    int ItemCount() const { return static_cast<int>(items_.size()); }
    void ClearItems();
    void AddItem(std::string text);
    // Adds the items in order, told to the observer as one change.
    void AddItems(std::vector<std::string> texts);
    // Item i, counted from 1; outside 1..ItemCount: Subscript.
    Result<std::string> ItemText(int i) const;
    Status SetItemText(int i, std::string text);

    // ---- selection: 0 when no item is selected ----
    int SelectedIndex() const { return selected_; }
    // 0 clears the selection; outside 0..ItemCount: Subscript.
    Status SetSelectedIndex(int i);

    // ---- in-place editing ----
    bool LabelEditing() const { return editing_ != 0; }
    void StartLabelEdit();
    // The edit of the selected item ends with `text` (also when no edit was started, as a
    // script ends one); raises AfterLabelEdit and returns its handler's status.
    Status EndLabelEdit(std::string text);
    void CancelLabelEdit();

    // ---- user input ----
    // Raises KeyDown, then handles the key itself: the up and down arrows move the selection
    // (to the first item when none is selected). Returns the handler's status.
    Status KeyDown(int16_t keyCode, int16_t shift);

    void onKeyDown(KeyDownHandler h) { keyDown_ = std::move(h); }
    void onAfterLabelEdit(AfterLabelEditHandler h) { afterLabelEdit_ = std::move(h); }

private:
    struct Item {
        std::string text;
        unsigned writes = 0; // how often the text was set, to tell a handler's write
    };
    std::vector<ColumnHeader> headers_;
    std::vector<Item> items_;
    bool hideHeaders_ = false;
    int selected_ = 0;
    int editing_ = 0;         // the item being edited, 0 when none
    unsigned generation_ = 0; // counts ClearItems
    KeyDownHandler keyDown_;
    AfterLabelEditHandler afterLabelEdit_;
};

// A control array: member 0 always exists; Load(i) creates member i as a hidden copy of member
// 0, Unload(i) removes it. Members keep their addresses while they exist.
template <class T> class IndexedControls {
public:
    explicit IndexedControls(std::unique_ptr<T> first) {
        first->index_ = 0;
        members_.push_back(std::move(first));
    }

    int Count() const { return count_; }
    int UBoundPlusOne() const { return static_cast<int>(members_.size()); }
    bool exists(int index) const {
        return index >= 0 && index < UBoundPlusOne() && members_[index] != nullptr;
    }
    Result<T*> member(int index) const {
        if (!exists(index)) return Err::Subscript;
        return members_[index].get();
    }
    // Unchecked access for callers that know the member exists.
    T& operator[](int index) const { return *members_[index]; }

    Status Load(int index) {
        if (index <= 0 || index > 32767 || exists(index)) return Err::InvalidCall;
        if (index >= UBoundPlusOne()) members_.resize(index + 1);
        members_[index] = std::make_unique<T>(*members_[0], index);
        ++count_;
        members_[index]->announceLoaded();
        return {};
    }
    Status Unload(int index) {
        if (index == 0 || !exists(index)) return Err::InvalidCall;
        members_[index]->announceUnloading();
        members_[index].reset();
        --count_;
        while (!members_.back())
            members_.pop_back();
        return {};
    }

private:
    std::vector<std::unique_ptr<T>> members_;
    int count_ = 1;
};

} // namespace quorvel::host::ui
