#include "qt/page/property_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/page/surface_widget.h"

namespace quorvel::qt::page {

QString errorText(host::Status st) {
    QString words;
    switch (st.code()) {
    case 5:
        words = QStringLiteral("invalid procedure call or argument");
        break;
    case 6:
        words = QStringLiteral("overflow");
        break;
    case 9:
        words = QStringLiteral("subscript out of range");
        break;
    case 13:
        words = QStringLiteral("type mismatch");
        break;
    case 380:
        words = QStringLiteral("invalid property value");
        break;
    case 383:
        words = QStringLiteral("set by the items' model");
        break;
    case 424:
        words = QStringLiteral("object required");
        break;
    case 438:
        words = QStringLiteral("no such property or method");
        break;
    default:
        break;
    }
    return words.isEmpty() ? QStringLiteral("error %1").arg(st.code())
                           : QStringLiteral("error %1 (%2)").arg(st.code()).arg(words);
}

PropertyDialog::PropertyDialog(QuorvelPrprts& page, QWidget* parent)
    : QDialog(parent), page_(&page) {
    setWindowTitle(QString::fromStdString(page.page().Caption()));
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
    connect(buttons_->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, [this] {
        if (apply().ok()) accept();
    });
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons_->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
            [this] { (void)apply(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(surface_);
    layout->addWidget(message_);
    layout->addWidget(buttons_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    applyButton()->setEnabled(page.page().Changed());
    page.page().onChangedChanged([this](bool changed) { applyButton()->setEnabled(changed); });
}

PropertyDialog::~PropertyDialog() {
    page_->page().onChangedChanged({});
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

host::Status PropertyDialog::apply() {
    const host::Status st = page_->page().Apply();
    showStatus(st);
    return st;
}

void PropertyDialog::showStatus(host::Status st) {
    if (st.ok()) {
        message_->clear();
        message_->hide();
        return;
    }
    QString text = errorText(st);
    if (!page_->lastErrorMember().empty())
        text = QString::fromStdString(page_->lastErrorMember()) + QStringLiteral(": ") + text;
    message_->setText(text);
    message_->show();
}

} // namespace quorvel::qt::page
