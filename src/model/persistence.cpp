// The item captions read with the settings (the settings themselves: properties.cpp).
#include "host/arith.h"
#include "layout/captions.h"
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
        ItemCaptions_[k] = std::string(caption);
        return {};
    });
}

} // namespace quorvel
