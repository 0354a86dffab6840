// The editors of the property list that need more than a line: a colour chooser that keeps OLE
// colours (system colours by name), a font button, and the caption list editor.
#pragma once

#include <QDialog>
#include <QToolButton>

#include "host/color.h"
#include "host/font.h"

class QPlainTextEdit;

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

// The caption list one caption a line: what a designer types, without the ';' separators.
class CaptionNamesDialog final : public QDialog {
public:
    explicit CaptionNamesDialog(const QString& list, QWidget* parent = nullptr);
    QPlainTextEdit* editor() const { return edit_; }
    // The lines as a caption list, each caption followed by ';' (a ';' typed becomes a blank).
    QString list() const;

    static QStringList captionsOf(const QString& list);

private:
    QPlainTextEdit* edit_;
};

} // namespace quorvel::form
