// The automation language on Qt Quick: each control is a Quorvel item on the form of a Qt
// Quick window, and each input command becomes the Qt events a person's action produces, sent
// through the window (a click at the centre of the member's rectangle, a key press or release
// to the item that has the active focus).
#pragma once

#include "automation/driver.h"
#include "quick_form.h"

namespace quorvel::quick {

class QuickDriver final : public automation::Driver {
public:
    // Controls go onto `form`'s surface, one below the other.
    explicit QuickDriver(QuickForm& form) : form_(&form) {}

    std::unique_ptr<automation::PlacedControl> place(host::Site& site) override;
    // The form as the window shows it.
    automation::Reply screenshot(const std::string& path) override;
    // A modal Qt Quick dialog, answered by a click on its default button once it is up.
    host::Status showModal(host::ModalForm& form, std::function<void()> unloaded) override;

    // Grows the form, and its window, to hold every shown control (at least 320 x 200
    // pixels), so that every point of a control can be reached through the window.
    void fitForm();

private:
    // The size that holds every shown control, in pixels.
    QSizeF wantedSize() const;

    QuickForm* form_;
};

} // namespace quorvel::quick
