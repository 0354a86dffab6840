// quorvel-quick: the Qt Quick container of the control.
//
//   quorvel-quick [FORM]                  the form (the built-in sample without FORM) in a
//                                         window, run mode, with the log of its events
//   quorvel-quick --screenshot PNG [FORM] renders the form to a PNG file and exits
//   quorvel-quick --script FILE           runs a script of the automation language through
//                                         real Qt Quick events and prints its transcript
//   quorvel-quick --lang LANGUAGE ...     shows the texts in LANGUAGE
//   quorvel-quick --version               prints the version
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickWindow>

#include "command_line.h"
#include "quick_form.h"
#include "script_runner.h"

namespace {

// Renders the form's window offscreen and writes it; 1 when it cannot, or when a control
// could not read its settings (the picture is not the saved form then).
int screenshot(const quorvel::form::CommandLineForm& form, const QString& png) {
    quorvel::quick::QuickForm view(false);
    QStringList problems;
    view.load(form.form, &problems);
    view.window().show();
    QCoreApplication::processEvents();
    const QImage shot = view.window().grabWindow();
    if (shot.isNull() || !shot.save(png, "PNG"))
        return quorvel::form::fail(QStringLiteral("cannot write ") + png);
    for (const QString& problem : problems)
        quorvel::form::fail(form.name() + QStringLiteral(": ") + problem);
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    using namespace quorvel::form;
    auto app = startApplication<QGuiApplication>(argc, argv, QStringLiteral("quorvel-quick"));
    // Without a display there is no GPU to render with: the software scene graph draws.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen") &&
        qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The Qt Quick container of the Quorvel control."));
    parser.addHelpOption();
    parser.addVersionOption();
    const ContainerOptions options = containerOptions();
    parser.addOptions({options.screenshot, options.script, options.lang});
    parser.addPositionalArgument(QStringLiteral("FORM"),
                                 QStringLiteral("A form file; the built-in sample without it."));
    parser.process(*app);
    if (!chooseLanguage(parser, options.lang)) return 1;

    if (parser.isSet(options.script)) {
        // The script works on controls of its own; a form file goes with the designer's
        // scripts, which this container has not.
        if (parser.positionalArguments().size() > 1)
            return fail(QStringLiteral("one form file at most"));
        if (!parser.positionalArguments().isEmpty())
            return fail(QStringLiteral("--script runs on the script's own controls and takes no "
                                       "form file (quorvel-form FORM --script works a form in "
                                       "its designer)"));
        return quorvel::quick::runScript(parser.value(options.script));
    }

    CommandLineForm form;
    if (!loadForm(parser.positionalArguments(), form)) return 1;
    if (parser.isSet(options.screenshot)) {
        if (!screenshotFits(form, qApp->devicePixelRatio())) return 1;
        return screenshot(form, parser.value(options.screenshot));
    }

    quorvel::quick::QuickForm view(true);
    QStringList problems;
    view.load(form.form, &problems);
    for (const QString& problem : problems)
        view.log(problem);
    view.window().show();
    return QCoreApplication::exec();
}
