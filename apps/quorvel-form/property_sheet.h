// The design-time property list: the control's properties in their declared order, built from
// its member table, each shown and edited in place through call by name. An edit goes to every
// selected control; a refused value is reported, and the list shows what the control holds.
#pragma once

#include <vector>

#include <QTableWidget>

#include "host/dispatch.h"

namespace quorvel::form {

class PlacedControl;

class PropertySheet final : public QTableWidget {
    Q_OBJECT
public:
    explicit PropertySheet(QWidget* parent = nullptr);

    void setControls(std::vector<PlacedControl*> controls);
    // Reads every property of the first control again.
    void refresh();
    void refresh(const QString& name);

    // The row of a property; -1 when there is none. Row 0 is the About entry when the control
    // offers one.
    int rowOf(const QString& name) const;
    // Puts `text` into a property of every selected control, as an edit of its cell does.
    // Returns the first failure.
    host::Status edit(const QString& name, const QString& text);

signals:
    // An edit failed: "Cols: error 380 (invalid property value)".
    void failed(const QString& message);
    // An edit went through: what it did ("Set Cols").
    void edited(const QString& what);
    void aboutRequested();

private:
    void onItemChanged(QTableWidgetItem* item);
    QString display(const host::MemberInfo& m);

    std::vector<const host::MemberInfo*> members_;
    std::vector<PlacedControl*> controls_;
    bool filling_ = false;
    bool hasAbout_ = false;
};

// A property's text as the list shows it: strings as they are, the rest as literals of the
// automation language (True, 0x8000000F, Font("Arial", 10, False, ...)).
QString displayText(const host::Variant& v, host::MemberType type);
// What the designer typed, as the value passed to the property: strings as typed; for other
// types a literal when the text is one, else the text itself (the control converts it).
host::Variant typedValue(const QString& text, host::MemberType type);

} // namespace quorvel::form
