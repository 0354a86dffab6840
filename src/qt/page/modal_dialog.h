// A modal form (host::ModalForm, such as the about dialog) as a real dialog: its title, a fixed
// border around its client area, and its child controls as widgets. The form's unloading (its
// own button, or the window's close box) ends the modal display.
#pragma once

#include <functional>

#include <QDialog>

#include "host/form.h"
#include "quorvel/qt_export.h"

class QPushButton;

namespace quorvel::qt::page {

class SurfaceWidget;

class QUORVEL_QT_EXPORT ModalDialog final : public QDialog {
public:
    explicit ModalDialog(host::ModalForm& form, QWidget* parent = nullptr);
    ~ModalDialog() override;

    host::ModalForm& form() const { return *form_; }
    SurfaceWidget& surfaceWidget() const { return *surface_; }
    // The widget of the form's default button; nullptr when it has none.
    QPushButton* defaultButton() const;

    // Runs once the dialog is up (a script answers it from here).
    void whenShown(std::function<void(ModalDialog&)> f) { whenShown_ = std::move(f); }
    // Runs when the form unloads, before the modal display ends.
    void whenUnloaded(std::function<void()> f) { unloaded_ = std::move(f); }

protected:
    void showEvent(QShowEvent* e) override;
    // A language change shows the title in the new language and mirrors a right-to-left one.
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void retranslate();
    host::ModalForm* form_;
    SurfaceWidget* surface_;
    std::function<void(ModalDialog&)> whenShown_;
    std::function<void()> unloaded_;
};

// Shows `form` modally with no owner and returns once it has been closed. `whenShown`, when
// given, runs once the dialog is up; `unloaded` when the form unloads.
QUORVEL_QT_EXPORT host::Status showModal(host::ModalForm& form,
                                         std::function<void(ModalDialog&)> whenShown = {},
                                         std::function<void()> unloaded = {});
// The same over `parent`'s window (centred on it, modal to the application).
QUORVEL_QT_EXPORT host::Status showModal(host::ModalForm& form, QWidget* parent);

} // namespace quorvel::qt::page
