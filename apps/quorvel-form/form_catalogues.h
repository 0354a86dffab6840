// quorvel-form's own catalogues.
#pragma once

namespace quorvel::form {

// Adds quorvel-form's catalogues and those of the containers' shared parts to those the
// library installs (once); every choice of language then installs them too.
void addFormCatalogues();

} // namespace quorvel::form
