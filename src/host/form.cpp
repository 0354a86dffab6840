/*
 * Unloads a modal form and clicks its default button, which is searched for anew on each press.
 */
#include "host/form.h"

namespace quorvel::host {

ui::CommandButton* ModalForm::defaultButton() const {
    for (ui::Control* c : surface_.controls()) {
        if (c->kind() != ui::Kind::CommandButton) continue;
        auto* button = static_cast<ui::CommandButton*>(c);
        if (button->Default()) return button;
    }
    return nullptr;
}

void ModalForm::Unload() {
    if (!loaded_) return;
    // Cleared before the callback runs, so an Unload made from inside it returns at once.
    loaded_ = false;
    if (unload_) unload_();
}

Status ModalForm::PressDefaultButton() {
    ui::CommandButton* button = defaultButton();
    if (button == nullptr) return Err::InvalidCall;
    return button->Click();
}

} // namespace quorvel::host
