/*
 * Shows the properties of the selected controls, or of the form when nothing is selected, as a
 * table with an editor in each value cell, and writes edits back. Rows are built by rebuild and
 * then filled by refresh, which reads the first selected control or the canvas. A change in an
 * editor runs through commit, put and putRow, and finish then reports the outcome and reads the
 * rows again. While the editors are being filled, filling_ keeps that path shut, so showing a
 * value does not count as an edit. Row names are the keys of the whole path, and a change between
 * controls and form, or of language, replaces rows and editors.
 */
#include "property_sheet.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QuorvelWidget>

#include "automation/format.h"
#include "automation/lexer.h"
#include "form_canvas.h"
#include "model/properties.h"
#include "model/quorvel.h"
#include "property_editors.h"
#include "qt/page/property_dialog.h"
#include "qtgui/translate.h"

namespace quorvel::form {

namespace {
// The constructor looks for a method with this id in the member table; without one the list has no
// "(About)" row.
constexpr int kAboutDispid = -552;
// The limit holds both for the spin boxes and in putRow, since values given to edit or put never
// pass through a spin box.
constexpr int kMaxTwips = 150000; // ten thousand pixels

// The length is passed along, so the name needs no terminating zero.
QString nameOf(const host::MemberInfo& m) {
    return QString::fromUtf8(m.name.data(), static_cast<qsizetype>(m.name.size()));
}

// The values a number row offers, and the named values of a drop-down row ("1 - Fixed
// Single"): the property table's.
std::pair<int, int> rangeOf(const host::MemberInfo& m) {
    // A property missing from the table gets the full 16-bit range, which matches the int16_t the
    // spin box value is narrowed to when committed.
    const Property* p = findProperty(m.dispid);
    if (p == nullptr) return {-32768, 32767};
    return {p->range.least, p->range.most};
}

// The names of the enumerated properties' values in the property table, for the catalogue.
[[maybe_unused]] constexpr const char* kValueNames[] = {
    QT_TRANSLATE_NOOP("QuorvelValueNames", "None"),
    QT_TRANSLATE_NOOP("QuorvelValueNames", "Fixed Single"),
    QT_TRANSLATE_NOOP("QuorvelValueNames", "Flat"), QT_TRANSLATE_NOOP("QuorvelValueNames", "3D")};

// A value 1 named "Fixed Single" gives the pair 1 and "1 - Fixed Single". The list is empty for a
// property without named values, and makeEditor then falls back to a spin box.
QList<std::pair<int, QString>> choicesOf(const host::MemberInfo& m) {
    QList<std::pair<int, QString>> out;
    if (const Property* p = findProperty(m.dispid))
        for (const NamedValue& v : p->values) {
            // translate needs a zero-terminated string, which this local copy supplies.
            const std::string name(v.name);
            out.append(
                {v.value, QStringLiteral("%1 - %2").arg(v.value).arg(
                              QCoreApplication::translate("QuorvelValueNames", name.c_str()))});
        }
    return out;
}

// Setting the range can already move the value, from 0 to 15 for a size. Callers connect
// valueChanged only afterwards, so this does not arrive as an edit.
QSpinBox* spinBox(QWidget* parent, int lo, int hi, int step) {
    auto* s = new QSpinBox(parent);
    s->setRange(lo, hi);
    s->setSingleStep(step);
    s->setKeyboardTracking(false); // one value when the typing is done, not one per digit
    s->setFrame(false);
    return s;
}

// Places and sizes are read as double because they go up to 150000, beyond the 16-bit integers of
// the number properties; putRow then checks the range.
Result<double> numberOf(const host::Variant& v) {
    return v.toDouble();
}

} // namespace

// A status without words is shown as its bare number, with no colon after it.
QString errorWords(host::Status st) {
    const host::Text words = host::errorWords(st);
    if (words.empty()) return QString::number(st.code());
    return QStringLiteral("%1: %2").arg(st.code()).arg(qt::translate(words));
}

// Both tests are needed: the raw string may be taken only from a variant that holds one. A string
// property holding another type is formatted like the rest.
QString displayText(const host::Variant& v, host::MemberType type) {
    if (type == host::MemberType::String && v.type() == host::VarType::String)
        return QString::fromStdString(v.rawString());
    return QString::fromStdString(automation::formatMember(v, type));
}

// Typing 3 for a string property gives the string "3", for an integer property the number 3. Text
// that does not parse is no error here; it goes on as a string and is judged when it is put.
host::Variant typedValue(const QString& text, host::MemberType type) {
    const std::string s = text.toStdString();
    if (type == host::MemberType::String) return host::Variant::string(s);
    auto literal = automation::parseValue(std::string_view(s));
    if (literal.ok()) return *literal;
    return host::Variant::string(s);
}

// members_ keeps pointers into the table that quorvelMembers returns, so that table must outlive
// the sheet. The sheet starts with the form's rows, which stay unfilled until setCanvas or
// setControls calls refresh.
PropertySheet::PropertySheet(QWidget* parent) : QTableWidget(parent) {
    for (const host::MemberInfo& m : quorvelMembers()) {
        if (m.kind == host::MemberKind::Property) members_.push_back(&m);
        if (m.kind == host::MemberKind::Method && m.dispid == kAboutDispid) hasAbout_ = true;
    }
    setColumnCount(2);
    setHorizontalHeaderLabels({tr("Property"), tr("Value")});
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A spin box made just for measuring sets the one fixed height of all rows, so every kind of
    // editor gets the same space.
    verticalHeader()->setDefaultSectionSize(QSpinBox().sizeHint().height());
    setWordWrap(false);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    // The cells themselves are never edited; input goes to the widgets laid over the second
    // column.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    // Tab goes from one row's editor to the next, as in a form, rather than from cell to cell.
    setTabKeyNavigation(false);
    setAccessibleName(tr("Properties"));
    rebuild(true);
}

// With controls selected no row shows a canvas value, so there is nothing to read again; the
// canvas then only serves later edits.
void PropertySheet::setCanvas(FormCanvas* canvas) {
    canvas_ = canvas;
    if (forForm_) refresh();
}

// The editors take their translated tips and choices when they are made, so they are made anew
// rather than retranslated. rebuild leaves them without values, hence the refresh after it.
void PropertySheet::changeEvent(QEvent* e) {
    QTableWidget::changeEvent(e);
    if (e->type() != QEvent::LanguageChange) return;
    setHorizontalHeaderLabels({tr("Property"), tr("Value")});
    setAccessibleName(tr("Properties"));
    rebuild(forForm_);
    refresh();
}

// Replaces all rows and their editors, so pointers to editors and references to rows taken earlier
// are no longer valid afterwards. The names stay untranslated because rowOf finds rows by them. No
// values are read here; the caller refreshes.
void PropertySheet::rebuild(bool forForm) {
    forForm_ = forForm;
    // Dropping the table rows also disposes of the cell widgets that rows_ still points to, so
    // rows_ is cleared right after.
    setRowCount(0);
    rows_.clear();
    if (forForm) {
        rows_.push_back({Kind::FormCaption, QStringLiteral("Caption")});
        rows_.push_back({Kind::FormWidth, QStringLiteral("Width")});
        rows_.push_back({Kind::FormHeight, QStringLiteral("Height")});
        rows_.push_back({Kind::FormLook, QStringLiteral("Look")});
    } else {
        rows_.push_back({Kind::Name, QStringLiteral("(Name)")});
        rows_.push_back({Kind::Left, QStringLiteral("Left")});
        rows_.push_back({Kind::Top, QStringLiteral("Top")});
        rows_.push_back({Kind::Width, QStringLiteral("Width")});
        rows_.push_back({Kind::Height, QStringLiteral("Height")});
        if (hasAbout_) rows_.push_back({Kind::About, QStringLiteral("(About)")});
        for (const host::MemberInfo* m : members_)
            rows_.push_back({Kind::Property, nameOf(*m), m});
    }
    setRowCount(static_cast<int>(rows_.size()));
    for (size_t i = 0; i < rows_.size(); ++i) {
        auto* label = new QTableWidgetItem(rows_[i].name);
        label->setFlags(Qt::ItemIsEnabled);
        if (forForm) label->setToolTip(tr("The form's own; sizes in twips"));
        setItem(static_cast<int>(i), 0, label);
        // The editor covers the value cell; the cell keeps the value's words for a reader that
        // walks the table (an item view does not show its cells' widgets to one).
        auto* value = new QTableWidgetItem;
        value->setFlags(Qt::ItemIsEnabled);
        setItem(static_cast<int>(i), 1, value);
        rows_[i].editor = makeEditor(rows_[i]);
        setCellWidget(static_cast<int>(i), 1, rows_[i].editor);
        // This comes after setCellWidget, which moves the editor under the table's viewport; the
        // hidden label made here is placed beside the editor under that same parent.
        nameEditor(rows_[i]);
    }
    resizeColumnToContents(0);
}

// The kind picks the editor first; only property rows go on to the member's type. fillEditor and
// valueText later recognise the editor by its widget class, so a new editor class here needs a
// branch in both.
QWidget* PropertySheet::makeEditor(Row& row) {
    const QString name = row.name;
    // The name is captured by value because the Row may move or vanish while its editor lives. The
    // status can be dropped, since put has already reported it through finish.
    const auto commit = [this, name](const host::Variant& v) {
        if (!filling_) (void)put(name, v);
    };
    switch (row.kind) {
    case Kind::About: {
        auto* button = new QPushButton(QStringLiteral("..."), this);
        button->setObjectName(QStringLiteral("about"));
        button->setFlat(true);
        // This button changes no value, so it bypasses commit and only passes the click on as a
        // signal.
        connect(button, &QPushButton::clicked, this, &PropertySheet::aboutRequested);
        return button;
    }
    case Kind::Name:
    case Kind::FormCaption: {
        auto* line = new QLineEdit(this);
        line->setFrame(false);
        if (row.kind == Kind::Name) line->setMaxLength(40);
        connect(line, &QLineEdit::editingFinished, this, [this, line, name, commit] {
            // editingFinished comes on Enter and again when the focus leaves. The modified flag,
            // set by typing and cleared by setText, lets only the first one commit. It is cleared
            // before the commit, so a listener that takes the focus away does not cause a second
            // edit.
            if (line->isModified()) {
                line->setModified(false);
                commit(host::Variant::string(line->text().toStdString()));
            }
        });
        return line;
    }
    case Kind::Left:
    case Kind::Top:
    case Kind::Width:
    case Kind::Height:
    case Kind::FormWidth:
    case Kind::FormHeight: {
        // A place may be 0, while a size starts at 15 twips, one pixel. Each arrow step moves by
        // the canvas grid.
        const bool place = row.kind == Kind::Left || row.kind == Kind::Top;
        QSpinBox* s = spinBox(this, place ? 0 : 15, kMaxTwips, static_cast<int>(FormCanvas::kGrid));
        s->setToolTip(tr("twips (15 to a pixel)"));
        // valueChanged also fires when fillEditor sets the number, which is why commit has to look
        // at filling_. The value is sent as a 32-bit number because 150000 does not fit 16 bits.
        connect(s, &QSpinBox::valueChanged, this,
                [commit](int v) { commit(host::Variant::long32(v)); });
        return s;
    }
    case Kind::FormLook: {
        auto* combo = new QComboBox(this);
        combo->setFrame(false);
        // The order matters: the item's index is itself the committed value, and fillEditor
        // selects by the same index, 0 for Classic and 1 for Native.
        combo->addItem(tr("Classic"), 0);
        combo->addItem(tr("Native"), 1);
        combo->setToolTip(tr("How the form's controls are drawn: their own pictures, or the "
                             "style of the platform's widgets"));
        connect(combo, &QComboBox::activated, this, [commit](int index) {
            commit(host::Variant::integer(static_cast<int16_t>(index)));
        });
        return combo;
    }
    case Kind::Property:
        break;
    }
    // member is set only for property rows; the other kinds have returned by now, so it is not
    // null here.
    const host::MemberInfo& m = *row.member;
    switch (m.type) {
    case host::MemberType::Boolean: {
        auto* box = new QCheckBox(this);
        // clicked, unlike toggled, is not emitted by setChecked, so only the user's own click
        // commits.
        connect(box, &QCheckBox::clicked, this,
                [commit](bool on) { commit(host::Variant::boolean(on)); });
        return box;
    }
    case host::MemberType::Color: {
        auto* button = new ColorButton(this);
        connect(button, &ColorButton::chosen, this, [commit](host::OleColor c) {
            // A system colour has its top bit set and turns negative here: 0x8000000F becomes
            // -2147483633. The bits are kept, and fillEditor casts them back.
            commit(host::Variant::long32(static_cast<int32_t>(c)));
        });
        return button;
    }
    case host::MemberType::Font: {
        auto* button = new FontButton(this);
        connect(button, &FontButton::chosen, this,
                [commit](const host::Font& f) { commit(host::Variant::font(f)); });
        return button;
    }
    case host::MemberType::Integer: {
        if (const auto choices = choicesOf(m); !choices.isEmpty()) {
            auto* combo = new QComboBox(this);
            combo->setFrame(false);
            for (const auto& [value, text] : choices)
                combo->addItem(text, value);
            // The value comes from the item's data, not its index, since named values need not
            // start at 0 or follow one another.
            connect(combo, &QComboBox::activated, this, [combo, commit](int index) {
                commit(
                    host::Variant::integer(static_cast<int16_t>(combo->itemData(index).toInt())));
            });
            return combo;
        }
        // The range must stay within 16 bits, because the chosen number is narrowed to int16_t
        // below.
        const auto [lo, hi] = rangeOf(m);
        QSpinBox* s = spinBox(this, lo, hi, 1);
        connect(s, &QSpinBox::valueChanged, this,
                [commit](int v) { commit(host::Variant::integer(static_cast<int16_t>(v))); });
        return s;
    }
    case host::MemberType::String:
    case host::MemberType::None:
        break;
    }
    // Text: Caption a line; CaptionNames a line with the caption editor behind "...".
    auto* holder = new QWidget(this);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* line = new QLineEdit(holder);
    // nameEditor, valueText and fillEditor find the line inside its holder by this object name.
    line->setObjectName(QStringLiteral("text"));
    line->setFrame(false);
    layout->addWidget(line);
    connect(line, &QLineEdit::editingFinished, this, [this, line, commit] {
        if (!line->isModified()) return;
        line->setModified(false);
        commit(host::Variant::string(line->text().toStdString()));
    });
    if (name == QLatin1String("CaptionNames")) {
        auto* more = new QToolButton(holder);
        more->setObjectName(QStringLiteral("more"));
        more->setText(QStringLiteral("..."));
        more->setToolTip(tr("Edit the captions one a line"));
        connect(more, &QToolButton::clicked, this, &PropertySheet::editCaptionNames);
        layout->addWidget(more);
    }
    return holder;
}

// The dialog starts from the first selected control, but an accepted edit goes to the whole
// selection. Item states are written directly and without a signal; the put of the caption list at
// the end reports the edit once.
void PropertySheet::editCaptionNames() {
    if (controls_.empty()) return;
    const Quorvel& first = controls_.front()->control();
    auto list = first.CaptionNames();
    // The items' own state: the grid's items, and any past them that hold something.
    const ItemStates& states = first.itemStates();
    // The last index is taken as the highest, so the list must be in ascending order. With 4 items
    // in the grid and states set for items 1 and 6, the dialog gets max(4, 7) = 7 entries.
    const std::vector<int> set = states.nonDefaultItems();
    const int count = first.Label1().Count();
    std::vector<ItemSettings> items(
        static_cast<size_t>(std::max(count, set.empty() ? 0 : set.back() + 1)));
    for (int i : set)
        items[static_cast<size_t>(i)] = {states.enabled(i), states.visible(i),
                                         QString::fromStdString(states.toolTip(i)),
                                         QString::fromStdString(states.helpText(i))};
    // A caption list that cannot be read opens as an empty one. The dialog works on copies, so
    // cancelling leaves the controls untouched.
    CaptionNamesDialog dialog(QString::fromStdString(list.ok() ? *list : std::string()),
                              std::move(items), count, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The item states first: the caption list's step then holds the whole edit.
    const host::Status st = putItemSettings(dialog.items());
    // When an item state is refused the caption list is not put at all, and the failure is
    // reported under the name CaptionNames.
    if (st.failed()) {
        finish(QStringLiteral("CaptionNames"), st);
        return;
    }
    (void)put(QStringLiteral("CaptionNames"), host::Variant::string(dialog.list().toStdString()));
}

// Goes on after a failure and returns the first one, so one refused item does not stop the others.
// It emits nothing and refreshes nothing; that is left to the caller.
host::Status PropertySheet::putItemSettings(const std::vector<ItemSettings>& items) {
    const std::vector<CanvasControl*> targets = controls_;
    host::Status first;
    auto keep = [&](host::Status st) {
        if (st.failed() && first.ok()) first = st;
    };
    for (CanvasControl* c : targets) {
        Quorvel& q = c->control();
        // Rows the dialog no longer shows go back to the defaults.
        std::vector<int> reset = q.itemStates().nonDefaultItems();
        // If the dialog returned 3 rows and items 1 and 5 hold something, item 5 is reset here and
        // item 1 is left to the loop below. The index list is a copy, so resetting items does not
        // disturb the walk.
        for (int i : reset)
            if (static_cast<size_t>(i) >= items.size()) {
                keep(q.SetItemEnabled(static_cast<int16_t>(i), host::kTrue));
                keep(q.SetItemVisible(static_cast<int16_t>(i), host::kTrue));
                keep(q.SetItemToolTip(static_cast<int16_t>(i), {}));
                keep(q.SetItemHelpText(static_cast<int16_t>(i), {}));
            }
        for (size_t k = 0; k < items.size(); ++k) {
            const auto i = static_cast<int16_t>(k);
            const ItemSettings& s = items[k];
            const ItemStates& now = q.itemStates();
            // Only what differs, so that an item left alone reports nothing.
            if (now.enabled(i) != s.enabled)
                keep(host::putItemByName(q, "ItemEnabled", host::Variant::integer(i),
                                         host::Variant::boolean(s.enabled)));
            if (now.visible(i) != s.shown)
                keep(host::putItemByName(q, "ItemVisible", host::Variant::integer(i),
                                         host::Variant::boolean(s.shown)));
            if (QString::fromStdString(now.toolTip(i)) != s.toolTip)
                keep(host::putItemByName(q, "ItemToolTip", host::Variant::integer(i),
                                         host::Variant::string(s.toolTip.toStdString())));
            if (QString::fromStdString(now.helpText(i)) != s.helpText)
                keep(host::putItemByName(q, "ItemHelpText", host::Variant::integer(i),
                                         host::Variant::string(s.helpText.toStdString())));
        }
    }
    return first;
}

// Case does not matter, so "cols" finds "Cols". The first match wins, which puts the place and
// size rows ahead of a property of the same name.
int PropertySheet::rowOf(const QString& name) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

// The pointer holds only until the next rebuild, so it should be fetched again after a change of
// selection or language.
QWidget* PropertySheet::editor(const QString& name) const {
    const int row = rowOf(name);
    return row < 0 ? nullptr : rows_[static_cast<size_t>(row)].editor;
}

// Rows are rebuilt only on a change between no selection and some selection. Going from two
// controls to one keeps the editors and just reads new values. This also keeps the rule fillEditor
// relies on: control rows exist only while controls_ is not empty.
void PropertySheet::setControls(std::vector<CanvasControl*> controls) {
    controls_ = std::move(controls);
    if (controls_.empty() != forForm_) rebuild(controls_.empty());
    refresh();
}

// For a text row the input is the line inside the holder; for the others it is the editor itself.
// Both get the row's name, as either may be the one a reader asks.
void PropertySheet::nameEditor(const Row& row) {
    QWidget* w = row.editor;
    QWidget* input = w->findChild<QLineEdit*>(QStringLiteral("text"));
    if (input == nullptr) input = w;
    w->setAccessibleName(row.name);
    input->setAccessibleName(row.name);
    // The row's name as the editor's label, as a form layout's label is: a reader names some
    // editors (a drop-down) by their label rather than by their own name.
    auto* label = new QLabel(row.name, input->parentWidget());
    label->hide();
    label->setBuddy(input);
    // The label usually sits beside the editor, not under it, so deleting the editor would not
    // delete it; without this, labels would pile up at each rebuild.
    connect(w, &QObject::destroyed, label, &QObject::deleteLater);
    if (auto* more = w->findChild<QToolButton*>(QStringLiteral("more")))
        more->setAccessibleName(tr("Edit %1").arg(row.name));
    if (row.kind == Kind::About) w->setAccessibleDescription(tr("Shows the control's about box"));
}

// Reads the words from the editor and not from the control, so it gives the current value only
// after fillEditor has run.
QString PropertySheet::valueText(const Row& row) const {
    const QWidget* w = row.editor;
    if (const auto* box = qobject_cast<const QCheckBox*>(w))
        return box->isChecked() ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) return combo->currentText();
    if (const auto* spin = qobject_cast<const QSpinBox*>(w)) return spin->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
    // The about button shows just "...", so its description stands in for a value.
    if (row.kind == Kind::About) return w->accessibleDescription();
    if (const auto* button = qobject_cast<const QToolButton*>(w)) return button->text();
    if (const auto* line = w->findChild<const QLineEdit*>(QStringLiteral("text")))
        return line->text();
    return {};
}

void PropertySheet::fill(Row& row) {
    // What a reader says of the row: the value, or why there is none.
    const QString error = fillEditor(row);
    const QString text = error.isEmpty() ? valueText(row) : error;
    // The index comes from the address, so row must be an element of rows_ itself; a copy would
    // give a meaningless index.
    const int index = static_cast<int>(&row - rows_.data());
    if (QTableWidgetItem* cell = item(index, 1)) cell->setData(Qt::AccessibleTextRole, text);
    // A button named by its row says its value as its description.
    if (qobject_cast<QToolButton*>(row.editor) != nullptr)
        row.editor->setAccessibleDescription(text);
}

// With several controls selected the first one supplies the values. Callers must set filling_
// beforehand, or the setValue calls would come back as edits. The unchecked casts rely on
// makeEditor having paired each kind with its editor.
QString PropertySheet::fillEditor(Row& row) {
    QWidget* w = row.editor;
    const auto setNumber = [&](double v) {
        // Sizes can hold fractions: 1234.6 shows as 1235. The spin box also clamps to its range,
        // so a size under 15 shows as 15 without the control being changed.
        if (auto* s = qobject_cast<QSpinBox*>(w)) s->setValue(static_cast<int>(std::lround(v)));
    };
    // Null only while the form's rows are shown; the place and size rows below use it unchecked
    // for that reason.
    CanvasControl* first = controls_.empty() ? nullptr : controls_.front();
    switch (row.kind) {
    case Kind::About:
        w->setEnabled(first != nullptr);
        return {};
    case Kind::FormCaption:
        if (canvas_ != nullptr) qobject_cast<QLineEdit*>(w)->setText(canvas_->caption());
        return {};
    case Kind::FormWidth:
    case Kind::FormHeight:
        if (canvas_ == nullptr) return {};
        setNumber(row.kind == Kind::FormWidth ? canvas_->formSize().width()
                                              : canvas_->formSize().height());
        return {};
    case Kind::FormLook:
        if (canvas_ != nullptr)
            qobject_cast<QComboBox*>(w)->setCurrentIndex(
                canvas_->look() == formfile::Look::Native ? 1 : 0);
        return {};
    case Kind::Name:
        // A name belongs to one control.
        qobject_cast<QLineEdit*>(w)->setText(controls_.size() == 1 ? first->name() : QString());
        w->setEnabled(controls_.size() == 1);
        return {};
    case Kind::Left:
        setNumber(first->position().x());
        return {};
    case Kind::Top:
        setNumber(first->position().y());
        return {};
    case Kind::Width:
        setNumber(first->control().userControl().Width());
        return {};
    case Kind::Height:
        setNumber(first->control().userControl().Height());
        return {};
    case Kind::Property:
        break;
    }
    // A value that cannot be read says why as its tip.
    w->setToolTip({});
    // On failure the function returns before touching the editor's value, and the error goes back
    // to fill, which gives it to the cell in place of the editor's words.
    auto v = host::getByName(first->control(), row.member->name);
    if (!v.ok()) {
        w->setToolTip(qt::page::errorText(v.status()));
        return w->toolTip();
    }
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        auto bits = v->toBoolean();
        box->setChecked(bits.ok() && *bits != 0);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        auto n = v->toInteger();
        // A value that is not among the choices, or not a number, gives -1, and the drop-down then
        // shows no choice.
        const int index = n.ok() ? combo->findData(static_cast<int>(*n)) : -1;
        combo->setCurrentIndex(index);
    } else if (auto* color = qobject_cast<ColorButton*>(w)) {
        auto n = v->toLong();
        color->setColor(n.ok() ? static_cast<host::OleColor>(*n) : 0);
    } else if (auto* font = qobject_cast<FontButton*>(w)) {
        if (v->type() == host::VarType::Font) font->setHostFont(v->rawFont());
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        auto n = v->toInteger();
        if (n.ok()) spin->setValue(*n);
    } else if (auto* line = w->findChild<QLineEdit*>(QStringLiteral("text"))) {
        line->setText(displayText(*v, row.member->type));
        // setText leaves the cursor at the end, which would scroll a long caption list to its
        // tail; this shows its beginning.
        line->setCursorPosition(0);
    }
    return {};
}

