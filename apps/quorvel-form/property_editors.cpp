#include "property_editors.h"

#include <array>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "automation/format.h"
#include "model/caption_list.h"
#include "qt/qt_convert.h"

namespace quorvel::form {

namespace {

constexpr std::array<const char*, 25> kSystemColors = {"Scroll Bars",
                                                       "Desktop",
                                                       "Active Title Bar",
                                                       "Inactive Title Bar",
                                                       "Menu Bar",
                                                       "Window Background",
                                                       "Window Frame",
                                                       "Menu Text",
                                                       "Window Text",
                                                       "Active Title Bar Text",
                                                       "Active Border",
                                                       "Inactive Border",
                                                       "Application Workspace",
                                                       "Highlight",
                                                       "Highlight Text",
                                                       "Button Face",
                                                       "Button Shadow",
                                                       "Disabled Text",
                                                       "Button Text",
                                                       "Inactive Title Bar Text",
                                                       "Button Highlight",
                                                       "Button Dark Shadow",
                                                       "Button Light",
                                                       "ToolTip Text",
                                                       "ToolTip"};

QIcon swatch(host::OleColor c, const QPalette& palette) {
    QPixmap px(16, 12);
    px.fill(qt::toQColor(c, palette));
    QPainter p(&px);
    p.setPen(Qt::black);
    p.drawRect(px.rect().adjusted(0, 0, -1, -1));
    return QIcon(px);
}

} // namespace

QString systemColorName(uint32_t index) {
    return index < kSystemColors.size() ? QString::fromLatin1(kSystemColors[index]) : QString();
}

QString colorText(host::OleColor c) {
    QString text = QString::fromStdString(automation::formatColor(c));
    if (host::isSystemColor(c)) {
        const QString name = systemColorName(c & ~host::kSystemColorFlag);
        if (!name.isEmpty()) text += QLatin1Char(' ') + name;
    }
    return text;
}

ColorButton::ColorButton(QWidget* parent) : QToolButton(parent) {
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setPopupMode(QToolButton::InstantPopup);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAutoRaise(true);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("colorMenu"));
    QMenu* system = menu->addMenu(tr("&System colours"));
    system->setObjectName(QStringLiteral("systemColors"));
    for (uint32_t i = 0; i < kSystemColors.size(); ++i) {
        const host::OleColor c = host::kSystemColorFlag | i;
        QAction* a = system->addAction(swatch(c, palette()), colorText(c));
        a->setData(static_cast<uint>(c));
        connect(a, &QAction::triggered, this, [this, c] { choose(c); });
    }
    QAction* other = menu->addAction(tr("&Other colour..."));
    other->setObjectName(QStringLiteral("otherColor"));
    connect(other, &QAction::triggered, this, &ColorButton::pickOther);
    setMenu(menu);
}

void ColorButton::setColor(host::OleColor c) {
    color_ = c;
    setText(colorText(c));
    setIcon(swatch(c, palette()));
}

void ColorButton::choose(host::OleColor c) {
    setColor(c);
    emit chosen(c);
}

void ColorButton::pickOther() {
    QColorDialog dialog(qt::toQColor(color_, palette()), this);
    dialog.setObjectName(QStringLiteral("colorDialog"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid())
        choose(qt::toOleColor(dialog.selectedColor()));
}

FontButton::FontButton(QWidget* parent) : QToolButton(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, [this] {
        QFontDialog dialog(qt::toQFont(font_), this);
        dialog.setObjectName(QStringLiteral("fontDialog"));
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted) return;
        host::Font f = qt::toHostFont(dialog.selectedFont());
        setHostFont(f);
        emit chosen(f);
    });
}

void FontButton::setHostFont(const host::Font& f) {
    font_ = f;
    QString text =
        QStringLiteral("%1, %2 pt")
            .arg(QString::fromStdString(f.name))
            .arg(QString::fromStdString(automation::formatValue(host::Variant::dbl(f.size))));
    const std::pair<bool, const char*> styles[] = {{f.bold, "bold"},
                                                   {f.italic, "italic"},
                                                   {f.underline, "underline"},
                                                   {f.strikethrough, "strikethrough"}};
    for (const auto& [on, word] : styles)
        if (on) text += QStringLiteral(", ") + QLatin1String(word);
    setText(text);
    setToolTip(QString::fromStdString(automation::formatFont(f)));
}

CaptionNamesDialog::CaptionNamesDialog(const QString& list, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("captionNamesDialog"));
    setWindowTitle(tr("CaptionNames"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("One caption a line, in item order (row by row):"), this));
    edit_ = new QPlainTextEdit(this);
    edit_->setPlainText(captionsOf(list).join(QLatin1Char('\n')));
    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(edit_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(320, 260);
}

QStringList CaptionNamesDialog::captionsOf(const QString& list) {
    QStringList out = list.split(QLatin1Char(';'));
    // The text after the last ';' is a caption only when something was typed there.
    if (!out.isEmpty() && out.back().isEmpty()) out.removeLast();
    return out;
}

QString CaptionNamesDialog::list() const {
    QString out;
    QStringList lines = edit_->toPlainText().split(QLatin1Char('\n'));
    // A line break after the last caption starts no caption of its own.
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
    for (const QString& line : lines)
        out += QString::fromStdString(sanitizeCaption(line.toStdString())) + QLatin1Char(';');
    return out;
}

} // namespace quorvel::form
