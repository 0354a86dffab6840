// The design-time property list. With controls selected: the control's name, place and size,
// the About entry, then its 19 properties in their declared order (from its member table), each
// with an editor that fits its type: check boxes for booleans, drop-downs with names for the
// border style and the appearance, a colour chooser, a font dialog, ranged numbers, a caption
// list editor. With nothing selected: the form's own caption, size and look (Classic or
// Native).
//
// Values go through call by name, with the control's own conversion. An edit goes to every
// selected control; a refused one is reported by `failed` (the window then puts the form back
// as it was) and the list shows what the controls hold.
#pragma once

#include <vector>

#include <QTableWidget>

#include "host/dispatch.h"

namespace quorvel::form {

class FormCanvas;
class CanvasControl;
struct ItemSettings;

class PropertySheet final : public QTableWidget {
    Q_OBJECT
public:
    explicit PropertySheet(QWidget* parent = nullptr);

    // The form whose caption and size the list shows when nothing is selected.
    void setCanvas(FormCanvas* canvas);
    void setControls(std::vector<CanvasControl*> controls);
    // Reads every row again.
    void refresh();
    void refresh(const QString& name);

    // The row of a property or entry ("Cols", "(Name)", "Left", "(About)", and for the form
    // "Caption", "Width", "Height", "Look"); -1 when the list has none.
    int rowOf(const QString& name) const;
    // The editor of that row (a QLineEdit, QSpinBox, QCheckBox, QComboBox, ColorButton,
    // FontButton, or for CaptionNames a line with a "..." button); nullptr when there is none.
    QWidget* editor(const QString& name) const;
    // Puts `text` into a row, as a designer types it: strings as typed; for other types a
    // literal of the automation language when the text is one (3, True, 0x000000FF,
    // Font(...)), else the text itself, which the control converts. Returns the first failure.
    host::Status edit(const QString& name, const QString& text);
    // Puts a value into a row of every selected control (or of the form).
    host::Status put(const QString& name, const host::Variant& value);

signals:
    // An edit was refused: "Cols: 380: invalid property value".
    void failed(const QString& message);
    // An edit went through: what it did ("Set Cols").
    void edited(const QString& what);
    void aboutRequested();

protected:
    // A language change shows the headers and the rows' editors in the new language.
    void changeEvent(QEvent* e) override;

private:
    enum class Kind {
        Name,
        Left,
        Top,
        Width,
        Height,
        About,
        Property,
        FormCaption,
        FormWidth,
        FormHeight,
        FormLook
    };
    struct Row {
        Kind kind;
        QString name;
        const host::MemberInfo* member = nullptr;
        QWidget* editor = nullptr;
    };
    void rebuild(bool forForm);
    QWidget* makeEditor(Row& row);
    void nameEditor(const Row& row);
    void fill(Row& row);
    // Shows the value in the row's editor; the error that kept it from being read, if any.
    QString fillEditor(Row& row);
    // The row's value in words, as its editor shows it.
    QString valueText(const Row& row) const;
    host::Status putRow(const Row& row, const host::Variant& value);
    void finish(const QString& name, host::Status st);
    void editCaptionNames();
    // Each item's enabled, shown, tool tip and help text on every selected control.
    host::Status putItemSettings(const std::vector<ItemSettings>& items);

    std::vector<const host::MemberInfo*> members_;
    std::vector<Row> rows_;
    std::vector<CanvasControl*> controls_;
    FormCanvas* canvas_ = nullptr;
    bool forForm_ = false;
    bool filling_ = false;
    bool hasAbout_ = false;
    // Why the last put was refused, where the error number alone does not say it.
    QString refusal_;
};

// The number and the words of an error: "380: invalid property value".
QString errorWords(host::Status st);
// A property's text as the list shows it: strings as they are, the rest as literals of the
// automation language (True, 0x8000000F, Font("Arial", 10, False, ...)).
QString displayText(const host::Variant& v, host::MemberType type);
// What the designer typed, as the value passed to the property: strings as typed; for other
// types a literal when the text is one, else the text itself (the control converts it).
host::Variant typedValue(const QString& text, host::MemberType type);

} // namespace quorvel::form
