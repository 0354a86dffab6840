/*
 * Grabs widgets to PNG files and turns each failure into a message and exit status 1. The size
 * limits are tested in one place, on a form's twips before any window is needed or on the live
 * canvas before it is grabbed. Both entry points show the window and let pending events run before
 * they read or grab it.
 */
#include "screenshots.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <QApplication>
#include <QPixmap>
#include <QuorvelWidget>

#include "form_window.h"
#include "host/variant.h"
#include "proppage/quorvel_prprts.h"
#include "qt/page/property_dialog.h"

namespace quorvel::form {

QString shotRefusal(double width, double height) {
    // Both bounds are inclusive: 16384 x 2048 is exactly the pixel limit and passes, 16384 x 2049
    // does not.
    if (width <= kMaxShotSide && height <= kMaxShotSide && width * height <= kMaxShotPixels)
        return {};
    return QStringLiteral("a screenshot holds at most %1 pixels a side and %2 pixels in all")
        .arg(kMaxShotSide)
        .arg(kMaxShotPixels);
}

QString formShotRefusal(const formfile::Form& form, double dpr) {
    // As the form is shown: 15 twips a pixel, at least one pixel each way.
    const double w = std::max(1.0, std::round(form.width / 15.0)) * dpr;
    // The sample's 8040 x 2880 twips give 536 x 192 pixels, or 1072 x 384 at a dpr of 2.
    const double h = std::max(1.0, std::round(form.height / 15.0)) * dpr;
    const QString why = shotRefusal(w, h);
    if (why.isEmpty()) return {};
    auto pixels = [](double n) {
        // From 1e12 up, three significant digits keep the message short.
        return n < 1e12 ? QString::number(n, 'f', 0) : QString::number(n, 'g', 3);
    };
    return QStringLiteral("the form is %1 x %2 twips (%3 x %4 pixels); %5")
        .arg(QString::fromStdString(host::formatSingle(form.width)),
             QString::fromStdString(host::formatSingle(form.height)), pixels(w), pixels(h), why);
}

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
    // The canvas is measured in logical pixels but a grab is allocated in device pixels, so the
    // test must scale first and come before the grab.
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
    for (const QString& problem : window.loadProblems())
        std::cerr << "quorvel-form: " << name.toStdString() << ": " << problem.toStdString()
                  << "\n";
    // Status 1 here comes with a PNG already written.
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
    QuorvelPrprts page;
    // Declared after page, so it is destroyed first.
    qt::page::PropertyDialog dialog(page, &window);
    (void)page.page().Select(std::vector<host::Dispatch*>{&canvas.controls().front()->control()});
    dialog.show();
    QApplication::processEvents();
    return save(dialog.grab(), png);
}

} // namespace quorvel::form
