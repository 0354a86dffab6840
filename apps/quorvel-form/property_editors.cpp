/*
 * Lets a designer pick a colour or a font from a button and edit the captions and settings of a
 * control's items in a dialog. Each button keeps the current value, displays it and emits chosen
 * when the user picks another; setting the value from code only changes the display. In the dialog
 * the caption text drives the table: each change of the text adjusts the number of rows and
 * refills the caption column, while the other columns belong to the user. The result is read back
 * with list() and items(), whose positions both stand for item order.
 */
#include "property_editors.h"

#include <algorithm>
#include <array>

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "automation/format.h"
#include "languages.h"
#include "model/caption_list.h"
#include "qtgui/qt_convert.h"

namespace quorvel::form {

namespace {

// The system colours by index, named as a colour chooser names them.
constexpr std::array<const char*, 25> kSystemColors = {
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Scroll Bars"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Desktop"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Active Title Bar"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Inactive Title Bar"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Menu Bar"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Window Background"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Window Frame"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Menu Text"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Window Text"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Active Title Bar Text"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Active Border"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Inactive Border"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Application Workspace"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Highlight"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Highlight Text"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Button Face"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Button Shadow"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Disabled Text"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Button Text"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Inactive Title Bar Text"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Button Highlight"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Button Dark Shadow"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "Button Light"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "ToolTip Text"),
    QT_TRANSLATE_NOOP("QuorvelSystemColors", "ToolTip"),
};

// drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height, so the
// outline is drawn on 15 by 11 to stay within the 16 by 12 pixmap.
QIcon swatch(host::OleColor c, const QPalette& palette) {
    QPixmap px(16, 12);
    px.fill(qt::toQColor(c, palette));
    QPainter p(&px);
    p.setPen(Qt::black);
    p.drawRect(px.rect().adjusted(0, 0, -1, -1));
    return QIcon(px);
}

} // namespace

// The names are stored untranslated and looked up at each call, so they follow the current
// language. An index past the table gives an empty string, which colorText relies on to leave the
// name out.
QString systemColorName(uint32_t index) {
    return index < kSystemColors.size()
               ? QCoreApplication::translate("QuorvelSystemColors", kSystemColors[index])
               : QString();
}

// Clearing the flag bit of a system colour leaves its index: the flag with 15 is followed by
// "Button Face", the flag with 30 has no name and shows the value alone.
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
    // The position in kSystemColors is the colour's index, so the table's order must not change.
    // The lambda takes c by value because it runs long after the loop has ended.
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

// Emits nothing, so the owner can show a value without it coming back as an edit; choose() is the
// path for the user's picks.
void ColorButton::setColor(host::OleColor c) {
    color_ = c;
    setText(colorText(c));
    setIcon(swatch(c, palette()));
}

// The button is updated before the signal goes out, so a slot that reads it finds the new colour.
void ColorButton::choose(host::OleColor c) {
    setColor(c);
    emit chosen(c);
}

// The dialog starts from the current colour as this widget's palette resolves it. Cancelling
// leaves color_ as it was and emits nothing.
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
        // Accepting emits chosen even when the font is the same as before; only cancelling is
        // silent.
        host::Font f = qt::toHostFont(dialog.selectedFont());
        setHostFont(f);
        emit chosen(f);
    });
}

void FontButton::setHostFont(const host::Font& f) {
    font_ = f;
    //: A font button's text: the font's name and its size in points.
    QString text =
        tr("%1, %2 pt")
            .arg(QString::fromStdString(f.name))
            .arg(QString::fromStdString(automation::formatValue(host::Variant::dbl(f.size))));
    // QT_TR_NOOP only marks the words for the translation files; tr(word) in the loop below does
    // the lookup.
    const std::pair<bool, const char*> styles[] = {{f.bold, QT_TR_NOOP("bold")},
                                                   {f.italic, QT_TR_NOOP("italic")},
                                                   {f.underline, QT_TR_NOOP("underline")},
                                                   {f.strikethrough, QT_TR_NOOP("strikethrough")}};
    // Each style that is on is appended to the text so far: "Arial, 10 pt" becomes "Arial, 10 pt,
    // bold" and then "Arial, 10 pt, bold, italic".
    for (const auto& [on, word] : styles)
        //: A font's description and one more of its styles ("Arial, 10 pt" and "bold").
        if (on) text = tr("%1, %2").arg(text, tr(word));
    setText(text);
    // The value as a script writes it (the automation language's literal).
    setToolTip(QString::fromStdString(automation::formatFont(f)));
}

