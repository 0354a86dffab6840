// quorvel-quick: the Qt Quick container of the control.
//
//   quorvel-quick [FORM]                  the form (the built-in sample without FORM) in a
//                                         window, run mode, with the log of its events
//   quorvel-quick --screenshot PNG [FORM] renders the form to a PNG file and exits
//   quorvel-quick --script FILE           runs a script of the automation language through
//                                         real Qt Quick events and prints its transcript
//   quorvel-quick --version               prints the version
#include <iostream>
#include <memory>
#include <string_view>

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QQuickWindow>

#include "qt_container.h"
#include "quick_form.h"
#include "quorvel/version.h"
#include "sample_form.h"
#include "script_runner.h"

namespace {

int fail(const QString& message) {
    std::cerr << "quorvel-quick: " << message.toStdString() << "\n";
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

// Renders the form's window offscreen and writes it; 1 when it cannot, or when a control
// could not read its settings (the picture is not the saved form then).
int screenshot(const quorvel::formfile::Form& form, const QString& name, const QString& png) {
    quorvel::quick::QuickForm view(false);
    QStringList problems;
    view.load(form, &problems);
    view.window().show();
    QCoreApplication::processEvents();
    const QImage shot = view.window().grabWindow();
    if (shot.isNull() || !shot.save(png, "PNG")) return fail(QStringLiteral("cannot write ") + png);
    for (const QString& problem : problems)
        std::cerr << "quorvel-quick: " << name.toStdString() << ": " << problem.toStdString()
                  << "\n";
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::unique_ptr<QCoreApplication> app;
    if (onlyAsksForInformation(argc, argv))
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvel-quick"));
    QCoreApplication::setOrganizationName(QStringLiteral("quorvel"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(quorvel::version()));
    // Without a display there is no GPU to render with: the software scene graph draws.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen") &&
        qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The Qt Quick container of the Quorvel control."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption shot(QStringLiteral("screenshot"),
                                  QStringLiteral("Render the form to a PNG file and exit."),
                                  QStringLiteral("PNG"));
    const QCommandLineOption script(
        QStringLiteral("script"),
        QStringLiteral("Run a script of the automation language (- for standard input) and exit."),
        QStringLiteral("FILE"));
    parser.addOptions({shot, script});
    parser.addPositionalArgument(QStringLiteral("FORM"),
                                 QStringLiteral("A form file; the built-in sample without it."));
    parser.process(*app);

    if (parser.positionalArguments().size() > 1)
        return fail(QStringLiteral("one form file at most"));
    if (parser.isSet(script)) {
        // The script works on controls of its own; a form file goes with the designer's
        // scripts, which this container has not.
        if (!parser.positionalArguments().isEmpty())
            return fail(QStringLiteral("--script runs on the script's own controls and takes no "
                                       "form file (quorvel-form FORM --script works a form in "
                                       "its designer)"));
        return quorvel::quick::runScript(parser.value(script));
    }

    quorvel::formfile::Form form = quorvel::form::sampleForm();
    QString path;
    if (parser.positionalArguments().size() == 1) {
        path = parser.positionalArguments().front();
        auto loaded = quorvel::formfile::load(path.toStdString());
        if (!loaded) return fail(QString::fromStdString(loaded.error().message));
        form = std::move(loaded).value();
        path = QFileInfo(path).absoluteFilePath();
    }
    const QString name = path.isEmpty() ? QStringLiteral("the sample form") : path;

    if (parser.isSet(shot)) {
        const QString why = quorvel::form::formShotRefusal(form, qApp->devicePixelRatio());
        if (!why.isEmpty()) return fail(name + QStringLiteral(": ") + why);
        return screenshot(form, name, parser.value(shot));
    }

    quorvel::quick::QuickForm view(true);
    QStringList problems;
    view.load(form, &problems);
    for (const QString& problem : problems)
        view.log(problem);
    view.window().show();
    return QApplication::exec();
}
