// The form quorvel-form opens when it is given none: a few controls that show the features.
#pragma once

#include "formfile/formfile.h"

namespace quorvel::form {

formfile::Form sampleForm();

} // namespace quorvel::form
