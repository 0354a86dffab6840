// What one item shows, as every backend draws it: worked out once from the scene.
#pragma once

#include "quorvel/core_export.h"

#include <array>

#include "host/scene.h"

namespace quorvel {

struct QUORVEL_CORE_EXPORT ItemLook {
    // The glyph pictures that show, back to front (the classic look draws them; a style's look
    // draws its indicator at the last one's place).
    std::array<const host::Image*, 3> glyphs{};
    int glyphCount = 0;
    // The caption, when it shows.
    const host::Label* caption = nullptr;
    // The chosen item (its indicator checked, enabled or not).
    bool checked = false;
    // The user can choose it: the control enabled, the item enabled and shown.
    bool enabled = false;
    // The caption carries the focus mark.
    bool focusMark = false;
    // Under the pointer, or pressed by it: only for an item the user can choose.
    bool hover = false, pressed = false;
    // The id of the icon it shows (ItemStates::icon), 0 for none.
    int icon = 0;

    bool shown() const { return glyphCount > 0 || caption != nullptr; }
    const host::Image* indicator() const {
        return glyphCount > 0 ? glyphs[static_cast<size_t>(glyphCount - 1)] : nullptr;
    }
};

} // namespace quorvel
