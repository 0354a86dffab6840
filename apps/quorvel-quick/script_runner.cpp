#include "script_runner.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "automation/files/form_bag_files.h"
#include "automation/interpreter.h"
#include "quick_driver.h"
#include "quick_form.h"

namespace quorvel::quick {

int runScript(const QString& file) {
    std::ifstream in;
    const bool stdinScript = file == QStringLiteral("-");
    if (!stdinScript) {
        std::error_code ec;
        in.open(file.toStdString(), std::ios::binary);
        if (!in || std::filesystem::is_directory(file.toStdString(), ec)) {
            std::cerr << "quorvel-quick: cannot open " << file.toStdString() << "\n";
            return 1;
        }
    }

    // The window a person would watch: the script's form, active, so that keys reach the
    // control that has the focus.
    QuickForm form(false);
    form.window().setTitle(QStringLiteral("quorvel-quick - %1").arg(file));
    form.window().show();
    form.window().requestActivate();
    QElapsedTimer waited;
    waited.start();
    while (!form.window().isActive() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    QuickDriver driver(form);
    automation::Interpreter interp(driver, std::cout);
    automation::FormBagFiles files;
    interp.setBagFiles(&files);
    interp.run(stdinScript ? std::cin : in);
    if (!interp.readFailure().empty())
        std::cerr << "quorvel-quick: "
                  << (stdinScript ? std::string("standard input") : file.toStdString()) << ": "
                  << interp.readFailure() << "; the script stopped there\n";
    return interp.exitStatus();
}

} // namespace quorvel::quick
