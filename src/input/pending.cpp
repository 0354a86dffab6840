// Temporary: the about box lands with the about dialog.
#include "model/quorvel.h"

namespace quorvel {
Status Quorvel::ShowAboutBox() {
    return Err::NotSupported;
}
} // namespace quorvel
