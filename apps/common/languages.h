// The language the Qt containers speak: their catalogues beside the library's, and Qt's (the
// file dialogs, the standard buttons) where Debian's qt6-translations-l10n installed them.
#pragma once

#include <functional>

#include <QLocale>
#include <QString>
#include <QStringList>

class QObject;

namespace quorvel::form {

// Adds the catalogues of the containers' shared parts to those the library installs (once); a
// container adds its own with qt::addCatalogueDomain.
void addCatalogues();
// Installs `name`'s catalogues ("de", "pseudo"; "" or "en" for English) for the library, the
// containers and Qt; open windows follow. False when no catalogue of that language ships
// (English is shown then).
bool chooseLanguage(const QString& name);
// The same for the first of the locale's UI languages that has a catalogue.
bool chooseLanguage(const QLocale& locale);
// The languages to choose from: "en" and those that ship.
QStringList languages();

// Sets a window's texts now and again on each language change it receives: a dialog that is
// open when the language changes reads in the new one.
void keepTranslated(QObject* window, std::function<void()> setTexts);

} // namespace quorvel::form
