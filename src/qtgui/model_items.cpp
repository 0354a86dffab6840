/*
 * Translates a Qt item model's signals into calls on a feed bound to a control, limited to the
 * children of one root index and to one column. Attaching passes this object to the feed, and
 * `rowCount` and `row` read the model through the current root, column and resolved roles. Those
 * three must therefore be up to date before a feed call, which is why handlers adjust the root and
 * resolve roles first. Feed results pass through `run`, which turns a failure into the `failed`
 * signal.
 */
#include "qtgui/model_items.h"

#include "model/quorvel.h"

namespace quorvel::qt {

namespace {
// Also the entry for roles without a Qt default; no model names role -1, so the lookup in
// `resolveRoles` leaves them unset.
constexpr int kNone = -1;
// The role an empty name reads; kNone where it reads something other than a role.
constexpr std::array<int, 7> kDefaultRoles{
    Qt::DisplayRole, kNone, kNone, Qt::ToolTipRole, Qt::WhatsThisRole, Qt::DecorationRole, kNone};
} // namespace

ModelItems::ModelItems(Quorvel& control, QObject* parent)
    : QObject(parent), q_(control), feed_(control) {
    roles_ = kDefaultRoles;
    feed_.setListener(this);
}

ModelItems::~ModelItems() {
    // The handlers use `feed_`, a member destroyed before QObject's destructor would cut these
    // connections, so they are cut here.
    for (const auto& c : connections_)
        disconnect(c);
    feed_.setListener(nullptr);
}

// Returns 0 on success; otherwise emits `failed` before returning the code, so listeners run while
// the caller is still waiting.
int ModelItems::run(const host::Result<FeedChange>& result, const char* where) {
    if (result.ok()) return 0;
    emit failed(result.status().code(), QString::fromLatin1(where));
    return result.status().code();
}

void ModelItems::itemsChanged(const FeedChange& change) {
    emit changed(change);
}

// Clears the root along with the old model's connections, so `setRootIndex` has to be called after
// this. `modelChanged` is emitted even when attaching fails.
int ModelItems::setModel(QAbstractItemModel* model, int column) {
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    chosen_ = QPersistentModelIndex();
    root_ = QPersistentModelIndex();
    column_ = std::max(column, 0);
    model_ = model;
    int code = 0;
    if (model == nullptr) {
        feed_.detach();
    } else {
        connectModel();
        resolveRoles();
        code = attach();
    }
    emit modelChanged();
    return code;
}

int ModelItems::attach() {
    return run(feed_.attach(*this), "setModel");
}

int ModelItems::setModelColumn(int column) {
    column = std::max(column, 0);
    if (column == column_) return 0;
    column_ = column;
    // The rows stay the same and only their content differs, so the choice keeps its row number.
    return model_ ? run(feed_.rowsRelaid(feed_.choiceRow()), "setModelColumn") : 0;
}

int ModelItems::setRootIndex(const QModelIndex& root) {
    // An index of another model is refused without emitting `failed`; an invalid index is accepted
    // and means the top level.
    if (root.isValid() && root.model() != model_) return static_cast<int>(host::Err::InvalidCall);
    if (root == QModelIndex(root_)) return 0;
    root_ = root;
    return model_ ? run(feed_.reset(), "setRootIndex") : 0;
}

int ModelItems::setRoleName(Role role, const QString& name) {
    const auto k = static_cast<size_t>(role);
    if (names_[k] == name) return 0;
    names_[k] = name;
    // Names may be set before there is a model; `setModel` resolves them again.
    resolveRoles();
    // A new value role changes no item.
    if (!model_ || role == Role::Value) return 0;
    return run(feed_.rowsChanged(0, feed_.rowCount() - 1), "setRole");
}

// Maps each role to a number of the current model. A role named "price" becomes 257 if the model
// lists 257 as "price", and `kNone` if it lists no such name. The value role's fallback comes last
// because it copies the text role's result.
void ModelItems::resolveRoles() {
    const QHash<int, QByteArray> names = model_ ? model_->roleNames() : QHash<int, QByteArray>();
    // Only roles the model names are asked for: some models (QML's ListModel) fail on others.
    for (size_t k = 0; k < names_.size(); ++k) {
        if (names_[k].isEmpty()) {
            roles_[k] = names.contains(kDefaultRoles[k]) ? kDefaultRoles[k] : kNone;
            continue;
        }
        roles_[k] = kNone;
        const QByteArray wanted = names_[k].toUtf8();
        for (auto it = names.cbegin(); it != names.cend(); ++it)
            if (it.value() == wanted) roles_[k] = it.key();
    }
    // A value role of its own name that the model lacks reads nothing; an empty one the text.
    if (names_[static_cast<size_t>(Role::Value)].isEmpty())
        roles_[static_cast<size_t>(Role::Value)] = roles_[static_cast<size_t>(Role::Text)];
}

bool ModelItems::isRoot(const QModelIndex& parent) const {
    // With no root set both sides are invalid indexes and compare equal, so top-level rows match.
    return parent == QModelIndex(root_);
}

void ModelItems::connectModel() {
    QAbstractItemModel* m = model_;
    // Keeps each handle so that `setModel` and the destructor can disconnect exactly these.
    auto on = [this, m](auto signal, auto slot) {
        connections_.push_back(connect(m, signal, this, slot));
    };
    on(&QAbstractItemModel::dataChanged,
       [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
           if (!isRoot(topLeft.parent())) return;
           // With column 2 shown, a change to columns 0 to 1 is ignored.
           if (column_ < topLeft.column() || column_ > bottomRight.column()) return;
           run(feed_.rowsChanged(topLeft.row(), bottomRight.row()), "dataChanged");
       });
    on(&QAbstractItemModel::rowsInserted, [this](const QModelIndex& parent, int first, int last) {
        if (!isRoot(parent)) return;
        resolveRoles(); // a model's role names may grow with its rows
        // Qt's range is inclusive: first 3 and last 5 make 3 rows.
        run(feed_.rowsInserted(first, last - first + 1), "rowsInserted");
    });
    // After the removal an invalid root could also mean the top level, so whether there was a root
    // is noted beforehand.
    on(&QAbstractItemModel::rowsAboutToBeRemoved,
       [this](const QModelIndex&, int, int) { rooted_ = root_.isValid(); });
    on(&QAbstractItemModel::rowsRemoved, [this](const QModelIndex& parent, int first, int last) {
        if (rooted_ && !root_.isValid()) {
            // The root went with the rows: the items are the top level's, as a view shows.
            root_ = QPersistentModelIndex();
            run(feed_.reset(), "rowsRemoved");
            return;
        }
        if (isRoot(parent)) run(feed_.rowsRemoved(first, last - first + 1), "rowsRemoved");
    });
    // A move across the root's boundary is a plain removal or insertion for the items. Within the
    // root, `row` is Qt's destination counted before the move: row 0 moved behind row 2 gives 3.
    on(&QAbstractItemModel::rowsMoved,
       [this](const QModelIndex& from, int first, int last, const QModelIndex& to, int row) {
           const int count = last - first + 1;
           if (isRoot(from) && isRoot(to))
               run(feed_.rowsMoved(first, count, row), "rowsMoved");
           else if (isRoot(from))
               run(feed_.rowsRemoved(first, count), "rowsMoved");
           else if (isRoot(to))
               run(feed_.rowsInserted(row, count), "rowsMoved");
       });
    // The persistent index follows the chosen item through a sort: chosen at row 2 and sorted to
    // the top, it reads row 0 afterwards. If it is gone or under another parent, -1 is passed.
    on(&QAbstractItemModel::layoutAboutToBeChanged, [this] { chosen_ = index(feed_.choiceRow()); });
    on(&QAbstractItemModel::layoutChanged, [this] {
        resolveRoles();
        const bool kept = chosen_.isValid() && isRoot(chosen_.parent());
        const int row = kept ? chosen_.row() : -1;
        chosen_ = QPersistentModelIndex();
        run(feed_.rowsRelaid(row), "layoutChanged");
    });
    on(&QAbstractItemModel::modelReset, [this] {
        // A reset invalidates every index, the root's too.
        root_ = QPersistentModelIndex();
        resolveRoles();
        run(feed_.reset(), "modelReset");
    });
    auto columns = [this](const QModelIndex& parent) {
        // `column_` is not shifted, so the same number may now show other data or lie past the
        // last column.
        if (isRoot(parent)) run(feed_.rowsRelaid(feed_.choiceRow()), "columnsChanged");
    };
    on(&QAbstractItemModel::columnsInserted,
       [columns](const QModelIndex& parent, int, int) { columns(parent); });
    on(&QAbstractItemModel::columnsRemoved,
       [columns](const QModelIndex& parent, int, int) { columns(parent); });
    on(&QAbstractItemModel::columnsMoved,
       [columns](const QModelIndex& parent, int, int, const QModelIndex& to, int) {
           columns(parent);
           // A move within one parent is reported once.
           if (to != parent) columns(to);
       });
    // Emitted from QObject's destructor, when the model's own overrides can no longer be called,
    // so only this object's state is touched.
    on(&QObject::destroyed, [this] {
        // The items stay as they were, the control's own.
        connections_.clear();
        root_ = QPersistentModelIndex();
        feed_.detach();
        emit modelChanged();
    });
}

QModelIndex ModelItems::index(int item) const {
    // Bounded by what the feed shows, not by the model's row count; a negative item, as for no
    // choice, gives an invalid index.
    if (!model_ || item < 0 || item >= feed_.shown()) return {};
    return model_->index(item, column_, root_);
}

int ModelItems::rowCount() const {
    // A column the model lacks would give only invalid indexes, so it counts as no rows.
    if (!model_ || column_ >= model_->columnCount(root_)) return 0;
    return model_->rowCount(root_);
}

ItemRow ModelItems::row(int r) const {
    ItemRow out;
    const QModelIndex i = model_ ? model_->index(r, column_, root_) : QModelIndex();
    if (!i.isValid()) return out;
    auto text = [&i](int role) {
        return role == kNone ? std::string() : i.data(role).toString().toStdString();
    };
    out.caption = text(roleId(Role::Text));
    out.toolTip = text(roleId(Role::ToolTip));
    out.helpText = text(roleId(Role::WhatsThis));
    // Without a name the item's flags decide. With one, a missing role or a row without data for
    // it does not disable the item.
    if (names_[static_cast<size_t>(Role::Enabled)].isEmpty()) {
        out.enabled = (i.flags() & Qt::ItemIsEnabled) != 0;
    } else if (roleId(Role::Enabled) != kNone) {
        const QVariant v = i.data(roleId(Role::Enabled));
        out.enabled = !v.isValid() || v.toBool();
    }
    // Visibility has no flag to fall back on; only data that converts to false hides a row.
    if (roleId(Role::Shown) != kNone) {
        const QVariant v = i.data(roleId(Role::Shown));
        out.visible = !v.isValid() || v.toBool();
    }
    return out;
}

QVariant ModelItems::data(int item, Role role) const {
    const QModelIndex i = index(item);
    if (!i.isValid() || roleId(role) == kNone) return {};
    return i.data(roleId(role));
}

QVariant ModelItems::currentValue() const {
    return data(feed_.choiceRow(), Role::Value);
}

// Linear search over the shown rows; among duplicates the first row wins.
int ModelItems::indexOfValue(const QVariant& value) const {
    if (!model_ || roleId(Role::Value) == kNone) return -1;
    for (int r = 0; r < feed_.shown(); ++r)
        if (model_->index(r, column_, root_).data(roleId(Role::Value)) == value) return r;
    return -1;
}

} // namespace quorvel::qt
