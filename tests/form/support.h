// A container for the Qt tests: records change reports and events; shows modal forms as real
// dialogs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>

#include "host/memory/site.h"
#include "model/quorvel.h"
#include "qt/page/modal_dialog.h"

namespace quorvel::formtest {

class Site : public host::memory::Site {
public:
    Site() {
        onChanged = [this](std::string_view name) {
            log.push_back("changed " + std::string(name));
        };
        onEvent = [this](host::EventId id, std::span<const host::EventArg>) {
            log.push_back("event " + std::string(quorvelEvents()[static_cast<int>(id) - 1].name));
        };
        onModal = [this](host::ModalForm& form) {
            ++modals;
            return qt::page::showModal(form, whenShown);
        };
    }

    std::vector<std::string> take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    int modals = 0;
    // Runs once a modal dialog is up; it must close the dialog.
    std::function<void(qt::page::ModalDialog&)> whenShown;
};

// A control placed at the design size and shown, with the log cleared.
struct Shown {
    Site site;
    Quorvel q{site};
    Shown() {
        (void)q.userControl().SetSize(kDesignWidth, kDesignHeight);
        (void)q.Show();
        site.take();
    }
};

// A person's click at the centre of a widget (or at `pos`).
inline void click(QWidget* w, QPoint pos = {}) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, pos.isNull() ? w->rect().center() : pos);
}

} // namespace quorvel::formtest
