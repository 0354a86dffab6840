// The form the Qt containers open when they are given none: a few controls that show the features.
#pragma once

#include "formfile/formfile.h"

namespace quorvel::form {

formfile::Form sampleForm();

} // namespace quorvel::form
