// The about dialog: the product title, a logo and an "Ok" button that closes it. Each showing
// uses a fresh instance; it holds no state of its own.
#pragma once

#include "quorvel/core_export.h"

#include <memory>

#include "host/form.h"

namespace quorvel {

class QUORVEL_CORE_EXPORT frmAbout final : public host::ModalForm {
public:
    static constexpr float kClientWidth = 4695;
    static constexpr float kClientHeight = 1485;

    frmAbout();

    // Everything lies on Picture1, at the client area's top-left corner.
    host::ui::PictureBox& Picture1() { return Picture1_; }
    host::ui::Image& Image1() { return Image1_; }
    host::ui::CommandButton& Command1() { return Command1_; } // "Ok", the default button

private:
    host::ui::PictureBox Picture1_;
    host::ui::Image Image1_;
    host::ui::CommandButton Command1_;
};

// A new about dialog, for a container that shows it itself (or draws it).
QUORVEL_CORE_EXPORT std::unique_ptr<frmAbout> makeAboutForm();

} // namespace quorvel
