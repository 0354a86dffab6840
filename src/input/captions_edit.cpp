// CaptionsEdit: applies the caption list to the items on screen.
#include "host/arith.h"
#include "model/caption_list.h"
#include "model/quorvel.h"

namespace quorvel {

Status Quorvel::CaptionsEdit() {
    QV_ASSIGN(const std::string list, CaptionNames());
    QV_ASSIGN(const int16_t cols, Cols());
    QV_ASSIGN(const int16_t rows, Rows());
    QV_ASSIGN(const int16_t n, host::mul16(rows, cols));
    // Nothing else changes: no report, no rebuild; positions, glyphs and Value stay.
    ++captionsRevision_;
    return forEachCaption(list, n, [this](int k, std::string_view caption) -> Status {
        QV_ASSIGN(host::Label * label, Label1_.member(k - 1));
        QV_TRY(label->SetCaption(std::string(caption)));
        if (k > kMaxItems) return Err::Subscript;
        ItemCaptions_.set(k, label->Caption());
        return {};
    });
}

} // namespace quorvel