// Filling must not write back, or the first control's values would be put into every other
// selected control. commit checks filling_, and the blocker also silences the editor's own
// signals.
void PropertySheet::refresh() {
    filling_ = true;
    for (Row& row : rows_) {
        const QSignalBlocker block(row.editor);
        fill(row);
    }
    filling_ = false;
}

void PropertySheet::refresh(const QString& name) {
    const int row = rowOf(name);
    if (row < 0) return;
    filling_ = true;
    Row& r = rows_[static_cast<size_t>(row)];
    const QSignalBlocker block(r.editor);
    fill(r);
    filling_ = false;
}

// The name and the form's caption count as strings, so a caption typed as 3 stays text. Place and
// size rows count as integers, so "300" for Left is parsed to the number 300 before put.
host::Status PropertySheet::edit(const QString& name, const QString& text) {
    const int row = rowOf(name);
    if (row < 0) return host::Err::NotSupported;
    const Row& r = rows_[static_cast<size_t>(row)];
    const host::MemberType type =
        r.kind == Kind::Property ? r.member->type
        : (r.kind == Kind::Name || r.kind == Kind::FormCaption || r.kind == Kind::FormLook)
            ? host::MemberType::String
            : host::MemberType::Integer;
    return put(name, typedValue(text, type));
}

