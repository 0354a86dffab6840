#include "script_runner.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QPainter>
#include <QScrollArea>
#include <QSocketNotifier>
#include <QVBoxLayout>

#include "automation/files/form_bag_files.h"
#include "automation/interpreter.h"
#include "design_commands.h"
#include "form_window.h"
#include "qt_driver.h"

namespace quorvel::form {

namespace {

// The script's own controls on the Qt driver; screenshots of the designer window.
class DesignerDriver final : public automation::Driver {
public:
    DesignerDriver(QtDriver& inner, FormWindow& window) : inner_(&inner), window_(&window) {}

    std::unique_ptr<automation::PlacedControl> place(host::Site& site) override {
        return inner_->place(site);
    }
    // The whole window, and beside it each dialog that is open (the property page).
    automation::Reply screenshot(const std::string& path) override {
        QApplication::processEvents();
        std::vector<QPixmap> shots{window_->grab()};
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window_ && w->isVisible() && qobject_cast<QDialog*>(w) != nullptr)
                shots.push_back(w->grab());
        constexpr int kGap = 8;
        QSize size(-kGap, 0);
        for (const QPixmap& p : shots)
            size = QSize(size.width() + kGap + p.width(), std::max(size.height(), p.height()));
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(128, 128, 128));
        QPainter painter(&image);
        int x = 0;
        for (const QPixmap& p : shots) {
            painter.drawPixmap(x, 0, p);
            x += p.width() + kGap;
        }
        painter.end();
        if (!image.save(QString::fromStdString(path), "PNG"))
            return automation::Reply::failure("cannot write " + path);
        return automation::Reply::ok();
    }
    std::unique_ptr<automation::PlacedPage> openPage() override { return inner_->openPage(); }
    host::Status showModal(host::ModalForm& form, std::function<void()> unloaded) override {
        return inner_->showModal(form, std::move(unloaded));
    }

private:
    QtDriver* inner_;
    FormWindow* window_;
};

// Standard input read as it arrives, each line run as soon as it is whole, the event loop
// running in between: while a pipe waits for its writer the windows take input, repaint and
// answer assistive technologies.
void runFromStandardInput(automation::Interpreter& interp) {
    QEventLoop loop;
    QSocketNotifier notifier(STDIN_FILENO, QSocketNotifier::Read);
    bool done = false;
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
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            notifier.setEnabled(true);
            return;
        }
        if (got < 0) {
            interp.readFailed(std::string("could not be read: ") + std::strerror(errno));
            return end();
        }
        if (got == 0 || !interp.feed(std::string_view(buf, static_cast<size_t>(got)))) return end();
        notifier.setEnabled(true);
    });
    if (!done) loop.exec();
    interp.finish();
}

} // namespace

int runScript(const QString& file, const QString& formPath) {
    std::unique_ptr<FormWindow> designer;
    if (!formPath.isEmpty()) {
        auto loaded = formfile::load(formPath.toStdString());
        if (!loaded) {
            std::cerr << "quorvel-form: " << loaded.error().message << "\n";
            return 1;
        }
        designer = std::make_unique<FormWindow>(std::move(loaded).value(),
                                                QFileInfo(formPath).absoluteFilePath(), true,
                                                nullptr, false);
    }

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

    QtDriver qtDriver(*form);
    std::unique_ptr<DesignerDriver> designerDriver;
    automation::Driver* driver = &qtDriver;
    if (designer != nullptr) {
        designer->show();
        QApplication::processEvents();
        designerDriver = std::make_unique<DesignerDriver>(qtDriver, *designer);
        driver = designerDriver.get();
    }
    automation::Interpreter interp(*driver, std::cout);
    automation::FormBagFiles files;
    interp.setBagFiles(&files);
    if (designer != nullptr) addDesignCommands(interp.commands(), *designer);
    if (stdinScript)
        runFromStandardInput(interp);
    else
        interp.run(in);
    if (!interp.readFailure().empty())
        std::cerr << "quorvel-form: "
                  << (stdinScript ? std::string("standard input") : file.toStdString()) << ": "
                  << interp.readFailure() << "; the script stopped there\n";
    return interp.exitStatus();
}

} // namespace quorvel::form
