// The item captions and the per-item state read and written with the settings (the settings
// themselves: properties.cpp).
#include "host/arith.h"
#include "model/caption_list.h"
#include "model/properties.h"
#include "model/quorvel.h"

namespace quorvel {

Status Quorvel::ReadCaptions() {
    // The captions, with the cell count exactly as read (before the layout corrects it).
    QV_ASSIGN(const int16_t cols, Cols());
    QV_ASSIGN(const int16_t rows, Rows());
    QV_ASSIGN(const int16_t n, host::mul16(cols, rows));
    ++captionsRevision_;
    return forEachCaption(CaptionNames_, n, [this](int k, std::string_view caption) -> Status {
        if (k > kMaxItems) return Err::Subscript;
        ItemCaptions_.set(k, std::string(caption));
        return {};
    });
}

namespace {
// The keys of the per-item state, after the 19 settings; each left out while empty.
constexpr std::string_view kItemStateKeyNames[] = {"DisabledItems", "HiddenItems", "ItemToolTips",
                                                   "ItemHelpTexts"};
struct ItemStateKey {
    std::string_view key;
    std::string SavedItemStates::*field;
};
constexpr ItemStateKey kItemStateKeys[] = {
    {kItemStateKeyNames[0], &SavedItemStates::disabled},
    {kItemStateKeyNames[1], &SavedItemStates::hidden},
    {kItemStateKeyNames[2], &SavedItemStates::toolTips},
    {kItemStateKeyNames[3], &SavedItemStates::helpTexts},
};
} // namespace

std::span<const std::string_view> itemStateKeys() {
    return kItemStateKeyNames;
}

Status Quorvel::ReadItemStates(host::PropertyBag& bag) {
    SavedItemStates saved;
    const Variant none = Variant::string("");
    for (const ItemStateKey& k : kItemStateKeys) {
        QV_ASSIGN(Variant v, bag.ReadProperty(k.key, none));
        QV_ASSIGN(saved.*k.field, v.toString());
    }
    QV_TRY(items_.load(saved));
    // A control read again while shown: no mark may stay on an item that became unreachable.
    return KeepFocusAvailable();
}

Status Quorvel::WriteItemStates(host::PropertyBag& bag) const {
    const SavedItemStates saved = items_.save();
    const Variant none = Variant::string("");
    for (const ItemStateKey& k : kItemStateKeys)
        QV_TRY(bag.WriteProperty(k.key, Variant::string(saved.*k.field), none));
    return {};
}

} // namespace quorvel