namespace {
// The items that can carry a caption.
constexpr int kMaxItemRows = 10000;

// A cell still being typed in when the dialog is accepted counts, as it does when the designer
// clicks OK (the editor loses the focus and hands its text on).
class ItemTable final : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    // An open cell editor is a direct child of the viewport, and commitData writes its text to the
    // cell. That call is protected in the Qt class, hence the subclass.
    void commitOpenEditor() {
        for (QWidget* w : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible()) commitData(w);
    }
};

QTableWidgetItem* checkCell(bool on) {
    auto* cell = new QTableWidgetItem;
    // Without ItemIsEditable the cell can be ticked but takes no text.
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    cell->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    return cell;
}
} // namespace

CaptionNamesDialog::CaptionNamesDialog(const QString& list, std::vector<ItemSettings> items,
                                       int itemCount, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("captionNamesDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* captionsLabel = new QLabel(this);
    layout->addWidget(captionsLabel);
    edit_ = new QPlainTextEdit(this);
    edit_->setPlainText(captionsOf(list).join(QLatin1Char('\n')));
    edit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(edit_, 1);

    auto* itemsLabel = new QLabel(this);
    layout->addWidget(itemsLabel);
    table_ = new ItemTable(0, 5, this);
    table_->setObjectName(QStringLiteral("itemTable"));
    table_->horizontalHeader()->setSectionResizeMode(CaptionColumn, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(EnabledColumn, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(ShownColumn, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(ToolTipColumn, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(HelpTextColumn, QHeaderView::Stretch);
    layout->addWidget(table_, 2);
    // Saved settings beyond the grid's item count keep their rows: 12 items with 15 settings give
    // 15 rows, 12 items with 3 settings give 12. followCaptions never goes below this number.
    leastRows_ = std::clamp(std::max(itemCount, static_cast<int>(items.size())), 0, kMaxItemRows);
    // The rows must exist before the loop fills them, since item() returns null for a cell that
    // was never set.
    setRows(leastRows_);
    for (int i = 0; i < leastRows_; ++i) {
        const ItemSettings& s = items.size() > static_cast<size_t>(i) ? items[i] : ItemSettings{};
        table_->item(i, EnabledColumn)->setCheckState(s.enabled ? Qt::Checked : Qt::Unchecked);
        table_->item(i, ShownColumn)->setCheckState(s.shown ? Qt::Checked : Qt::Unchecked);
        table_->item(i, ToolTipColumn)->setText(s.toolTip);
        table_->item(i, HelpTextColumn)->setText(s.helpText);
    }
    // Called once by hand because the text was set before the signal was connected. It fills the
    // caption column and adds rows when there are more captions than leastRows_; connecting
    // earlier would have run it before the table existed.
    followCaptions();
    connect(edit_, &QPlainTextEdit::textChanged, this, &CaptionNamesDialog::followCaptions);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The title, labels and column headers get their text only in this callable, so running it
    // again renews them all. A new text in the dialog belongs here too.
    keepTranslated(this, [this, captionsLabel, itemsLabel] {
        setWindowTitle(tr("CaptionNames"));
        captionsLabel->setText(tr("One caption a line, in item order (row by row):"));
        itemsLabel->setText(tr("Each item:"));
        table_->setHorizontalHeaderLabels(
            {tr("Caption"), tr("Enabled"), tr("Shown"), tr("Tool tip"), tr("Help text")});
    });
    resize(560, 420);
}

// The open cell has to be committed before the dialog closes, or items() would miss what was typed
// there. The cast holds because the constructor makes table_ an ItemTable.
void CaptionNamesDialog::accept() {
    static_cast<ItemTable*>(table_)->commitOpenEditor();
    QDialog::accept();
}

// Every cell of a new row gets an item, which row() and followCaptions need because they
// dereference item() unchecked. When the table shrinks, Qt deletes the items of the dropped rows
// and the loop does not run.
void CaptionNamesDialog::setRows(int rows) {
    const int before = table_->rowCount();
    if (rows == before) return;
    table_->setRowCount(rows);
    // New rows hold the defaults; rows that go were at them (see followCaptions).
    for (int i = before; i < rows; ++i) {
        auto* caption = new QTableWidgetItem;
        // Captions cannot be edited in the table; they come from the text box, and followCaptions
        // would overwrite them at the next change.
        caption->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table_->setItem(i, CaptionColumn, caption);
        // Ticked boxes and empty texts have to equal a default ItemSettings. If the two drift
        // apart, followCaptions no longer recognises an untouched row and stops removing it.
        table_->setItem(i, EnabledColumn, checkCell(true));
        table_->setItem(i, ShownColumn, checkCell(true));
        table_->setItem(i, ToolTipColumn, new QTableWidgetItem);
        table_->setItem(i, HelpTextColumn, new QTableWidgetItem);
    }
}

void CaptionNamesDialog::followCaptions() {
    QStringList lines = edit_->toPlainText().split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();
    // The limit keeps a huge paste from building a table row for each of its lines.
    const int typed = std::min(static_cast<int>(lines.size()), kMaxItemRows);
    const int want = std::max(leastRows_, typed);
    if (want >= table_->rowCount()) {
        setRows(want);
    } else {
        // Rows past the grid's items and the captions go while they hold only the defaults.
        int keep = table_->rowCount();
        // Goes up from the last row and stops at the first one the user has changed, so shortening
        // the text loses no settings. With ten rows, five wanted and the seventh unticked, rows
        // ten to eight go and seven stay, the sixth and seventh without a caption.
        while (keep > want && row(keep - 1) == ItemSettings{})
            --keep;
        setRows(keep);
    }
    // All captions are written again, since a line inserted or removed in the middle shifts those
    // after it. The settings stay with their row number and do not move along with the captions.
    for (int i = 0; i < table_->rowCount(); ++i)
        table_->item(i, CaptionColumn)->setText(i < typed ? lines[i] : QString());
}

ItemSettings CaptionNamesDialog::row(int i) const {
    ItemSettings s;
    s.enabled = table_->item(i, EnabledColumn)->checkState() == Qt::Checked;
    s.shown = table_->item(i, ShownColumn)->checkState() == Qt::Checked;
    s.toolTip = table_->item(i, ToolTipColumn)->text();
    s.helpText = table_->item(i, HelpTextColumn)->text();
    return s;
}

// Returns a setting for each table row, untouched ones included, so the index is the item's
// number. There can be more than the grid has items.
std::vector<ItemSettings> CaptionNamesDialog::items() const {
    std::vector<ItemSettings> out;
    out.reserve(static_cast<size_t>(table_->rowCount()));
    for (int i = 0; i < table_->rowCount(); ++i)
        out.push_back(row(i));
    return out;
}

// Both "A;B;" and "A;B" give two captions, while "A;;" gives "A" and an empty one. An empty list
// gives none.
QStringList CaptionNamesDialog::captionsOf(const QString& list) {
    QStringList out = list.split(QLatin1Char(';'));
    // The text after the last ';' is a caption only when something was typed there.
    if (!out.isEmpty() && out.back().isEmpty()) out.removeLast();
    return out;
}

// Each caption ends in ';', the last one too, so that captionsOf, which drops one empty part at
// the end, reads back the same number: the lines A and B become "A;B;". Captions pass through
// sanitizeCaption first, so the result may differ from the text typed.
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
