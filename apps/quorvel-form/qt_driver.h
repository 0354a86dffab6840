// The automation language on real widgets: each control is a QuorvelWidget on a form, and
// each input command becomes the Qt events that a person's action produces, delivered to the
// widget (a click at the centre of the member's rectangle, a key press or release).
#pragma once

#include <QWidget>

#include "automation/driver.h"

namespace quorvel::form {

class QtDriver final : public automation::Driver {
public:
    // Controls go onto `form`, one below the other.
    explicit QtDriver(QWidget& form) : form_(&form) {}

    std::unique_ptr<automation::PlacedControl> place(host::Site& site) override;
    automation::Reply screenshot(const std::string& path) override;
    // The page in a "Quorvel Properties" dialog beside the form; each page command acts on
    // the dialog's widgets.
    std::unique_ptr<automation::PlacedPage> openPage() override;
    // A real modal dialog, answered by a click on its default button once it is up.
    host::Status showModal(host::ModalForm& form, std::function<void()> unloaded) override;

    QWidget& form() const { return *form_; }
    // Grows the form to hold every control (and at least `minimum`).
    void fitForm(QSize minimum = {320, 200});

private:
    QWidget* form_;
};

} // namespace quorvel::form
