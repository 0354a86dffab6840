// quorvel-form: the Qt container of the control.
//
//   quorvel-form [FORM]                  the form (the built-in sample without FORM), run mode
//   quorvel-form --design [FORM]         the same in design mode
//   quorvel-form --screenshot PNG [FORM] renders the form to a PNG file and exits
//   quorvel-form --page-screenshot PNG [FORM]
//                                        renders the property page of the form's first control
//   quorvel-form --version               prints the version
//   quorvel-form [FORM] --script FILE    runs a script of the automation language on real
//                                        widgets and prints its transcript; with FORM, the
//                                        script also works the designer on that form
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string_view>

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include "form_window.h"
#include "languages.h"
#include "quorvel/version.h"
#include "sample_form.h"
#include "screenshots.h"
#include "script_runner.h"

namespace {

int fail(const QString& message) {
    std::cerr << "quorvel-form: " << message.toStdString() << "\n";
    return 1;
}

// --version and --help need no display: they are answered before the GUI starts.
bool onlyAsksForInformation(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--version" || a == "-v" || a == "--help" || a == "-h" || a == "--help-all")
            return true;
    }
    return false;
}

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("quorvel-form"));
    QCoreApplication::setOrganizationName(QStringLiteral("quorvel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(quorvel::version()));
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QCoreApplication> app;
    if (onlyAsksForInformation(argc, argv))
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    nameApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Qt container of the Quorvel control."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption design(QStringLiteral("design"),
                                    QStringLiteral("Start in design mode."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render the form to a PNG file and exit."),
                                        QStringLiteral("PNG"));
    const QCommandLineOption pageShot(
        QStringLiteral("page-screenshot"),
        QStringLiteral("Render the property page of the form's first control and exit."),
        QStringLiteral("PNG"));
    const QCommandLineOption script(
        QStringLiteral("script"),
        QStringLiteral("Run a script of the automation language (- for standard input) and exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption lang(
        QStringLiteral("lang"),
        QStringLiteral("Show the texts in LANGUAGE (%1) rather than the locale's.")
            .arg(quorvel::form::languages().join(QStringLiteral(", "))),
        QStringLiteral("LANGUAGE"));
    parser.addOptions({design, screenshot, pageShot, script, lang});
    parser.addPositionalArgument(QStringLiteral("FORM"),
                                 QStringLiteral("A form file; the built-in sample without it."));
    parser.process(*app);
    if (parser.isSet(lang)) {
        if (!quorvel::form::chooseLanguage(parser.value(lang)))
            return fail(QStringLiteral("no texts in the language '%1'; there are %2")
                            .arg(parser.value(lang),
                                 quorvel::form::languages().join(QStringLiteral(", "))));
    } else {
        quorvel::form::chooseLanguage(QLocale());
    }

    if (parser.isSet(script)) {
        if (parser.positionalArguments().size() > 1)
            return fail(QStringLiteral("one form file at most"));
        const QString form = parser.positionalArguments().value(0);
        return quorvel::form::runScript(parser.value(script), form);
    }

    quorvel::formfile::Form form = quorvel::form::sampleForm();
    QString path;
    if (parser.positionalArguments().size() > 1)
        return fail(QStringLiteral("one form file at most"));
    if (parser.positionalArguments().size() == 1) {
        path = parser.positionalArguments().front();
        auto loaded = quorvel::formfile::load(path.toStdString());
        if (!loaded) return fail(QString::fromStdString(loaded.error().message));
        form = std::move(loaded).value();
        path = QFileInfo(path).absoluteFilePath();
    }

    if (parser.isSet(screenshot)) {
        const QString why = quorvel::form::formShotRefusal(form, qApp->devicePixelRatio());
        if (!why.isEmpty())
            return fail((path.isEmpty() ? QStringLiteral("the sample form") : path) +
                        QStringLiteral(": ") + why);
    }
    // Renders leave the settings of interactive use alone.
    const bool render = parser.isSet(screenshot) || parser.isSet(pageShot);
    quorvel::form::FormWindow window(std::move(form), path, parser.isSet(design), nullptr, !render);
    if (parser.isSet(screenshot))
        return quorvel::form::screenshotForm(window, parser.value(screenshot));
    if (parser.isSet(pageShot))
        return quorvel::form::screenshotPage(window, parser.value(pageShot));
    window.show();
    return QApplication::exec();
}
