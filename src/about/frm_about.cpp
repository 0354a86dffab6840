// The about dialog and the control's ShowAboutBox.
#include "about/frm_about.h"

#include "model/quorvel.h"

namespace quorvel {

frmAbout::frmAbout()
    : ModalForm(host::Msg::AboutTitle, kClientWidth, kClientHeight),
      Picture1_(surface(), nullptr, "Picture1", {0, 0, 4695, 1455}),
      Image1_(surface(), &Picture1_, "Image1", {160, 200, 975, 705}, host::Picture::AboutLogo),
      Command1_(surface(), &Picture1_, "Command1", {3600, 240, 855, 375}, host::Msg::AboutOk) {
    Command1_.SetDefault(true);
    Command1_.SetTabIndex(0);
    // Ok unloads this instance, which ends its modal display.
    Command1_.onClick([this]() -> Status {
        Unload();
        return {};
    });
}

std::unique_ptr<frmAbout> makeAboutForm() {
    return std::make_unique<frmAbout>();
}

// A fresh dialog each call, shown modally with no owner; once the display returns it is
// unloaded if it is still loaded, and released.
Status Quorvel::ShowAboutBox() {
    std::unique_ptr<frmAbout> form = makeAboutForm();
    const Status st = host_.site().ShowModal(*form);
    if (form->Loaded()) form->Unload();
    form.reset();
    return st;
}

} // namespace quorvel
