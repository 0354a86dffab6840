/*
 * Shows a host form modally and lets the form's unloading decide when the display ends. runModal
 * builds a ModalDialog on the stack, hands it the caller's callbacks and blocks in exec(). The
 * close box calls the form's Unload(), and the callback that the constructor registered for
 * unloading calls done(), which ends exec(). The destructor still uses the form, so the form must
 * outlive the dialog.
 */
#include "qt/page/modal_dialog.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "qt/page/surface_widget.h"
#include "qt/page/units.h"
#include "qtgui/quorvel_translations.h"
#include "qtgui/translate.h"

namespace quorvel::qt::page {

ModalDialog::ModalDialog(host::ModalForm& form, QWidget* parent) : QDialog(parent), form_(&form) {
    retranslate();
    // A fixed dialog border: no resizing, no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);
    surface_ = new SurfaceWidget(form.surface(), form.ClientWidth(), form.ClientHeight(), this);
    setFixedSize(surface_->size());
    if (QPushButton* b = defaultButton()) b->setFocus(Qt::OtherFocusReason);
    // unloaded_ is read when the form unloads, not here, so a callback that runModal sets after
    // construction still runs.
    form.onUnload([this] {
        if (unloaded_) unloaded_();
        done(QDialog::Accepted);
    });
}

ModalDialog::~ModalDialog() {
    // The registered callback captures this dialog, so the form must not keep it any longer.
    form_->onUnload({});
}

QPushButton* ModalDialog::defaultButton() const {
    host::ui::CommandButton* b = form_->defaultButton();
    return b == nullptr ? nullptr : qobject_cast<QPushButton*>(surface_->widgetOf(*b));
}

void ModalDialog::retranslate() {
    setLayoutDirection(qt::textDirection());
    setWindowTitle(qt::translate(form_->CaptionMessage()));
}

void ModalDialog::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::LanguageChange) retranslate();
}

void ModalDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!whenShown_) return;
    // Moved out of the member first, so that a second show of the same dialog does not run it
    // again.
    auto f = std::move(whenShown_);
    whenShown_ = nullptr;
    // After the show has been delivered, from inside the modal loop.
    QTimer::singleShot(0, this, [this, f] { f(*this); });
}

// QDialog's own closeEvent is not called: it would go through reject(), which is empty here, and
// the window would stay open.
void ModalDialog::closeEvent(QCloseEvent* e) {
    // The close box unloads the form like its own button does.
    form_->Unload();
    e->accept();
}

void ModalDialog::reject() {
    // Escape does not close a form that has no cancel button; the close box does (closeEvent).
}

namespace {
host::Status runModal(host::ModalForm& form, QWidget* parent,
                      std::function<void(ModalDialog&)> whenShown, std::function<void()> unloaded) {
    // A form that is not loaded returns at once, and neither callback runs.
    if (!form.Loaded()) return {};
    ModalDialog dialog(form, parent);
    dialog.surfaceWidget().onFailure([](host::Status) {});
    dialog.whenShown(std::move(whenShown));
    dialog.whenUnloaded(std::move(unloaded));
    dialog.exec();
    return {};
}
} // namespace

host::Status showModal(host::ModalForm& form, std::function<void(ModalDialog&)> whenShown,
                       std::function<void()> unloaded) {
    return runModal(form, nullptr, std::move(whenShown), std::move(unloaded));
}

host::Status showModal(host::ModalForm& form, QWidget* parent) {
    return runModal(form, parent != nullptr ? parent->window() : nullptr, {}, {});
}

} // namespace quorvel::qt::page
