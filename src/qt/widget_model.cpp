// QuorvelWidget: items from a QAbstractItemModel (the wiring is ModelItems, the rules the
// control's item feed); the icons the facade keeps follow the rows.
#include <QImage>
#include <QPixmap>

#include "qt/widget_private.h"
#include "qtgui/model_items.h"

using quorvel::qt::ModelItems;
namespace host = quorvel::host;

// Binds a Qt item model to the widget's items through a ModelItems object that is made only when a
// setter first needs it. The setters go through ensureModelItems and hand the returned code to
// report, while the getters answer with a default as long as there is no such object. Changes come
// back as signals: a feed change runs modelItemsChanged, which renews the icons of the touched
// rows and then checks whether the value or the current value moved. The connections are made
// before the object is handed out, so the first setter's signals already arrive.
ModelItems& QuorvelWidget::Private::ensureModelItems() {
    if (!modelItems) {
        modelItems = std::make_unique<ModelItems>(q);
        QObject::connect(modelItems.get(), &ModelItems::changed, widget,
                         [this](const quorvel::FeedChange& c) { modelItemsChanged(c); });
        QObject::connect(modelItems.get(), &ModelItems::failed, widget,
                         [this](int code, const QString& where) {
                             // The Latin-1 bytes live only until this call returns, so the pointer
                             // must not be kept beyond it.
                             widget->report(code, where.toLatin1().constData());
                         });
        QObject::connect(modelItems.get(), &ModelItems::modelChanged, widget,
                         [this] { emit widget->modelChanged(); });
    }
    return *modelItems;
}

namespace {
QIcon iconOf(const QVariant& v) {
    // The stored type must match exactly: a string, a colour or an empty variant gives a null
    // icon, which the caller takes as no icon.
    switch (v.metaType().id()) {
    case QMetaType::QIcon:
        return v.value<QIcon>();
    case QMetaType::QPixmap:
        return QIcon(v.value<QPixmap>());
    case QMetaType::QImage:
        return QIcon(QPixmap::fromImage(v.value<QImage>()));
    default:
        return {};
    }
}
} // namespace

void QuorvelWidget::Private::modelItemsChanged(const quorvel::FeedChange& change) {
    // The icons of the items the change touched, and none past the items shown.
    for (int i = change.first; i <= change.last; ++i) {
        // The range includes its last row. With first 2, last 5 and shownAfter 4, rows 2 and 3 are
        // asked for their icon, and 4 and 5 get a null one, which clears what was kept.
        const QIcon icon =
            i < change.shownAfter ? iconOf(modelItems->data(i, ModelItems::Role::Icon)) : QIcon();
        // A QIcon from the model keeps its cache key when copied, but one built from a pixmap or
        // image has a new key at each call.
        const bool changed =
            icon.isNull() ? icons.clear(q, i) : icons.set(q, i, icon.cacheKey(), icon);
        if (changed) repaintItem(i);
    }
    const quorvel::ItemFeed& feed = modelItems->feed();
    if (feed.truncated() && !warnedTruncated)
        qWarning("QuorvelWidget: the model has %d rows; the grid shows the first %d",
                 feed.rowCount(), feed.shown());
    // Follows the feed both ways: the warning comes once while the model stays too long, and again
    // if it fits in between.
    warnedTruncated = feed.truncated();
    valueMaybeChanged();
    currentValueMaybeChanged();
}

void QuorvelWidget::Private::currentValueMaybeChanged() {
    const QVariant now = widget->currentValue();
    // QVariant can find an int 1 equal to a double 1.0, so the types are compared too.
    if (now == lastCurrentValue && now.metaType() == lastCurrentValue.metaType()) return;
    // Stored before the signal, so a slot that leads back here compares with the new value.
    lastCurrentValue = now;
    emit widget->currentValueChanged(now);
}

void QuorvelWidget::setModel(QAbstractItemModel* model, int column) {
    // Clearing a model that was never set creates nothing, and the column is ignored.
    if (model == nullptr && !d->modelItems) return;
    report(d->ensureModelItems().setModel(model, column), "setModel");
    d->valueMaybeChanged();
    d->currentValueMaybeChanged();
}

QAbstractItemModel* QuorvelWidget::model() const {
    return d->modelItems ? d->modelItems->model() : nullptr;
}

int QuorvelWidget::modelColumn() const {
    return d->modelItems ? d->modelItems->modelColumn() : 0;
}

void QuorvelWidget::setModelColumn(int column) {
    report(d->ensureModelItems().setModelColumn(column), "setModelColumn");
}

void QuorvelWidget::setRootIndex(const QModelIndex& root) {
    report(d->ensureModelItems().setRootIndex(root), "setRootIndex");
}

QModelIndex QuorvelWidget::rootIndex() const {
    return d->modelItems ? d->modelItems->rootIndex() : QModelIndex();
}

namespace {
QString roleName(const std::unique_ptr<ModelItems>& items, ModelItems::Role role) {
    return items ? items->roleName(role) : QString();
}
} // namespace

QString QuorvelWidget::textRole() const {
    return roleName(d->modelItems, ModelItems::Role::Text);
}
void QuorvelWidget::setTextRole(const QString& role) {
    report(d->ensureModelItems().setRoleName(ModelItems::Role::Text, role), "setTextRole");
}
QString QuorvelWidget::valueRole() const {
    return roleName(d->modelItems, ModelItems::Role::Value);
}
void QuorvelWidget::setValueRole(const QString& role) {
    report(d->ensureModelItems().setRoleName(ModelItems::Role::Value, role), "setValueRole");
    // Another value role can change the current value while the same item stays selected.
    d->currentValueMaybeChanged();
}
QString QuorvelWidget::shownRole() const {
    return roleName(d->modelItems, ModelItems::Role::Shown);
}
void QuorvelWidget::setShownRole(const QString& role) {
    report(d->ensureModelItems().setRoleName(ModelItems::Role::Shown, role), "setShownRole");
}

QVariant QuorvelWidget::currentValue() const {
    return d->modelItems ? d->modelItems->currentValue() : QVariant();
}

int QuorvelWidget::indexOfValue(const QVariant& value) const {
    return d->modelItems ? d->modelItems->indexOfValue(value) : -1;
}

QModelIndex QuorvelWidget::modelIndex(int index) const {
    return d->modelItems ? d->modelItems->index(index) : QModelIndex();
}

bool QuorvelWidget::isModelTruncated() const {
    // A feed that is not attached counts as not truncated, whatever its own flag says.
    return d->modelItems && d->modelItems->feed().attached() && d->modelItems->feed().truncated();
}
