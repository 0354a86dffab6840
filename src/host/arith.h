// Checked 16-bit arithmetic: a result outside -32768..32767 is an overflow, never a wrap. And
// what a size must be to be one.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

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

// Finite and not negative (NaN is neither): anything else is refused with 380.
template <class F> [[gnu::always_inline]] constexpr bool validSize(F v) {
    // Two compares: NaN fails both, infinity the second.
    return v >= 0 && v <= std::numeric_limits<F>::max();
}

} // namespace quorvel::host
