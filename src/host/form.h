// A modal form: a titled dialog with a fixed border and a client area holding child controls,
// shown through Site::ShowModal. Unloading it (its own button, or the window frame) closes it
// and ends the modal display.
#pragma once

#include "quorvel/core_export.h"

#include <functional>
#include <string>

#include "host/form_controls.h"
#include "host/status.h"

namespace quorvel::host {

class QUORVEL_CORE_EXPORT ModalForm {
public:
    ModalForm(Text caption, float clientWidth, float clientHeight)
        : caption_(std::move(caption)), clientWidth_(clientWidth), clientHeight_(clientHeight) {}
    virtual ~ModalForm() = default;
    ModalForm(const ModalForm&) = delete;
    ModalForm& operator=(const ModalForm&) = delete;

    // The title bar text.
    const std::string& Caption() const { return caption_.english(); }
    const Text& CaptionMessage() const { return caption_.text(); }
    // Twips; the border is fixed: not resizable, no minimize or maximize button.
    float ClientWidth() const { return clientWidth_; }
    float ClientHeight() const { return clientHeight_; }

    // The children in creation order (a parent before its children).
    ui::Surface& surface() { return surface_; }
    const ui::Surface& surface() const { return surface_; }
    // The button whose Default flag is set; nullptr when there is none.
    ui::CommandButton* defaultButton() const;

    // A form is loaded from its creation until it is unloaded.
    bool Loaded() const { return loaded_; }
    // Closes the form; the modal display that shows it ends. Unloading twice does nothing.
    void Unload();
    // Told once, when the form unloads (a backend ends its modal loop there).
    void onUnload(std::function<void()> handler) { unload_ = std::move(handler); }

    // Presses the default button, as Enter does (a script answers a dialog this way).
    Status PressDefaultButton();

private:
    ui::CaptionText caption_;
    float clientWidth_, clientHeight_;
    ui::Surface surface_;
    bool loaded_ = true;
    std::function<void()> unload_;
};

} // namespace quorvel::host
