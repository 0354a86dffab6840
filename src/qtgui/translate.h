// The core's texts in the installed catalogues' language.
#pragma once

#include <QString>

#include "host/text.h"
#include "quorvel/qtgui_export.h"

namespace quorvel::qt {

// The message looked up in the installed catalogues (its English source where none has it) with
// its arguments, themselves translated, filled in; a literal as written.
QUORVEL_QTGUI_EXPORT QString translate(const host::Text& t);

} // namespace quorvel::qt
