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
#include <QApplication>
#include <QCommandLineParser>

#include "command_line.h"
#include "form_catalogues.h"
#include "form_window.h"
#include "screenshots.h"
#include "script_runner.h"

int main(int argc, char** argv) {
    using namespace quorvel::form;
    auto app = startApplication<QApplication>(argc, argv, QStringLiteral("quorvel-form"));
    addFormCatalogues();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Qt container of the Quorvel control."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption design(QStringLiteral("design"),
                                    QStringLiteral("Start in design mode."));
    const ContainerOptions options = containerOptions();
    const QCommandLineOption pageShot(
        QStringLiteral("page-screenshot"),
        QStringLiteral("Render the property page of the form's first control and exit."),
        QStringLiteral("PNG"));
    parser.addOptions({design, options.screenshot, pageShot, options.script, options.lang});
    parser.addPositionalArgument(QStringLiteral("FORM"),
                                 QStringLiteral("A form file; the built-in sample without it."));
    parser.process(*app);
    if (!chooseLanguage(parser, options.lang)) return 1;

    if (parser.isSet(options.script)) {
        if (parser.positionalArguments().size() > 1)
            return fail(QStringLiteral("one form file at most"));
        return runScript(parser.value(options.script), parser.positionalArguments().value(0));
    }

    CommandLineForm form;
    if (!loadForm(parser.positionalArguments(), form)) return 1;
    if (parser.isSet(options.screenshot) && !screenshotFits(form, qApp->devicePixelRatio()))
        return 1;
    // Renders leave the settings of interactive use alone.
    const bool render = parser.isSet(options.screenshot) || parser.isSet(pageShot);
    FormWindow window(std::move(form.form), form.path, parser.isSet(design), nullptr, !render);
    if (parser.isSet(options.screenshot))
        return screenshotForm(window, parser.value(options.screenshot));
    if (parser.isSet(pageShot)) return screenshotPage(window, parser.value(pageShot));
    window.show();
    return QApplication::exec();
}
