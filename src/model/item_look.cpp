/*
 * Draws one item's display state together from the scene, the value and the per-item flags.
 */
#include "model/quorvel.h"

namespace quorvel {

ItemLook Quorvel::itemLook(int item, int hovered, int pressed) const {
    ItemLook look;
    bool disabledGlyph = false;
    for (const auto* glyphs : {&Image1_, &Image2_, &Image3_}) {
        if (!glyphs->exists(item)) continue;
        const host::Image& g = (*glyphs)[item];
        if (!g.shown()) continue;
        look.glyphs[static_cast<size_t>(look.glyphCount++)] = &g;
        // Each shown glyph overwrites this, and Image3_ comes last, so it ends true exactly when
        // Image3_ shows.
        disabledGlyph = glyphs == &Image3_;
    }
    if (Label1_.exists(item) && Label1_[item].shown()) look.caption = &Label1_[item];
    // The disabled picture shows for the chosen item too: the indicator still shows it chosen.
    const Result<int16_t> value = Value();
    // The value counts from 1, items from 0: value 3 checks item 2, while 0 or a failed read
    // checks none.
    look.checked = value.ok() && *value - 1 == item;
    look.enabled = host_.Enabled() && items_.available(item) && !disabledGlyph &&
                   (look.caption == nullptr || look.caption->Enabled());
    look.focusMark = look.caption != nullptr && look.caption->BorderStyle() != 0;
    look.hover = look.enabled && hovered == item;
    look.pressed = look.enabled && pressed == item;
    look.icon = items_.icon(item);
    return look;
}

} // namespace quorvel
