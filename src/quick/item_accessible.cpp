// Accessibility of the Qt Quick item: the group (role Grouping, named by its title, the label of
// its items) with one radio button per item, in or out of view: named by its caption, checked,
// enabled, "n of N", with the actions of a radio button. The Qt Quick items that show the items
// are left out of the tree (they show, the control decides).
#include <QAccessible>
#include <QAccessibleObject>
#include <QPointer>
#include <QQuickWindow>

#include <vector>

#include "host/text.h"
#include "model/quorvel.h"
#include "model/readable_items.h"
#include "qtgui/qt_convert.h"
#include "qtgui/translate.h"
#include "quick/item_accessible.h"
#include "quick/item_private.h"

namespace {

namespace readable = quorvel::readable;
using readable::childOfItem;
using readable::itemCount;
using readable::itemOfChild;

// Takes `r` in the item's own coordinates through the scene to the screen; without a window there
// is no place on screen and the result is a null rectangle. Position and size are rounded
// separately: a scene rectangle at (10.4, 20.6) of 15.5 x 16.2 starts at the window's point (10,
// 21) and measures 16 x 16.
QRect onScreen(const QQuickItem* item, const QRectF& r) {
    if (item->window() == nullptr) return {};
    const QRectF scene = item->mapRectToScene(r);
    return QRect(item->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
}

} // namespace

// One item: a radio button named by its caption, labelled by the group.
class QuorvelQuickItemAccessible final : public QAccessibleInterface,
                                         public QAccessibleActionInterface {
public:
    QuorvelQuickItemAccessible(QuorvelItem* item, int index) : item_(item), index_(index) {}

    // An interface stays registered when its item goes away, so both the Qt Quick item and the
    // index in the control are tested at each call. If the index exists again later, the same
    // interface is valid again.
    bool isValid() const override {
        return item_ != nullptr && item_->control().Label1().exists(index_);
    }
    // No QObject stands for a single item; the interface is found by the id that the group's
    // child() registers.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return item_ != nullptr ? item_->window() : nullptr; }
    QAccessibleInterface* parent() const override {
        return item_ != nullptr ? QAccessible::queryAccessibleInterface(item_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // The description is a message and goes through the catalogues; the name is passed on as the
    // control gives it.
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const quorvel::Quorvel& q = item_->control();
        switch (t) {
        case QAccessible::Name:
            return QString::fromStdString(readable::itemName(q, index_));
        case QAccessible::Description:
            return quorvel::qt::translate(readable::itemDescription(q, index_));
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return isValid() ? onScreen(item_, item_->itemRect(index_)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::RadioButton; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const readable::ItemReading r = reading();
        s.checkable = r.checkable;
        s.checked = r.checked;
        s.focusable = r.focusable;
        s.focused = r.focused;
        s.disabled = !r.enabled;
        // A hidden item is reported as invisible and not as offscreen as well. A shown one is
        // offscreen when nothing of it lies in the visible area: with an area that ends at y 200,
        // an item from 210 to 230 is offscreen, one from 190 to 210 is not.
        s.invisible = !r.shown;
        // Out of the part of the window that shows the control (scrolled away).
        s.offscreen =
            !s.invisible && !(item_->itemRect(index_) & item_->d->visibleArea()).isValid();
        return s;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
        // `match` is a set of flags. Label says that the returned interface, the group, is the
        // label of this item; the group's relations() gives the same link from the other end as
        // Labelled.
        if ((match & QAccessible::Label) && isValid() &&
            readable::titleLabelsItems(item_->control()))
            out.append({parent(), QAccessible::Label});
        return out;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The result travels as void*, so it must already point to the action base: that base has
        // its own address within the object, and the caller casts straight back to it.
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // The names follow the item's present state, so the list can differ from one call to the next.
    QStringList actionNames() const override {
        QStringList names;
        if (isValid())
            for (readable::Action a : readable::itemActions(reading()))
                names.append(quorvel::qt::accessibleAction(a));
        return names;
    }
    // Works out the actions afresh and compares translated names, as actionNames() builds them. A
    // name that is not on offer in the present state does nothing.
    void doAction(const QString& name) override {
        if (!isValid()) return;
        QuorvelItem::Private& d = *item_->d;
        for (readable::Action a : readable::itemActions(reading())) {
            if (name != quorvel::qt::accessibleAction(a)) continue;
            if (a == readable::Action::SetFocus) {
                // Qt Quick's active focus is asked for first, then FocusOn picks the item within
                // the control. An item that already has the active focus does not ask again.
                if (!item_->hasActiveFocus()) item_->forceActiveFocus(Qt::OtherFocusReason);
                d.run("FocusOn", [&] { return d.q.FocusOn(static_cast<int16_t>(index_)); });
            } else {
                // Any action but SetFocus is a click on the item. It goes through runInput, as a
                // person's input does, whereas FocusOn above uses plain run.
                d.ItemClick(index_);
            }
            return;
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Joins what the control knows of the item with what Qt Quick alone knows: enabled, visible,
    // active focus. It uses item_ without a test, so callers check isValid() first.
    readable::ItemReading reading() const {
        return readable::readItem(
            item_->control(), index_,
            {item_->isEnabled(), item_->isVisible(), item_->hasActiveFocus()});
    }

    // Becomes null when the Qt Quick item is destroyed, which the methods here test for.
    QPointer<QuorvelItem> item_;
    int index_;
};

// The group: the item's own interface in place of Qt Quick's.
class QuorvelQuickAccessible final : public QAccessibleObject {
public:
    explicit QuorvelQuickAccessible(QuorvelItem* item) : QAccessibleObject(item) {}
    // The item interfaces belong to QAccessible's registry and would stay there after the group;
    // an id of 0 marks one that was never made.
    ~QuorvelQuickAccessible() override {
        for (QAccessible::Id id : items_)
            if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }

    // The cast holds because factory() makes this class for a QuorvelItem and nothing else.
    QuorvelItem* group() const { return static_cast<QuorvelItem*>(object()); }

    QWindow* window() const override { return group()->window(); }
    // Ancestors without an accessible interface are passed over, so the group hangs under the
    // nearest one that has one, or else under the window.
    QAccessibleInterface* parent() const override {
        for (QQuickItem* p = group()->parentItem(); p != nullptr; p = p->parentItem())
            if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(p)) return i;
        return group()->window() != nullptr
                   ? QAccessible::queryAccessibleInterface(group()->window())
                   : nullptr;
    }
    // Makes an item's interface at the first request and returns the same one afterwards. `index`
    // is a position among the children, while items_ goes by item index: if itemOfChild gives 5
    // for child 2, items_ grows to 6 entries and the id is kept in entry 5. An item thus keeps its
    // interface when its position among the children changes.
    QAccessibleInterface* child(int index) const override {
        const quorvel::Quorvel& q = group()->control();
        if (index < 0 || index >= itemCount(q)) return nullptr;
        const int item = itemOfChild(q, index);
        if (items_.size() <= static_cast<size_t>(item))
            items_.resize(static_cast<size_t>(item) + 1);
        // The reference is taken after the resize, which may move the entries.
        QAccessible::Id& id = items_[static_cast<size_t>(item)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(
                new QuorvelQuickItemAccessible(group(), item));
        return QAccessible::accessibleInterface(id);
    }
    int childCount() const override { return itemCount(group()->control()); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Comparing pointers works because child() hands out one interface per item; the search
        // also makes those not yet requested.
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QuorvelItem* g = group();
        if (g->window() == nullptr) return nullptr;
        // From screen to window, whose coordinates are the scene's, then to the item's own, which
        // itemAt expects.
        const QPointF local = g->mapFromScene(g->window()->mapFromGlobal(QPoint(x, y)));
        const int item = g->itemAt(local.x(), local.y());
        const int c = item >= 0 ? childOfItem(g->control(), item) : -1;
        return c >= 0 ? child(c) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        QuorvelItem* g = group();
        // The control has a FocusItem even without the active focus, so that is checked first.
        if (!g->hasActiveFocus()) return nullptr;
        const int c = childOfItem(g->control(), g->control().FocusItem());
        return c >= 0 ? child(c) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name
                   ? QString::fromStdString(readable::groupName(group()->control()))
                   : QString();
    }
    QRect rect() const override {
        QuorvelItem* g = group();
        return onScreen(g, QRectF(0, 0, g->width(), g->height()));
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State s;
        QuorvelItem* g = group();
        s.focusable = true;
        s.focused = g->hasActiveFocus();
        s.disabled = !g->isEnabled();
        s.invisible = !g->isVisible();
        return s;
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
        // The other end of the items' Label relation: each child returned is labelled by this
        // group. Asking for it makes the interfaces of all children.
        if ((match & QAccessible::Labelled) && readable::titleLabelsItems(group()->control()))
            for (int i = 0; i < childCount(); ++i)
                out.append({child(i), QAccessible::Labelled});
        return out;
    }

private:
    // Ids by item index, 0 where none is made yet; mutable because the const child() fills it on
    // demand.
    mutable std::vector<QAccessible::Id> items_;
};

namespace {
// Returning null for other objects lets QAccessible go on to its other factories. The cast also
// accepts classes derived from QuorvelItem.
QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* item = qobject_cast<QuorvelItem*>(object)) return new QuorvelQuickAccessible(item);
    return nullptr;
}
} // namespace

void quorvel::quick::installAccessibility() {
    // The initialiser of a local static runs on the first call alone, so later calls change
    // nothing.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void quorvel::quick::announceChecked(QuorvelItem* item, int index) {
    if (index < 0 || !QAccessible::isActive()) return;
    const int c = childOfItem(item->control(), index);
    if (c < 0) return;
    QAccessible::State changed;
    // In this event a set flag means that the state changed, not that it is now on. Checking and
    // unchecking therefore send the same event, and the new value is read from the item's state().
    changed.checked = true;
    QAccessibleStateChangeEvent event(item, changed);
    // The event names the child by its position in the group, not by item index, hence childOfItem
    // above; QAccessible then finds the interface through the group's child().
    event.setChild(c);
    QAccessible::updateAccessibility(&event);
}

void quorvel::quick::announceFocus(QuorvelItem* item, int index) {
    // Without the active focus the control may still move its own focus item, but that is not the
    // keyboard focus and is not announced.
    if (index < 0 || !item->hasActiveFocus() || !QAccessible::isActive()) return;
    const int c = childOfItem(item->control(), index);
    if (c < 0) return;
    QAccessibleEvent event(item, QAccessible::Focus);
    event.setChild(c);
    QAccessible::updateAccessibility(&event);
}
