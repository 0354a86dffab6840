// What the Qt containers' command lines share: the application object, the options both take,
// the language, and the form a command line names.
#pragma once

#include <memory>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "formfile/formfile.h"

namespace quorvel::form {

// Whether the command line asks for no more than --version or --help, which need no display.
bool onlyAsksForInformation(int argc, char** argv);
// Names the application `name`, with the project's organisation and version.
void nameApplication(const QString& name);

// The application object, named `name`: a plain QCoreApplication when the command line asks
// only for information, else an `App` (QApplication, QGuiApplication).
template <class App>
std::unique_ptr<QCoreApplication> startApplication(int& argc, char** argv, const QString& name) {
    std::unique_ptr<QCoreApplication> app;
    if (onlyAsksForInformation(argc, argv))
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<App>(argc, argv);
    nameApplication(name);
    return app;
}

// Prints "<application name>: <message>" on standard error; returns 1, the exit status.
int fail(const QString& message);

// The options both containers take.
struct ContainerOptions {
    QCommandLineOption screenshot;
    QCommandLineOption script;
    QCommandLineOption lang;
};
ContainerOptions containerOptions();

// Installs the catalogues --lang names, or the locale's without it. False, with the message
// printed, when --lang names a language none ships.
bool chooseLanguage(const QCommandLineParser& parser, const QCommandLineOption& lang);

// The form a command line names, or the built-in sample.
struct CommandLineForm {
    formfile::Form form;
    // Absolute; empty for the sample.
    QString path;
    // How messages name it: its path, or "the sample form".
    QString name() const;
};
// Loads the form of `arguments` (none: the sample; one: a form file). False, with the message
// printed, when there are more or the file cannot be loaded.
bool loadForm(const QStringList& arguments, CommandLineForm& out);
// Whether a screenshot of the form fits at `dpr` device pixels a pixel; when not, the
// message is printed.
bool screenshotFits(const CommandLineForm& form, double dpr);

} // namespace quorvel::form
