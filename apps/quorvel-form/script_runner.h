// --script: the automation language on real widgets, transcript on standard output.
#pragma once

#include <QString>

namespace quorvel::form {

// Exit status: 0, 2 when a line had a syntax error, 1 when the script or the form cannot be
// read. With `form`, the script also works the designer on that form file, opened in design
// mode (the design commands), and `screenshot` takes the whole designer window.
int runScript(const QString& file, const QString& form = {});

} // namespace quorvel::form
