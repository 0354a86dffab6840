// A font object: the caption and title font of the control.
#pragma once

#include "quorvel/core_export.h"

#include <string>

namespace quorvel::host {

struct QUORVEL_CORE_EXPORT Font {
    std::string name = "MS Sans Serif";
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const Font&) const = default;
};

} // namespace quorvel::host
