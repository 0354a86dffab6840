// The QML type's `model`: a number, a JS array of strings or objects, a ListModel or any
// QAbstractItemModel, shown as the items through the Qt library's ModelItems (the rules are
// the control's item feed). A number or an array becomes a small list model of its own.
#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QVariant>

#include <memory>

#include "qtgui/model_items.h"
#include "quick/quorvel_item.h"

namespace quorvel::quick {

// A number n (the rows 0 to n - 1) or a list of values as a list model: the display role is a
// value's text, "modelData" the value itself, and every key of the objects in the list a role
// of that name.
class QUORVEL_QUICK_NO_EXPORT ValuesModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    // Replaces the rows (a reset).
    void setValues(QVariantList values);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QVariantList values_;
    QHash<int, QByteArray> names_;
    QHash<QByteArray, int> roles_;
};

class QUORVEL_QUICK_NO_EXPORT ModelBinding final : public QObject {
    Q_OBJECT
public:
    ModelBinding(QuorvelItem* item, QuorvelItem::Private& d);

    QVariant model() const { return model_; }
    void setModel(const QVariant& model);
    qt::ModelItems& items() { return items_; }
    const qt::ModelItems& items() const { return items_; }
    QVariant currentValue() const { return items_.currentValue(); }
    void currentValueMaybeChanged();

private:
    void changed(const FeedChange& change);

    QuorvelItem* item_;
    QuorvelItem::Private& d_;
    qt::ModelItems items_;
    ValuesModel values_;
    QVariant model_;
    QVariant lastValue_;
    bool warnedTruncated_ = false;
};

} // namespace quorvel::quick
