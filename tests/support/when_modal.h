// For Qt tests that open a modal dialog: the test's code runs inside the dialog's own loop.
#pragma once

#include <functional>

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace quorvel::testsupport {

// Runs `f` on the modal dialog once one is up (from inside its modal loop).
inline void whenModal(std::function<void(QWidget*)> f) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, f] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        f(modal);
    });
    timer->start();
}

} // namespace quorvel::testsupport
