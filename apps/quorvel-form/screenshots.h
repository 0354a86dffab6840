// --screenshot and --page-screenshot: render offscreen, write a PNG, exit status 0 or 1.
#pragma once

#include <QString>

#include "formfile/formfile.h"
#include "qt_container.h"

namespace quorvel::form {

class FormWindow;

int screenshotForm(FormWindow& window, const QString& png);
// The property dialog of the form's first control, as the designer opens it.
int screenshotPage(FormWindow& window, const QString& png);

} // namespace quorvel::form
