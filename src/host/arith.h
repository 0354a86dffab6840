// Checked 16-bit arithmetic: a result outside -32768..32767 is an overflow, never a wrap.
#pragma once

#include <cstdint>

#include "host/status.h"

namespace quorvel::host {

inline Result<int16_t> to16(long v) {
    if (v < INT16_MIN || v > INT16_MAX) return Err::Overflow;
    return static_cast<int16_t>(v);
}
inline Result<int16_t> add16(int16_t a, int16_t b) {
    return to16(long{a} + long{b});
}
inline Result<int16_t> sub16(int16_t a, int16_t b) {
    return to16(long{a} - long{b});
}
inline Result<int16_t> mul16(int16_t a, int16_t b) {
    return to16(long{a} * long{b});
}

} // namespace quorvel::host