// Edits from the editors, from edit and from the caption dialog meet here. refusal_ is cleared
// first, so that finish shows a special message only if this very putRow set it.
host::Status PropertySheet::put(const QString& name, const host::Variant& value) {
    const int index = rowOf(name);
    if (index < 0) return host::Err::NotSupported;
    const Row row = rows_[static_cast<size_t>(index)]; // a copy: the rows may be rebuilt
    refusal_.clear();
    const host::Status st = putRow(row, value);
    finish(row.name, st);
    return st;
}

// Applies the value and returns a status without any signal. For the form's own rows a missing
// canvas is not an error: a valid value is accepted and changes nothing.
host::Status PropertySheet::putRow(const Row& row, const host::Variant& value) {
    // A copy: a control's change report may change the selection's view.
    const std::vector<CanvasControl*> targets = controls_;
    switch (row.kind) {
    case Kind::About:
        return host::Err::NotSupported;
    case Kind::FormCaption: {
        auto text = value.toString();
        if (!text.ok()) return text.status();
        if (canvas_ != nullptr) canvas_->setCaption(QString::fromStdString(*text));
        return {};
    }
    case Kind::FormWidth:
    case Kind::FormHeight: {
        auto n = numberOf(value);
        if (!n.ok()) return n.status();
        if (canvas_ == nullptr) return {};
        // isfinite is needed besides the bounds, because a NaN compares false with both and would
        // slip through.
        if (!std::isfinite(*n) || *n < 15 || *n > kMaxTwips) return host::Err::InvalidPropertyValue;
        // The form keeps holding its controls.
        QSizeF size = canvas_->formSize();
        double least = 15;
        for (const auto& c : canvas_->controls()) {
            const QRectF r = canvas_->rectOf(*c);
            least = std::max(least, row.kind == Kind::FormWidth ? r.right() : r.bottom());
        }
        // A size too small for the controls is raised, not refused: asking for 3000 while a
        // control ends at 3210.4 gives 3211.
        const double v = std::max(*n, std::ceil(least));
        if (row.kind == Kind::FormWidth)
            size.setWidth(v);
        else
            size.setHeight(v);
        canvas_->setFormSize(size);
        return {};
    }
    case Kind::FormLook: {
        // 0 or 1, or the look's name.
        formfile::Look look;
        if (value.type() == host::VarType::String) {
            const QString n = QString::fromStdString(value.rawString());
            if (n.compare(QLatin1String("Classic"), Qt::CaseInsensitive) == 0)
                look = formfile::Look::Classic;
            else if (n.compare(QLatin1String("Native"), Qt::CaseInsensitive) == 0)
                look = formfile::Look::Native;
            else
                return host::Err::InvalidPropertyValue;
        } else {
            // The drop-down sends its index this way.
            auto n = value.toInteger();
            if (!n.ok()) return n.status();
            if (*n != 0 && *n != 1) return host::Err::InvalidPropertyValue;
            look = *n == 1 ? formfile::Look::Native : formfile::Look::Classic;
        }
        if (canvas_ != nullptr) canvas_->setLook(look);
        return {};
    }
    case Kind::Name: {
        auto text = value.toString();
        if (!text.ok()) return text.status();
        if (targets.size() != 1 || canvas_ == nullptr) return host::Err::InvalidPropertyValue;
        const QString wanted = QString::fromStdString(*text);
        // Leaving the name as it was succeeds without a rename. The comparison is case-sensitive,
        // so changing only the case does go to rename.
        if (wanted == targets.front()->name()) return {};
        if (!canvas_->rename(*targets.front(), wanted)) return host::Err::InvalidPropertyValue;
        return {};
    }
    case Kind::Left:
    case Kind::Top:
    case Kind::Width:
    case Kind::Height: {
        auto n = numberOf(value);
        if (!n.ok()) return n.status();
        if (!std::isfinite(*n) || *n < 0 || *n > kMaxTwips) return host::Err::InvalidPropertyValue;
        for (CanvasControl* c : targets) {
            // The rectangle is read before the move, because keptInside needs the control's size
            // to hold its far edges inside the form too.
            const QRectF r = canvas_ != nullptr ? canvas_->rectOf(*c) : QRectF();
            if (row.kind == Kind::Left || row.kind == Kind::Top) {
                // Only one coordinate is replaced: setting Left on three controls lines them up
                // and leaves each its own Top. The resize below keeps the other dimension in the
                // same way.
                QPointF at = c->position();
                (row.kind == Kind::Left ? at.rx() : at.ry()) = *n;
                c->moveTo(canvas_ != nullptr ? canvas_->keptInside(at, r.size()) : at);
            } else {
                // A resize stops at the form's right and bottom edges.
                const host::UserControl& uc = c->control().userControl();
                QSizeF size(row.kind == Kind::Width ? *n : uc.Width(),
                            row.kind == Kind::Height ? *n : uc.Height());
                if (canvas_ != nullptr) size = canvas_->sizeKeptInside(*c, size);
                QV_TRY(c->control().userControl().SetSize(static_cast<float>(size.width()),
                                                          static_cast<float>(size.height())));
            }
        }
        if (canvas_ != nullptr && canvas_->overlay() != nullptr) canvas_->overlay()->update();
        return {};
    }
    case Kind::Property:
        break;
    }
    // A larger grid must fit the form's budget of cells before any control takes it.
    const bool rows = row.name == QLatin1String("Rows"), cols = row.name == QLatin1String("Cols");
    if (canvas_ != nullptr && (rows || cols)) {
        // A value that does not convert skips the budget check and goes on to putByName, whose
        // error is then the one reported.
        if (auto n = value.toInteger(); n.ok()) {
            std::size_t cells = canvas_->cells();
            for (const CanvasControl* c : targets) {
                const auto r = c->control().Rows(), k = c->control().Cols();
                // The new value replaces one dimension and the control's own value supplies the
                // other; one that cannot be read counts as 1.
                const long nr = rows ? *n : (r.ok() ? *r : 1), nc = cols ? *n : (k.ok() ? *k : 1);
                // Each selected grid's present cells leave the total and its future cells enter
                // it. With 500 cells on the form, a grid going from 100 to 200 gives 600. The
                // limit is tested after the loop, on the sum for the whole selection.
                cells = cells - FormCanvas::cellsOf(*c) + formfile::gridCells(nr, nc);
            }
            if (cells > formfile::kMaxGridCells) {
                // The status alone would only say that the value is invalid; finish shows this
                // text instead.
                refusal_ = tr("%1: the form would hold %2 cells; a form holds at most %3")
                               .arg(row.name)
                               .arg(cells)
                               .arg(formfile::kMaxGridCells);
                return host::Err::InvalidPropertyValue;
            }
        }
    }
    host::Status first;
    for (CanvasControl* c : targets) {
        host::Status st = host::putByName(c->control(), row.member->name, value);
        // The items show a caption list as soon as it is typed. A list short of the grid shows
        // as far as it goes (the designer is warned of it).
        if (st.ok() && row.name == QLatin1String("CaptionNames"))
            (void)host::callByName(c->control(), "CaptionsEdit");
        // The loop goes on after a refusal, so some controls may hold the new value although the
        // edit as a whole is reported as failed.
        if (st.failed() && first.ok()) first = st;
    }
    return first;
}

// The refresh comes last and on both outcomes. After a refusal it replaces the rejected text in
// the editor, and after the signals it picks up whatever the listeners changed. put passes the
// name from its own copy of the row, so it survives a rebuild by a listener.
void PropertySheet::finish(const QString& name, host::Status st) {
    if (st.failed())
        emit failed(refusal_.isEmpty() ? QStringLiteral("%1: %2").arg(name, form::errorWords(st))
                                       : refusal_);
    else
        emit edited(forForm_ ? tr("Set the form's %1").arg(name) : tr("Set %1").arg(name));
    refresh();
}

} // namespace quorvel::form
