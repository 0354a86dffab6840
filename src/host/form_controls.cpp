/*
 * Holds the state of child controls and tells the surface's observer when that state changes. A
 * setter stores the new value first, then notifies the observer, then runs the page's handler, so
 * both read the new state. Writes that change nothing mostly return early, which also stops
 * handlers that write back from looping. The list view adds counters that let it detect what a
 * handler did to its items during an edit.
 */
#include "host/form_controls.h"

#include "host/arith.h"

#include <algorithm>

#include "host/bag.h"

namespace quorvel::host::ui {

Control* Surface::find(std::string_view name, int index) const {
    for (Control* c : controls_)
        if (c->Index() == index && equalsIgnoreCase(c->Name(), name)) return c;
    return nullptr;
}

Control::Control(Kind kind, Surface& surface, const Control* parent, std::string name,
                 const Bounds& b)
    : surface_(&surface), parent_(parent), name_(std::move(name)), bounds_(b), kind_(kind) {
    // The surface keeps a plain pointer, which the destructor takes out again, so the surface must
    // outlive its controls.
    surface_->controls_.push_back(this);
}

Control::Control(const Control& model, int index)
    : surface_(model.surface_), parent_(model.parent_), name_(model.name_), bounds_(model.bounds_),
      visible_(false), enabled_(model.enabled_), tabIndex_(model.tabIndex_), index_(index),
      kind_(model.kind_) {
    surface_->controls_.push_back(this);
}

Control::~Control() {
    auto& list = surface_->controls_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Status Control::Move(const Bounds& b) {
    if (!validSize(b.width) || !validSize(b.height) || !std::isfinite(b.left) ||
        !std::isfinite(b.top))
        return Err::InvalidPropertyValue;
    set(bounds_, b, Aspect::Geometry);
    return {};
}

// Called once the array member is fully built and in its slot; during the base constructor the
// derived part would not exist yet.
void Control::announceLoaded() const {
    if (surface_->observer_ != nullptr) surface_->observer_->controlLoaded(*this);
}
void Control::announceUnloading() const {
    if (surface_->observer_ != nullptr) surface_->observer_->controlUnloading(*this);
}

void TextBox::SetText(const std::string& v) {
    // A Change handler that sets the same text again ends here instead of recursing.
    if (v == text_) return;
    text_ = v;
    notify(Aspect::Text);
    if (change_) change_();
}

Status CheckBox::SetValue(int16_t v) {
    if (v < 0 || v > 2) return Err::InvalidPropertyValue;
    if (v == value_) return {};
    value_ = v;
    notify(Aspect::Value);
    if (click_) click_();
    return {};
}

bool CaptionText::set(Text t) {
    if (t == text_) return false;
    text_ = std::move(t);
    english_ = text_.english();
    return true;
}

Status CommandButton::Click() {
    // A disabled button, or one without a handler, reports success without doing anything.
    if (!Enabled() || !click_) return {};
    return click_();
}

ListView::ListView(const ListView& model, int index)
    : Control(model, index), hideHeaders_(model.hideHeaders_), keyDown_(model.keyDown_),
      afterLabelEdit_(model.afterLabelEdit_) {}

void ListView::ClearColumnHeaders() {
    if (headers_.empty()) return;
    headers_.clear();
    notify(Aspect::Headers);
}

void ListView::AddColumnHeader(Text text, float width) {
    std::string english = text.english();
    headers_.push_back({std::move(english), std::move(text), width});
    notify(Aspect::Headers);
}

void ListView::ClearItems() {
    const bool hadSelection = selected_ != 0;
    // The edit ends while the items still exist, so an observer told of it can still read them.
    if (editing_ != 0) CancelLabelEdit();
    selected_ = 0;
    // Counts even when the list is already empty, so an edit in progress notices any clear.
    ++generation_;
    if (!items_.empty()) {
        items_.clear();
        notify(Aspect::Items);
    }
    if (hadSelection) notify(Aspect::Selection);
}

void ListView::AddItem(std::string text) {
    items_.push_back({std::move(text), 0});
    notify(Aspect::Items);
}

void ListView::AddItems(std::vector<std::string> texts) {
    if (texts.empty()) return;
    items_.reserve(items_.size() + texts.size());
    for (std::string& t : texts)
        items_.push_back({std::move(t), 0});
    notify(Aspect::Items);
}

Result<std::string> ListView::ItemText(int i) const {
    if (i < 1 || i > ItemCount()) return Err::Subscript;
    return items_[i - 1].text;
}

Status ListView::SetItemText(int i, std::string text) {
    if (i < 1 || i > ItemCount()) return Err::Subscript;
    Item& item = items_[i - 1];
    // Counted before the comparison, so a handler that writes the old text back is still seen as
    // having written. With "a" held and "b" typed, a handler setting "a" keeps "a".
    ++item.writes;
    if (item.text == text) return {};
    item.text = std::move(text);
    notify(Aspect::Items);
    return {};
}

Status ListView::SetSelectedIndex(int i) {
    if (i < 0 || i > ItemCount()) return Err::Subscript;
    set(selected_, i, Aspect::Selection);
    return {};
}

void ListView::StartLabelEdit() {
    // A second start is ignored, so the edit stays with the item it began on even if the selection
    // moves.
    if (selected_ == 0 || editing_ != 0) return;
    editing_ = selected_;
    notify(Aspect::LabelEdit);
}

void ListView::CancelLabelEdit() {
    if (editing_ == 0) return;
    editing_ = 0;
    notify(Aspect::LabelEdit);
}

Status ListView::EndLabelEdit(std::string text) {
    // Fixed before the handler runs, since the handler may move the selection.
    const int item = editing_ != 0 ? editing_ : selected_;
    if (editing_ != 0) {
        editing_ = 0;
        notify(Aspect::LabelEdit);
    }
    const unsigned generation = generation_;
    // Compared again after the handler. The generation is tested before the item is indexed,
    // because a cleared list may no longer have that position.
    const unsigned writesBefore = item != 0 ? items_[item - 1].writes : 0;
    int16_t cancel = 0;
    Status st;
    if (afterLabelEdit_) st = afterLabelEdit_(static_cast<int16_t>(Index()), cancel, text);
    // The handler may have refilled the list: commit only to the same item.
    if (cancel == 0 && item != 0 && generation == generation_ &&
        items_[item - 1].writes == writesBefore)
        (void)SetItemText(item, std::move(text));
    return st;
}

Status ListView::KeyDown(int16_t keyCode, int16_t shift) {
    Status st;
    // The handler gets keyCode by reference, so setting it to 0 there keeps the arrow from moving
    // the selection.
    if (keyDown_) st = keyDown_(static_cast<int16_t>(Index()), keyCode, shift);
    constexpr int16_t kUp = 38, kDown = 40;
    if (ItemCount() > 0 && (keyCode == kUp || keyCode == kDown)) {
        int next = 1;
        // The ends do not wrap: with 3 items and item 3 selected, down gives 4, clamped back to 3,
        // and nothing is notified.
        if (selected_ != 0)
            next = std::clamp(selected_ + (keyCode == kDown ? 1 : -1), 1, ItemCount());
        (void)SetSelectedIndex(next);
    }
    return st;
}

} // namespace quorvel::host::ui
