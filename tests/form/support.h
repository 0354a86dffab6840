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

#include "host/site.h"
#include "model/quorvel.h"
#include "qt/page/modal_dialog.h"

namespace quorvel::formtest {

class Site : public host::Site {
public:
    void PropertyChanged(std::string_view name) override {
        log.push_back("changed " + std::string(name));
    }
    void RaiseEvent(host::EventId id, std::span<const host::EventArg>) override {
        log.push_back("event " + std::string(quorvelEvents()[static_cast<int>(id) - 1].name));
    }
    host::Font AmbientFont() const override { return {}; }
    host::OleColor AmbientForeColor() const override { return 0x80000012; }
    host::OleColor AmbientBackColor() const override { return 0x8000000F; }
    host::Status ShowModal(host::ModalForm& form) override {
        ++modals;
        return qt::page::showModal(form, whenShown);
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
