// QuorvelItem: items from a model (the `model` property and its roles).
#include "quick/item_model.h"

#include <QJSValue>

#include "model/quorvel.h"
#include "quick/item_private.h"

namespace quorvel::quick {

using qt::ModelItems;

namespace {
// The role of a whole value. The roles of object keys are numbered upwards from the next one, so
// no key can take this number.
constexpr int kModelData = Qt::UserRole;
} // namespace

// ---- ValuesModel ------------------------------------------------------------------------------

void ValuesModel::setValues(QVariantList values) {
    // Role names change together with the rows, so both are replaced inside one reset: Qt's views
    // and proxies read roleNames() again on a reset, not on row changes.
    beginResetModel();
    values_ = std::move(values);
    names_ = {{Qt::DisplayRole, "display"}, {kModelData, "modelData"}};
    roles_.clear();
    for (const QVariant& v : values_) {
        if (v.metaType().id() != QMetaType::QVariantMap) continue;
        const QVariantMap map = v.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const QByteArray key = it.key().toUtf8();
            // A key keeps the role of its first appearance. For [{a, b}, {b, c}] the maps give a =
            // kModelData + 1 and b = + 2, then b is skipped and c gets + 3.
            if (roles_.contains(key)) continue;
            const int role = kModelData + 1 + static_cast<int>(roles_.size());
            roles_.insert(key, role);
            names_.insert(role, key);
        }
    }
    endResetModel();
}

int ValuesModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(values_.size());
}

QVariant ValuesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= values_.size()) return {};
    const QVariant& v = values_[index.row()];
    const bool object = v.metaType().id() == QMetaType::QVariantMap;
    if (role == kModelData) return v;
    // An object has no single text, so its display role is empty; its fields are read through the
    // key roles.
    if (role == Qt::DisplayRole) return object ? QVariant() : QVariant(v.toString());
    if (!object) return {};
    // names_ gives an empty key for a role it doesn't hold, and the map gives an invalid value for
    // a key this row's object lacks.
    const QByteArray key = names_.value(role);
    return key.isEmpty() ? QVariant() : v.toMap().value(QString::fromUtf8(key));
}

QHash<int, QByteArray> ValuesModel::roleNames() const {
    return names_;
}

// ---- ModelBinding -----------------------------------------------------------------------------

ModelBinding::ModelBinding(QuorvelItem* item, QuorvelItem::Private& d)
    : item_(item), d_(d), items_(d.q) {
    // Found by its name among the item's children (tests check it as a model); it is destroyed
    // with the binding, before the item's children are.
    values_.setObjectName(QStringLiteral("quorvelValues"));
    values_.setParent(item);
    connect(&items_, &ModelItems::changed, this, &ModelBinding::changed);
    connect(&items_, &ModelItems::failed, this, [this](int code, const QString& where) {
        qWarning("Quorvel: error %d in %s", code, qPrintable(where));
        emit item_->error(code, where);
    });
}

void ModelBinding::setModel(const QVariant& model) {
    QVariant m = model;
    // A value from JavaScript may arrive wrapped. It is unwrapped first because every branch below
    // chooses by the metatype.
    if (m.metaType() == QMetaType::fromType<QJSValue>()) m = m.value<QJSValue>().toVariant();
    int code = 0;
    if (!m.isValid() || m.isNull()) {
        code = items_.setModel(nullptr);
    } else if (m.metaType().flags() & QMetaType::PointerToQObject) {
        // The cast gives null for an object that is not an item model, which is then refused as a
        // type mismatch.
        auto* given = qobject_cast<QAbstractItemModel*>(m.value<QObject*>());
        code = given != nullptr ? items_.setModel(given) : int(host::Err::TypeMismatch);
    } else if (m.metaType().id() == QMetaType::QVariantList ||
               m.metaType().id() == QMetaType::QStringList) {
        // Filled before it is attached, so items_ never meets the old rows of values_. Once
        // attached, the reset in setValues announces new rows.
        values_.setValues(m.toList());
        if (items_.model() != &values_) code = items_.setModel(&values_);
    } else if (m.canConvert<double>() && m.metaType().id() != QMetaType::QString) {
        // A number: the rows 0 to n - 1, as a Repeater counts them (bounded: a row more than
        // the grid shows is enough to say it shows only some).
        const double n = std::clamp(m.toDouble(), 0.0, double(kMaxItems + 1));
        QVariantList rows;
        rows.reserve(static_cast<qsizetype>(n));
        for (int i = 0; i < static_cast<int>(n); ++i)
            rows.push_back(i);
        values_.setValues(std::move(rows));
        if (items_.model() != &values_) code = items_.setModel(&values_);
    } else {
        code = int(host::Err::TypeMismatch);
    }
    // On failure model_ keeps the last accepted value and modelChanged is not emitted.
    if (code != 0) {
        qWarning("Quorvel: error %d in setModel", code);
        emit item_->error(code, QStringLiteral("setModel"));
        return;
    }
    // Stores what the caller gave, not the unwrapped m, so the property reads back the same value.
    model_ = model;
    currentValueMaybeChanged();
    emit item_->modelChanged();
}

