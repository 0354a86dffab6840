#include "script_runner.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include <QApplication>
#include <QScrollArea>
#include <QVBoxLayout>

#include "automation/files/form_bag_files.h"
#include "automation/interpreter.h"
#include "qt_driver.h"

namespace quorvel::form {

int runScript(const QString& file) {
    std::ifstream in;
    const bool stdinScript = file == QStringLiteral("-");
    if (!stdinScript) {
        std::error_code ec;
        in.open(file.toStdString(), std::ios::binary);
        if (!in || std::filesystem::is_directory(file.toStdString(), ec)) {
            std::cerr << "quorvel-form: cannot open " << file.toStdString() << "\n";
            return 1;
        }
    }

    // The window a person would watch: the script's form.
    QWidget window;
    window.setWindowTitle(QStringLiteral("quorvel-form - %1").arg(file));
    auto* form = new QWidget(&window);
    form->setObjectName(QStringLiteral("scriptForm"));
    form->setAutoFillBackground(true);
    form->setFixedSize(320, 200);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    QApplication::processEvents();

    QtDriver driver(*form);
    automation::Interpreter interp(driver, std::cout);
    automation::FormBagFiles files;
    interp.setBagFiles(&files);
    interp.run(stdinScript ? std::cin : in);
    if (!interp.readFailure().empty())
        std::cerr << "quorvel-form: "
                  << (stdinScript ? std::string("standard input") : file.toStdString()) << ": "
                  << interp.readFailure() << "; the script stopped there\n";
    return interp.exitStatus();
}

} // namespace quorvel::form
