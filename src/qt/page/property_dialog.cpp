/*
 * Puts a property page's widgets in a dialog and shows the user how its actions ended. Apply and
 * OK both run apply(), which passes the page's status to showStatus(); failures from the surface
 * arrive there too, so one label serves both. The page's changed flag drives the Apply button
 * through a callback that the destructor clears, so the page must outlive the dialog.
 */
#include "qt/page/property_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/page/surface_widget.h"
#include "qtgui/quorvel_translations.h"
#include "qtgui/translate.h"

namespace quorvel::qt::page {

QString errorText(host::Status st) {
    return qt::translate(host::errorText(st));
}

PropertyDialog::PropertyDialog(QuorvelPrprts& page, QWidget* parent)
    : QDialog(parent), page_(&page) {
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    surface_ =
        new SurfaceWidget(page.page().surface(), page.page().Width(), page.page().Height(), this);
    surface_->onFailure([this](host::Status st) { showStatus(st); });

    message_ = new QLabel(this);
    message_->setStyleSheet(QStringLiteral("color: #b00000"));
    message_->setWordWrap(true);
    message_->hide();

    buttons_ = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    // A failed apply leaves the dialog open, with the message showing.
    connect(okButton(), &QPushButton::clicked, this, [this] {
        if (apply().ok()) accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(applyButton(), &QPushButton::clicked, this, [this] { (void)apply(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(surface_);
    layout->addWidget(message_);
    layout->addWidget(buttons_);
    // The dialog keeps to the layout's size hint: it grows when the message appears, shrinks when
    // it goes, and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    retranslate();
    applyButton()->setEnabled(page.page().Changed());
    page.page().onChangedChanged([this](bool changed) { applyButton()->setEnabled(changed); });
}

PropertyDialog::~PropertyDialog() {
    page_->page().onChangedChanged({});
}

host::Status PropertyDialog::apply() {
    const host::Status st = page_->page().Apply();
    showStatus(st);
    return st;
}

void PropertyDialog::showStatus(host::Status st) {
    // Kept untranslated, so that retranslate() can show the same message again in another
    // language. A success stores an empty text.
    shown_ = st.ok() ? host::Text() : host::errorText(st, page_->lastErrorMember());
    message_->setText(qt::translate(shown_));
    message_->setVisible(st.failed());
}

void PropertyDialog::retranslate() {
    setLayoutDirection(qt::textDirection());
    setWindowTitle(qt::translate(page_->page().CaptionMessage()));
    okButton()->setText(qt::translate(host::Msg::DialogOk));
    cancelButton()->setText(qt::translate(host::Msg::DialogCancel));
    applyButton()->setText(qt::translate(host::Msg::DialogApply));
    message_->setText(qt::translate(shown_));
}

// Overrides event() rather than changeEvent(), because QWidget::event calls changeEvent first and
// passes a language change on to the child widgets after that.
bool PropertyDialog::event(QEvent* e) {
    const bool handled = QDialog::event(e);
    // After the children: the button box sets its buttons' texts from Qt's catalogue then.
    if (e->type() == QEvent::LanguageChange) retranslate();
    return handled;
}

QPushButton* PropertyDialog::okButton() const {
    return buttons_->button(QDialogButtonBox::Ok);
}
QPushButton* PropertyDialog::cancelButton() const {
    return buttons_->button(QDialogButtonBox::Cancel);
}
QPushButton* PropertyDialog::applyButton() const {
    return buttons_->button(QDialogButtonBox::Apply);
}

} // namespace quorvel::qt::page
