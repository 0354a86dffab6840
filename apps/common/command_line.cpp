/*
 * Turns a container's command line into what it starts with: the application's identity, its
 * options, the installed catalogues and the form to show. The scan of the raw arguments comes
 * first, because its answer decides which application object is made; the helpers that work on a
 * parser or an argument list run later. A helper that refuses a request prints the reason through
 * fail and returns false, so its caller only has to pick the exit status.
 */
#include "command_line.h"

#include <iostream>
#include <string_view>

#include <QFileInfo>

#include "languages.h"
#include "qt_container.h"
#include "quorvel/version.h"
#include "sample_form.h"

namespace quorvel::form {

// Matches whole arguments, wherever they stand after the program name. A joined spelling such as
// "-hv" is not recognised, and the full application object is then made.
bool onlyAsksForInformation(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--version" || a == "-v" || a == "--help" || a == "-h" || a == "--help-all")
            return true;
    }
    return false;
}

void nameApplication(const QString& name) {
    QCoreApplication::setApplicationName(name);
    QCoreApplication::setOrganizationName(QStringLiteral("quorvel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(quorvel::version()));
}

int fail(const QString& message) {
    std::cerr << QCoreApplication::applicationName().toStdString() << ": " << message.toStdString()
              << "\n";
    return 1;
}

ContainerOptions containerOptions() {
    return {
        QCommandLineOption(QStringLiteral("screenshot"),
                           QStringLiteral("Render the form to a PNG file and exit."),
                           QStringLiteral("PNG")),
        QCommandLineOption(QStringLiteral("script"),
                           QStringLiteral("Run a script of the automation language (- for "
                                          "standard input) and exit."),
                           QStringLiteral("FILE")),
        QCommandLineOption(QStringLiteral("lang"),
                           QStringLiteral("Show the texts in LANGUAGE (%1) rather than the "
                                          "locale's.")
                               .arg(languages().join(QStringLiteral(", "))),
                           QStringLiteral("LANGUAGE")),
    };
}

bool chooseLanguage(const QCommandLineParser& parser, const QCommandLineOption& lang) {
    if (!parser.isSet(lang)) {
        // The result is dropped on purpose: a locale without a catalogue shows English, which is
        // no error when nobody asked for a language.
        chooseLanguage(QLocale());
        return true;
    }
    if (chooseLanguage(parser.value(lang))) return true;
    fail(QStringLiteral("no texts in the language '%1'; there are %2")
             .arg(parser.value(lang), languages().join(QStringLiteral(", "))));
    return false;
}

QString CommandLineForm::name() const {
    return path.isEmpty() ? QStringLiteral("the sample form") : path;
}

bool loadForm(const QStringList& arguments, CommandLineForm& out) {
    if (arguments.size() > 1) {
        fail(QStringLiteral("one form file at most"));
        return false;
    }
    // The sample goes in before the file is tried, so a failed load leaves `out` with the sample
    // and an empty path. With two or more arguments `out` is not touched.
    out.form = sampleForm();
    out.path.clear();
    if (arguments.isEmpty()) return true;
    auto loaded = formfile::load(arguments.front().toStdString());
    if (!loaded) {
        fail(QString::fromStdString(loaded.error().message));
        return false;
    }
    out.form = std::move(loaded).value();
    // Absolute, so that it goes on naming the same file if the working directory changes.
    out.path = QFileInfo(arguments.front()).absoluteFilePath();
    return true;
}

bool screenshotFits(const CommandLineForm& form, double dpr) {
    const QString why = formShotRefusal(form.form, dpr);
    if (why.isEmpty()) return true;
    fail(form.name() + QStringLiteral(": ") + why);
    return false;
}

} // namespace quorvel::form
