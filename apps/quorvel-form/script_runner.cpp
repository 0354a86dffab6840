/*
 * Runs a script against controls placed on a plain form window and, when a form file is named,
 * against a designer window opened beside it. The form file is loaded first, then the script, and
 * either failure ends the run before the script's window is built. Commands then go to a QtDriver
 * directly, or through a wrapper that passes on all but screenshots, which it takes of the
 * designer.
 */
#include "script_runner.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "command_line.h"
#include "design_commands.h"
#include "form_window.h"
#include "qt_driver.h"
#include "script_session.h"

namespace quorvel::form {

namespace {

// The script's own controls on the Qt driver; screenshots of the designer window.
class DesignerDriver final : public automation::Driver {
public:
    // Keeps plain pointers to both, so the driver and the window must outlive this object;
    // runScript() declares them earlier for that.
    DesignerDriver(QtDriver& inner, FormWindow& window) : inner_(&inner), window_(&window) {}

    std::unique_ptr<automation::PlacedControl> place(host::Site& site) override {
        return inner_->place(site);
    }
    // The whole window, and beside it each dialog that is open (the property page).
    automation::Reply screenshot(const std::string& path) override {
        // Lets pending events, such as repaints after the last command, take effect before the
        // grab.
        QApplication::processEvents();
        std::vector<QPixmap> shots{window_->grab()};
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window_ && w->isVisible() && qobject_cast<QDialog*>(w) != nullptr)
                shots.push_back(w->grab());
        constexpr int kGap = 8;
        // Starting at minus one gap cancels the gap added for the first picture. Pictures 400 and
        // 300 wide give -8 + 8 + 400 = 400, then 400 + 8 + 300 = 708.
        QSize size(-kGap, 0);
        for (const QPixmap& p : shots)
            size = QSize(size.width() + kGap + p.width(), std::max(size.height(), p.height()));
        QImage image(size, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels; the grey covers the gaps and the space below
        // shorter pictures.
        image.fill(QColor(128, 128, 128));
        QPainter painter(&image);
        int x = 0;
        for (const QPixmap& p : shots) {
            painter.drawPixmap(x, 0, p);
            x += p.width() + kGap;
        }
        // The painter must let go of the image before it is saved.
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

} // namespace

int runScript(const QString& file, const QString& formPath) {
    std::unique_ptr<FormWindow> designer;
    if (!formPath.isEmpty()) {
        auto loaded = formfile::load(formPath.toStdString());
        if (!loaded) return fail(QString::fromStdString(loaded.error().message));
        designer = std::make_unique<FormWindow>(std::move(loaded).value(),
                                                QFileInfo(formPath).absoluteFilePath(), true,
                                                nullptr, false);
    }

    ScriptSession session;
    if (!session.open(file)) return 1;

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
    // Keeps the window at the layout's size hint, so it follows when the driver gives the form a
    // new fixed size.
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
    // The design commands are added only when a designer exists, since they work on its window.
    return session.run(*driver, [&](automation::Interpreter& interp) {
        if (designer != nullptr) addDesignCommands(interp.commands(), *designer);
    });
}

} // namespace quorvel::form
