#include "property_sheet.h"

#include <QHeaderView>
#include <QPushButton>
#include <QuorvelWidget>

#include "automation/format.h"
#include "automation/lexer.h"
#include "form_canvas.h"
#include "model/quorvel.h"
#include "qt/page/property_dialog.h"

namespace quorvel::form {

namespace {
constexpr int kAboutDispid = -552;
}

QString displayText(const host::Variant& v, host::MemberType type) {
    if (type == host::MemberType::String && v.type() == host::VarType::String)
        return QString::fromStdString(v.rawString());
    return QString::fromStdString(automation::formatMember(v, type));
}

host::Variant typedValue(const QString& text, host::MemberType type) {
    const std::string s = text.toStdString();
    if (type == host::MemberType::String) return host::Variant::string(s);
    auto literal = automation::parseValue(std::string_view(s));
    if (literal.ok()) return *literal;
    return host::Variant::string(s);
}

PropertySheet::PropertySheet(QWidget* parent) : QTableWidget(parent) {
    for (const host::MemberInfo& m : quorvelMembers()) {
        if (m.kind == host::MemberKind::Property) members_.push_back(&m);
        if (m.kind == host::MemberKind::Method && m.dispid == kAboutDispid) hasAbout_ = true;
    }
    const int offset = hasAbout_ ? 1 : 0;
    setColumnCount(2);
    setRowCount(static_cast<int>(members_.size()) + offset);
    setHorizontalHeaderLabels({tr("Property"), tr("Value")});
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    if (hasAbout_) {
        auto* name = new QTableWidgetItem(QStringLiteral("(About)"));
        name->setFlags(Qt::ItemIsEnabled);
        setItem(0, 0, name);
        auto* button = new QPushButton(QStringLiteral("..."), this);
        button->setObjectName(QStringLiteral("about"));
        button->setFlat(true);
        connect(button, &QPushButton::clicked, this, &PropertySheet::aboutRequested);
        setCellWidget(0, 1, button);
    }
    for (size_t i = 0; i < members_.size(); ++i) {
        auto* name = new QTableWidgetItem(QString::fromUtf8(
            members_[i]->name.data(), static_cast<qsizetype>(members_[i]->name.size())));
        name->setFlags(Qt::ItemIsEnabled);
        setItem(static_cast<int>(i) + offset, 0, name);
        auto* value = new QTableWidgetItem;
        value->setFlags(Qt::NoItemFlags);
        setItem(static_cast<int>(i) + offset, 1, value);
    }
    resizeColumnToContents(0);
    connect(this, &QTableWidget::itemChanged, this, &PropertySheet::onItemChanged);
}

int PropertySheet::rowOf(const QString& name) const {
    for (size_t i = 0; i < members_.size(); ++i)
        if (name.compare(QString::fromUtf8(members_[i]->name.data(),
                                           static_cast<qsizetype>(members_[i]->name.size())),
                         Qt::CaseInsensitive) == 0)
            return static_cast<int>(i) + (hasAbout_ ? 1 : 0);
    return -1;
}

void PropertySheet::setControls(std::vector<PlacedControl*> controls) {
    controls_ = std::move(controls);
    if (auto* about = cellWidget(0, 1); about != nullptr && hasAbout_)
        about->setEnabled(!controls_.empty());
    refresh();
}

QString PropertySheet::display(const host::MemberInfo& m) {
    if (controls_.empty()) return {};
    auto v = host::getByName(controls_.front()->control(), m.name);
    if (!v.ok()) return qt::page::errorText(v.status());
    return displayText(*v, m.type);
}

void PropertySheet::refresh() {
    filling_ = true;
    const int offset = hasAbout_ ? 1 : 0;
    for (size_t i = 0; i < members_.size(); ++i) {
        QTableWidgetItem* value = item(static_cast<int>(i) + offset, 1);
        value->setFlags(controls_.empty()
                            ? Qt::NoItemFlags
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        value->setText(display(*members_[i]));
    }
    filling_ = false;
}

void PropertySheet::refresh(const QString& name) {
    const int row = rowOf(name);
    if (row < 0) return;
    filling_ = true;
    item(row, 1)->setText(display(*members_[row - (hasAbout_ ? 1 : 0)]));
    filling_ = false;
}

host::Status PropertySheet::edit(const QString& name, const QString& text) {
    const int row = rowOf(name);
    if (row < 0) return host::Err::NotSupported;
    const host::MemberInfo& m = *members_[row - (hasAbout_ ? 1 : 0)];
    const host::Variant v = typedValue(text, m.type);
    host::Status first;
    // A copy: a control's change report may change the selection's view.
    const std::vector<PlacedControl*> targets = controls_;
    for (PlacedControl* c : targets) {
        const host::Status st = host::putByName(c->control(), m.name, v);
        if (st.failed() && first.ok()) first = st;
    }
    const QString prop = QString::fromUtf8(m.name.data(), static_cast<qsizetype>(m.name.size()));
    if (first.failed())
        emit failed(prop + QStringLiteral(": ") + qt::page::errorText(first));
    else
        emit edited(tr("Set %1").arg(prop));
    refresh();
    return first;
}

void PropertySheet::onItemChanged(QTableWidgetItem* changed) {
    if (filling_ || changed->column() != 1 || controls_.empty()) return;
    const QString name = item(changed->row(), 0)->text();
    (void)edit(name, changed->text());
}

} // namespace quorvel::form
