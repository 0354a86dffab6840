/*
 * Returns the version text that was compiled in through the QUORVEL_VERSION_STRING macro.
 */
#include "quorvel/version.h"

namespace quorvel {

const char* version() noexcept {
    return QUORVEL_VERSION_STRING;
}

} // namespace quorvel
