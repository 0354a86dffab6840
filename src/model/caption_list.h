// The caption list: every caption followed by one ';', in row-major item order. How the
// control, its property page and the designers split and join it.
#pragma once

#include "quorvel/core_export.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "host/status.h"

namespace quorvel {

// The caption list of a new control, and the caption of its one item (and of an item whose
// record is missing).
inline constexpr std::string_view kDefaultCaptionNames = "RadioButton;";
inline constexpr std::string_view kDefaultCaption =
    kDefaultCaptionNames.substr(0, kDefaultCaptionNames.size() - 1);

// What a caption list holds for a cell: a record ended by ';', the text behind the last ';'
// (once, for the first cell past the terminated records), or nothing.
enum class CaptionRecord : uint8_t { Terminated, Unterminated, Missing };

// Walks the first n cells of a caption list, handing cell k (from 1) to
// `take(k, text, record)`. Stops with the first failure `take` returns. Linear in the length of
// the list.
template <class Take> host::Status forEachCell(std::string_view list, int n, Take&& take) {
    size_t pos = 0;
    for (int k = 1; k <= n; ++k) {
        const size_t end = list.find(';', pos);
        if (end != std::string_view::npos) {
            QV_TRY(take(k, list.substr(pos, end - pos), CaptionRecord::Terminated));
            pos = end + 1;
        } else if (pos < list.size()) {
            QV_TRY(take(k, list.substr(pos), CaptionRecord::Unterminated));
            pos = list.size();
        } else {
            QV_TRY(take(k, std::string_view(), CaptionRecord::Missing));
        }
    }
    return {};
}

// Walks the first n records of a caption list, handing record k (from 1) to `take(k, text)`:
// the control's split. Stops with InvalidCall at the first cell without a terminated record,
// and with the first failure `take` returns.
template <class Take> host::Status forEachCaption(std::string_view list, int n, Take&& take) {
    return forEachCell(list, n,
                       [&take](int k, std::string_view text, CaptionRecord r) -> host::Status {
                           if (r != CaptionRecord::Terminated) return host::Err::InvalidCall;
                           return take(k, text);
                       });
}

// The joined form a writer produces: each caption followed by ';'. A ';' inside a caption
// becomes a blank, so that the list always splits back into the same captions.
QUORVEL_CORE_EXPORT std::string sanitizeCaption(std::string_view caption);

} // namespace quorvel
