// The library installs the catalogue of the default locale when the application starts: the
// application makes no call. de_CH has no catalogue of its own and falls back to German.
#include <QApplication>
#include <QLocale>

#include <iostream>

#include "host/text.h"
#include "qtgui/translate.h"
#include "quorvel_translations.h"

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Switzerland));
    QApplication app(argc, argv);
    int failures = 0;
    auto expect = [&](const QString& got, const QString& want) {
        if (got == want) return;
        std::cerr << "got '" << got.toStdString() << "', want '" << want.toStdString() << "'\n";
        ++failures;
    };
    expect(quorvel::qt::language(), QStringLiteral("de"));
    using quorvel::host::Msg;
    using quorvel::host::Text;
    expect(quorvel::qt::translate(Text(Msg::PageTitle)), QStringLiteral("Quorvel-Eigenschaften"));
    expect(
        quorvel::qt::translate(quorvel::host::errorText(quorvel::host::Err::TypeMismatch, "Cols")),
        QStringLiteral("Cols: Fehler 13 (Typen unverträglich)"));
    expect(quorvel::qt::translate(quorvel::host::itemPosition(2, 5)), QStringLiteral("2 von 5"));
    // A call chooses another language, or none.
    quorvel::qt::setLanguage(QString());
    expect(quorvel::qt::translate(Text(Msg::PageTitle)), QStringLiteral("Quorvel Properties"));
    return failures == 0 ? 0 : 1;
}
