// The rows of a QAbstractItemModel as a control's items: the children of a root index in one
// column, their roles read as the items' captions and state, the model's signals turned into
// the item feed's changes (which decides what changes and where the choice goes). Shared by
// the widget and the QML type; needs only QtCore and QtGui.
#pragma once

#include "quorvel/qtgui_export.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <array>

#include "model/item_feed.h"

namespace quorvel {
class Quorvel;
}

namespace quorvel::qt {

class QUORVEL_QTGUI_EXPORT ModelItems final : public QObject,
                                              public RowSource,
                                              public ItemFeed::Listener {
    Q_OBJECT
public:
    // The roles an item reads, each settable by the role's name in the model's roleNames().
    // Empty names read: Text the display role, Value the text, Enabled the item's
    // Qt::ItemIsEnabled flag, ToolTip, WhatsThis and Icon their roles, Shown nothing (every item
    // shown). Only roles in the model's roleNames() are read: a name, or a default role, the
    // model does not have reads as nothing.
    enum class Role { Text, Value, Enabled, ToolTip, WhatsThis, Icon, Shown };

    // The feed works on `control`, which must outlive this object.
    explicit ModelItems(Quorvel& control, QObject* parent = nullptr);
    ~ModelItems() override;

    // Sets the model (nullptr: none) and its column, and reads its rows under the top level;
    // the choice is cleared. Without a model the control keeps the items it showed as its own.
    // Returns the control's error number, 0 on success.
    int setModel(QAbstractItemModel* model, int column = 0);
    QAbstractItemModel* model() const { return model_; }
    int setModelColumn(int column);
    int modelColumn() const { return column_; }
    // The parent whose children are the items; an index of another model is refused (5).
    int setRootIndex(const QModelIndex& root);
    QModelIndex rootIndex() const { return root_; }

    int setRoleName(Role role, const QString& name);
    QString roleName(Role role) const { return names_[static_cast<size_t>(role)]; }

    // The model's index of item `item`, invalid for none.
    QModelIndex index(int item) const;
    // The data of `role` for item `item`; invalid for no such item.
    QVariant data(int item, Role role) const;
    // The value (Role::Value) of the chosen item; invalid while none is chosen.
    QVariant currentValue() const;
    // The first item whose value equals `value`, -1 for none.
    int indexOfValue(const QVariant& value) const;

    const ItemFeed& feed() const { return feed_; }

    // ---- RowSource ----------------------------------------------------------------------------
    int rowCount() const override;
    ItemRow row(int r) const override;

signals:
    // After every change the feed applied: the items it touched, the value and count before
    // and after.
    void changed(const quorvel::FeedChange& change);
    // The feed refused or failed a change (the control's error number) at `where`.
    void failed(int code, const QString& where);
    // The model was set, replaced, or destroyed.
    void modelChanged();

private:
    void itemsChanged(const FeedChange& change) override;
    void connectModel();
    void resolveRoles();
    int roleId(Role role) const { return roles_[static_cast<size_t>(role)]; }
    bool isRoot(const QModelIndex& parent) const;
    // Runs one of the feed's changes, reporting a failure at `where`.
    int run(const host::Result<FeedChange>& result, const char* where);
    int attach();

    Quorvel& q_;
    ItemFeed feed_;
    QPointer<QAbstractItemModel> model_;
    QPersistentModelIndex root_;
    int column_ = 0;
    std::array<QString, 7> names_;
    std::array<int, 7> roles_{};
    // The chosen row across a layout change (a sort).
    QPersistentModelIndex chosen_;
    // Whether a root was set when rows began to be removed (it may go with them).
    bool rooted_ = false;
    QList<QMetaObject::Connection> connections_;
};

} // namespace quorvel::qt
