// The caption list: every caption followed by one ';', in row-major item order.
#pragma once

#include "quorvel/core_export.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "host/status.h"

namespace quorvel {

// Walks the first n records of a caption list, handing record k (from 1) to `take(k, text)`.
// Stops with InvalidCall at the first cell without a terminated record, and with the first
// failure `take` returns. Linear in the length of the list.
template <class Take> host::Status forEachCaption(std::string_view list, int n, Take&& take) {
    size_t pos = 0;
    for (int k = 1; k <= n; ++k) {
        size_t end = list.find(';', pos);
        if (end == std::string_view::npos) return host::Err::InvalidCall;
        QV_TRY(take(k, list.substr(pos, end - pos)));
        pos = end + 1;
    }
    return {};
}

// The joined form a writer produces: each caption followed by ';'. A ';' inside a caption
// becomes a blank, so that the list always splits back into the same captions.
QUORVEL_CORE_EXPORT std::string sanitizeCaption(std::string_view caption);

} // namespace quorvel
