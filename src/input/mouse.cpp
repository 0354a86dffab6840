// Selection by mouse: a click on an item's glyph or caption, or on the control's surface.
#include "host/arith.h"
#include "model/quorvel.h"

namespace quorvel {

Status Quorvel::SetSelectedLook(int item, bool selected) {
    ItemLookChanged(item);
    if (!items_.available(item)) return SetUnavailableLook(item);
    QV_ASSIGN(host::Image * unselected, Image1_.member(item));
    QV_ASSIGN(host::Image * selectedGlyph, Image2_.member(item));
    QV_TRY(selectedGlyph->SetVisible(selected));
    QV_TRY(unselected->SetVisible(!selected));
    return {};
}

Status Quorvel::SetUnavailableLook(int item) {
    ItemLookChanged(item);
    QV_ASSIGN(host::Image * unselected, Image1_.member(item));
    QV_ASSIGN(host::Image * selectedGlyph, Image2_.member(item));
    QV_ASSIGN(host::Image * disabledGlyph, Image3_.member(item));
    QV_ASSIGN(host::Label * label, Label1_.member(item));
    if (!items_.visible(item)) {
        // A hidden item keeps its cell but draws nothing.
        QV_TRY(unselected->SetVisible(false));
        QV_TRY(selectedGlyph->SetVisible(false));
        QV_TRY(disabledGlyph->SetVisible(false));
        return label->SetVisible(false);
    }
    // While the whole control is disabled every item already has the disabled look.
    if (!host_.Enabled()) return {};
    // A disabled item shows the disabled glyph, chosen by a program or not, as every item of a
    // disabled control does: no picture of the control is a selected glyph greyed. The choice
    // stays in Value (and in the native look's indicator, which the style draws checked).
    QV_TRY(selectedGlyph->SetVisible(false));
    QV_TRY(unselected->SetVisible(false));
    QV_TRY(disabledGlyph->SetVisible(true));
    QV_TRY(unselected->SetEnabled(false));
    QV_TRY(selectedGlyph->SetEnabled(false));
    return label->SetEnabled(false);
}

Status Quorvel::ItemClick(int16_t Index) {
    if (!host_.Enabled()) return {};
    // The platform clicks only loaded members; refuse anything else before changing state.
    if (!Label1_.exists(Index)) return Err::Subscript;
    // A disabled or hidden item cannot be chosen: no selection, no Click.
    if (!items_.available(Index)) return {};
    if (CurrentItem_ != Index) QV_TRY(SetSelectedLook(CurrentItem_, false));
    CurrentItem_ = Index;
    return SelectionStep();
}

Status Quorvel::Click() {
    return SelectionStep();
}

Status Quorvel::SelectionStep() {
    if (!host_.Enabled()) return {};
    if (!items_.available(CurrentItem_)) return {};
    QV_ASSIGN(const host::Image* selectedGlyph, std::as_const(Image2_).member(CurrentItem_));
    // The toggle test is the 16-bit AND of ClearValue and the selected look (True is -1).
    const int16_t look = selectedGlyph->Visible() ? host::kTrue : host::kFalse;
    if ((ClearValue_ & look) != 0) {
        QV_TRY(SetSelectedLook(CurrentItem_, false));
        Value_ = Variant::integer(0);
    } else {
        QV_TRY(SetSelectedLook(CurrentItem_, true));
        FocusItem_ = CurrentItem_;
        QV_TRY(MarkOnly(FocusItem_));
        QV_ASSIGN(const int16_t value, host::add16(CurrentItem_, 1));
        Value_ = Variant::integer(value);
    }
    host_.RaiseEvent(host::EventId::Click);
    return {};
}

host::PointerScene Quorvel::pointerScene() const {
    using host::Hit;
    using host::ItemLayer;
    return {&Frame1_,
            {ItemLayer::of(Label1_, Hit::Item), ItemLayer::of(Image3_, Hit::Absorbed),
             ItemLayer::of(Image2_, Hit::Item), ItemLayer::of(Image1_, Hit::Item)}};
}

} // namespace quorvel
