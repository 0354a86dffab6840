/*
 * Runs one automation script and turns its outcome into an exit status. open must come before run,
 * as it records the name and opens the stream that run reads. A file goes to the interpreter as a
 * stream, while standard input is fed to it in pieces from an event loop. Either way the
 * interpreter keeps a read failure, which is printed once the script has ended.
 */
#include "script_session.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>

#include "automation/files/form_bag_files.h"

namespace quorvel::form {

namespace {

// While a pipe waits for its writer the windows take input, repaint and answer assistive
// technologies.
void runFromStandardInput(automation::Interpreter& interp) {
    QEventLoop loop;
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    bool done = false;
    // quit() acts only on a loop that is running, so `done` also records the end and keeps exec()
    // from being entered after it.
    auto end = [&] {
        done = true;
        notifier.setEnabled(false);
        loop.quit();
    };
    QObject::connect(&notifier, &QSocketNotifier::activated, &loop, [&] {
        // A command may run a nested event loop (a dialog the script answers): no more input
        // is taken until it is done.
        notifier.setEnabled(false);
        char buf[64 * 1024];
        const ssize_t got = ::read(STDIN_FILENO, buf, sizeof buf);
        // Nothing was read, but the input has not ended: the notifier is switched on again and the
        // wait goes on.
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            notifier.setEnabled(true);
            return;
        }
        if (got < 0) {
            interp.readFailed(std::string("could not be read: ") + std::strerror(errno));
            return end();
        }
        // Zero bytes mean that the writer closed its end. That is tested first, so feed never gets
        // an empty block; a false from feed stops the reading too.
        if (got == 0 || !interp.feed(std::string_view(buf, static_cast<size_t>(got)))) return end();
        notifier.setEnabled(true);
    });
    if (!done) loop.exec();
    interp.finish();
}

bool fromStandardInput(const QString& file) {
    return file == QStringLiteral("-");
}

} // namespace

bool ScriptSession::open(const QString& file) {
    file_ = file;
    if (fromStandardInput(file)) return true;
    std::error_code ec;
    in_.open(file.toStdString(), std::ios::binary);
    // Opening a directory as a stream can succeed on Linux and fail only at the first read, so it
    // is tested for by itself. With `ec` an error in that test gives false instead of an
    // exception.
    if (!in_ || std::filesystem::is_directory(file.toStdString(), ec)) {
        std::cerr << QCoreApplication::applicationName().toStdString() << ": cannot open "
                  << file.toStdString() << "\n";
        return false;
    }
    return true;
}

int ScriptSession::run(automation::Driver& driver,
                       const std::function<void(automation::Interpreter&)>& prepare) {
    automation::Interpreter interp(driver, std::cout);
    automation::FormBagFiles files;
    interp.setBagFiles(&files);
    // Before the first line is read, so that the script can use the container's commands from its
    // start.
    if (prepare) prepare(interp);
    const bool stdinScript = fromStandardInput(file_);
    if (stdinScript)
        runFromStandardInput(interp);
    else
        interp.run(in_);
    if (!interp.readFailure().empty())
        std::cerr << QCoreApplication::applicationName().toStdString() << ": "
                  << (stdinScript ? std::string("standard input") : file_.toStdString()) << ": "
                  << interp.readFailure() << "; the script stopped there\n";
    return interp.exitStatus();
}

} // namespace quorvel::form
