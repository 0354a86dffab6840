/// \file
/// The language of Quorvel's texts: the property page, the about box, what assistive technology
/// hears of the control, and the Designer plugin's and quorvel-form's own texts.
///
/// The catalogues are compiled into the libraries. When the application object starts (or, when
/// the library is loaded later, as from a plugin, at once), the library installs the catalogue
/// for QLocale(): its first UI language that has one, falling back from a name with a region
/// (de_AT) to the language (de); English where none has one. Nothing is needed in the
/// application. The call below chooses another language, or none.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include "quorvel/qtgui_export.h"

namespace quorvel::qt {

/// Installs the catalogues of `name` ("de", "fr_CA", "ar", "pseudo"; falling back from a region
/// to the language) in place of the current ones; "" removes them, so that every text is
/// English. Widgets that are open are told (QEvent::LanguageChange) and show the new language.
/// False, with English installed, when no catalogue of that language ships. Call it on the main
/// thread.
QUORVEL_QTGUI_EXPORT bool setLanguage(const QString& name);
/// The same for the first of `locale`'s UI languages that has a catalogue.
QUORVEL_QTGUI_EXPORT bool setLanguage(const QLocale& locale);
/// The language whose catalogues are installed ("de", "pseudo"); empty for English.
QUORVEL_QTGUI_EXPORT QString language();
/// The languages that ship, "pseudo" among them (longer, accented, bracketed texts that show
/// where a translation would be cut).
QUORVEL_QTGUI_EXPORT QStringList availableLanguages();
/// The direction the installed catalogue's language is written in; the application's layout
/// direction when the texts are English.
QUORVEL_QTGUI_EXPORT Qt::LayoutDirection textDirection();

/// A component with catalogues of its own (the Designer plugin, quorvel-form) adds them here, as
/// ":/quorvel/i18n/<domain>_<language>.qm" resources; they follow every choice of language.
QUORVEL_QTGUI_EXPORT void addCatalogueDomain(const QString& domain);

} // namespace quorvel::qt
