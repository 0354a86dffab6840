/*
 * Shows a form window or a property dialog, grabs it into a pixmap and writes that as PNG, giving
 * back an exit status. Both entry points show the window and let the event loop run before they
 * measure or grab, so that pending layout and show events are handled first. Messages go to
 * standard error.
 */
#include "screenshots.h"

#include <iostream>

#include <QApplication>
#include <QPixmap>
#include <QuorvelWidget>

#include "form_window.h"
#include "proppage/quorvel_prprts.h"
#include "qt/page/property_dialog.h"

namespace quorvel::form {

namespace {
int save(const QPixmap& shot, const QString& png) {
    if (!shot.save(png, "PNG")) {
        std::cerr << "quorvel-form: cannot write " << png.toStdString() << "\n";
        return 1;
    }
    return 0;
}
} // namespace

int screenshotForm(FormWindow& window, const QString& png) {
    window.show();
    QApplication::processEvents();
    FormCanvas& canvas = window.canvas();
    const double dpr = canvas.devicePixelRatioF();
    // The limit applies to device pixels, while the message gives logical ones: a canvas 1000 wide
    // at ratio 2 is checked as 2000.
    if (QString why = shotRefusal(canvas.width() * dpr, canvas.height() * dpr); !why.isEmpty()) {
        std::cerr << "quorvel-form: the form is " << canvas.width() << " x " << canvas.height()
                  << " pixels; " << why.toStdString() << "\n";
        return 1;
    }
    if (int written = save(canvas.grab(), png); written != 0) return written;
    // The picture is written, but a control that could not read its settings is not the
    // saved form: say so, as the window does.
    const QString name =
        window.path().isEmpty() ? QStringLiteral("the sample form") : window.path();
    // These problems turn the status to 1 although the PNG stays on disk.
    for (const QString& problem : window.loadProblems())
        std::cerr << "quorvel-form: " << name.toStdString() << ": " << problem.toStdString()
                  << "\n";
    return window.loadProblems().isEmpty() ? 0 : 1;
}

int screenshotPage(FormWindow& window, const QString& png) {
    window.setDesignMode(true);
    window.show();
    QApplication::processEvents();
    FormCanvas& canvas = window.canvas();
    if (canvas.controls().empty()) {
        std::cerr << "quorvel-form: the form has no control to show the page of\n";
        return 1;
    }
    // Declared before the dialog built on it, so it is destroyed after the dialog.
    QuorvelPrprts page;
    qt::page::PropertyDialog dialog(page, &window);
    (void)page.page().Select(std::vector<host::Dispatch*>{&canvas.controls().front()->control()});
    dialog.show();
    QApplication::processEvents();
    return save(dialog.grab(), png);
}

} // namespace quorvel::form
