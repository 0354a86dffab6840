// --script: the automation language on Qt Quick, transcript on standard output.
#pragma once

#include <QString>

namespace quorvel::quick {

// Exit status: 0, 2 when a line had a syntax error, 1 when the script cannot be read.
int runScript(const QString& file);

} // namespace quorvel::quick
