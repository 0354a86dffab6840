#include "form_catalogues.h"

#include "languages.h"
#include "qtgui/quorvel_translations.h"

// Q_INIT_RESOURCE declares the registration function where it is used: outside any namespace.
static void registerFormCatalogues() {
    Q_INIT_RESOURCE(quorvel_form_i18n);
}

namespace quorvel::form {

void addFormCatalogues() {
    static bool added = false;
    if (added) return;
    added = true;
    registerFormCatalogues();
    qt::addCatalogueDomain(QStringLiteral("quorvel_form"));
    addCatalogues();
}

} // namespace quorvel::form
