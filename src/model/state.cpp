// Creation values of the control and its children.
#include "model/quorvel.h"

namespace quorvel {

namespace {
host::Image glyph(host::Scene* scene, const host::Child* frame, host::Picture picture) {
    host::Image img(scene, frame);
    // The 14 x 14 pixel picture at 15 twips per pixel, stretched over the image area.
    (void)img.SetPicture(picture);
    (void)img.SetStretch(true);
    (void)img.SetWidth(210);
    (void)img.SetHeight(210);
    return img;
}

host::Label caption(host::Scene* scene, const host::Child* frame) {
    host::Label label(scene, frame);
    (void)label.SetCaption(std::string(kDefaultCaption));
    return label;
}
} // namespace

Quorvel::Quorvel(host::Site& site)
    : host_(site, *this), Frame1_(&host_.scene()),
      Image1_(glyph(&host_.scene(), &Frame1_, host::Picture::GlyphUnselected)),
      Image2_(glyph(&host_.scene(), &Frame1_, host::Picture::GlyphSelected)),
      Image3_(glyph(&host_.scene(), &Frame1_, host::Picture::GlyphDisabled)),
      Label1_(caption(&host_.scene(), &Frame1_)) {
    // The children's initial look follows the container (its font and colours), with a
    // bordered, three-dimensional frame without a title; the fields without a creation value
    // stay Empty.
    StoreCreationValues();
    FocusItem_ = 0;
    CurrentItem_ = 0;
    ItemCaptions_.set(1, std::string(kDefaultCaption));
}

Result<std::string> Quorvel::ItemCaptions(int k) const {
    if (k < 0 || k > kMaxItems) return Err::Subscript;
    return ItemCaptions_[k];
}

} // namespace quorvel