void ModelBinding::changed(const FeedChange& change) {
    // The icons of the items the change touched, and none past the items shown.
    bool icons = false;
    // The range includes change.last. With first 2, last 5 and shownAfter 4, items 2 and 3 read
    // their icons while 4 and 5 get an invalid value, hence an empty URL that clears theirs.
    for (int i = change.first; i <= change.last; ++i) {
        const QVariant v =
            i < change.shownAfter ? items_.data(i, ModelItems::Role::Icon) : QVariant();
        const QUrl source = v.metaType().id() == QMetaType::QUrl ? v.toUrl() : QUrl(v.toString());
        if (source.isEmpty() ? d_.icons.clear(d_.q, i) : d_.icons.set(d_.q, i, source, source))
            icons = true;
    }
    if (icons) d_.scheduleItems(true);
    const ItemFeed& feed = items_.feed();
    // Warns when the model becomes truncated, not on each later change; a model that fits again
    // rearms the warning.
    if (feed.truncated() && !warnedTruncated_)
        qWarning("Quorvel: the model has %d rows; the grid shows the first %d", feed.rowCount(),
                 feed.shown());
    warnedTruncated_ = feed.truncated();
    d_.valueMaybeChanged();
    currentValueMaybeChanged();
}

void ModelBinding::currentValueMaybeChanged() {
    const QVariant now = currentValue();
    // QVariant compares numbers across types, so int 1 equals double 1.0; the metatype check makes
    // that a change too.
    if (now == lastValue_ && now.metaType() == lastValue_.metaType()) return;
    // Stored before the signal, so a handler that leads back here finds the value already told and
    // doesn't emit it twice.
    lastValue_ = now;
    emit item_->currentValueChanged();
}

} // namespace quorvel::quick

// ---- QuorvelItem's members ---------------------------------------------------------------------

using quorvel::qt::ModelItems;
using quorvel::quick::ModelBinding;

namespace {
// Makes the binding on first need. Only the setters come through here; the getters answer with
// defaults while there is none.
ModelBinding& binding(QuorvelItem* item, std::unique_ptr<QuorvelItem::Private>& d) {
    if (!d->modelBinding) d->modelBinding = std::make_unique<ModelBinding>(item, *d);
    return *d->modelBinding;
}
} // namespace

QVariant QuorvelItem::model() const {
    return d->modelBinding ? d->modelBinding->model() : QVariant();
}

void QuorvelItem::setModel(const QVariant& model) {
    // Clearing a model that was never set needs no binding.
    if (!model.isValid() && !d->modelBinding) return;
    binding(this, d).setModel(model);
}

// Without a binding the getter gives an empty name, so setting an empty one returns before a
// binding is made. A new role can change what the current item's value reads as, hence the check
// at the end.
#define QUORVEL_ROLE(getter, setter, signal, role)                                                 \
    QString QuorvelItem::getter() const {                                                          \
        return d->modelBinding ? d->modelBinding->items().roleName(role) : QString();              \
    }                                                                                              \
    void QuorvelItem::setter(const QString& name) {                                                \
        if (name == getter()) return;                                                              \
        ModelBinding& b = binding(this, d);                                                        \
        report(b.items().setRoleName(role, name), #setter);                                        \
        emit signal();                                                                             \
        b.currentValueMaybeChanged();                                                              \
    }
// Each line defines a getter and its setter; #setter puts the setter's own name, such as
// "setTextRole", into the error report.
QUORVEL_ROLE(textRole, setTextRole, textRoleChanged, ModelItems::Role::Text)
QUORVEL_ROLE(valueRole, setValueRole, valueRoleChanged, ModelItems::Role::Value)
QUORVEL_ROLE(enabledRole, setEnabledRole, enabledRoleChanged, ModelItems::Role::Enabled)
QUORVEL_ROLE(toolTipRole, setToolTipRole, toolTipRoleChanged, ModelItems::Role::ToolTip)
QUORVEL_ROLE(iconRole, setIconRole, iconRoleChanged, ModelItems::Role::Icon)
QUORVEL_ROLE(shownRole, setShownRole, shownRoleChanged, ModelItems::Role::Shown)
#undef QUORVEL_ROLE

QVariant QuorvelItem::currentValue() const {
    return d->modelBinding ? d->modelBinding->currentValue() : QVariant();
}

int QuorvelItem::indexOfValue(const QVariant& value) const {
    if (!d->modelBinding) return -1;
    QVariant v = value;
    // Unwrapped as in setModel, so that a value from JavaScript is compared as a plain one.
    if (v.metaType() == QMetaType::fromType<QJSValue>()) v = v.value<QJSValue>().toVariant();
    return d->modelBinding->items().indexOfValue(v);
}
