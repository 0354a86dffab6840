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
    return save(window.canvas().grab(), png);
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
    QuorvelPrprts page;
    qt::page::PropertyDialog dialog(page, &window);
    (void)page.page().Select(std::vector<host::Dispatch*>{&canvas.controls().front()->control()});
    dialog.show();
    QApplication::processEvents();
    return save(dialog.grab(), png);
}

} // namespace quorvel::form
