// CaptionsEdit: applies the caption list to the items on screen.
#include <algorithm>
#include <cstddef>

#include "host/arith.h"
#include "model/caption_list.h"
#include "model/quorvel.h"

namespace quorvel {

Status Quorvel::CaptionsEdit() {
    QV_TRY(RefuseWhileFed());
    QV_ASSIGN(const std::string list, CaptionNames());
    QV_ASSIGN(const int16_t cols, Cols());
    QV_ASSIGN(const int16_t rows, Rows());
    QV_ASSIGN(const int16_t n, host::mul16(rows, cols));
    // Nothing else changes: no report, no rebuild; positions, glyphs and Value stay.
    const bool placed = placed_ && placed_->captionsRevision == captionsRevision_;
    ++captionsRevision_;
    // Room for every caption the walk can store, taken once.
    const auto records = static_cast<std::size_t>(std::count(list.begin(), list.end(), ';'));
    ItemCaptions_.reserve(std::min(static_cast<std::size_t>(std::max<int>(n, 0)), records) + 1);
    const Status st = forEachCaption(list, n, [this](int k, std::string_view caption) -> Status {
        QV_ASSIGN(host::Label * label, Label1_.member(k - 1));
        QV_TRY(label->SetCaption(std::string(caption)));
        if (k > kMaxItems) return Err::Subscript;
        ItemCaptions_.set(k, label->Caption());
        return {};
    });
    // Each caption stored went to its label as well, as the item loop would have set it: the
    // items stay as the last loop left them. A failure part way leaves a label ahead.
    if (st.ok() && placed)
        placed_->captionsRevision = captionsRevision_;
    else if (!st.ok())
        placed_.reset();
    // A style's cells fit the captions: they are measured and placed again.
    if (st.ok() && measures_.styled) return Layout();
    return st;
}

} // namespace quorvel
