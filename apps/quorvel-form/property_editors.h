// The editors of the property list that need more than a line: a colour chooser that keeps OLE
// colours (system colours by name), a font button, and the caption list editor.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QToolButton>

#include <vector>

#include "host/color.h"
#include "host/font.h"

class QPlainTextEdit;
class QTableWidget;

namespace quorvel::form {

// The name of a system colour index ("Button Face"); empty for an index without one.
QString systemColorName(uint32_t index);
// "0x8000000F Button Face", "0x000000FF".
QString colorText(host::OleColor c);

// Shows an OLE colour and offers the system colours by name and any other colour.
class ColorButton final : public QToolButton {
    Q_OBJECT
public:
    explicit ColorButton(QWidget* parent = nullptr);
    host::OleColor color() const { return color_; }
    void setColor(host::OleColor c);
    // The designer chose `c` (a system colour from the menu or a colour from the dialog).
    void choose(host::OleColor c);

signals:
    void chosen(host::OleColor color);

private:
    void pickOther();
    host::OleColor color_ = 0;
};

// Shows a font; a click opens QFontDialog on it.
class FontButton final : public QToolButton {
    Q_OBJECT
public:
    explicit FontButton(QWidget* parent = nullptr);
    const host::Font& hostFont() const { return font_; }
    void setHostFont(const host::Font& f);

signals:
    void chosen(const host::Font& font);

private:
    host::Font font_;
};

// One item's own state as the caption editor shows it.
struct ItemSettings {
    bool enabled = true;
    bool shown = true;
    QString toolTip, helpText;
    bool operator==(const ItemSettings&) const = default;
};

// The caption list one caption a line: what a designer types, without the ';' separators; and
// below it each item's enabled, shown, tool tip and help text, one row an item.
class CaptionNamesDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(quorvel::form::CaptionNamesDialog)

public:
    // `items`: the state of the items from 0; at least `itemCount` rows show (the grid's
    // items), more where the captions or the states go further.
    explicit CaptionNamesDialog(const QString& list, std::vector<ItemSettings> items = {},
                                int itemCount = 0, QWidget* parent = nullptr);
    QPlainTextEdit* editor() const { return edit_; }
    // The items' table: caption (as typed above), Enabled, Shown (check boxes), Tool tip, Help
    // text.
    QTableWidget* itemTable() const { return table_; }
    enum Column { CaptionColumn, EnabledColumn, ShownColumn, ToolTipColumn, HelpTextColumn };
    // The lines as a caption list, each caption followed by ';' (a ';' typed becomes a blank).
    QString list() const;
    // The state of every row, from item 0.
    std::vector<ItemSettings> items() const;

    static QStringList captionsOf(const QString& list);

    void accept() override;

private:
    // Rows for every caption typed, and the captions shown in them.
    void followCaptions();
    void setRows(int rows);
    ItemSettings row(int i) const;

    QPlainTextEdit* edit_;
    QTableWidget* table_;
    int leastRows_ = 0;
};

} // namespace quorvel::form
