/*
 * Lets assistive technology read a QuorvelWidget and hear of its changes. Qt calls the installed
 * factory for the widget's group interface, and the group makes an item interface when a child is
 * first asked for, keeping its id by item index. Item index and child index are different numbers:
 * an item hidden by the program has no child index, so calls convert with childOfItem and
 * itemOfChild. Answers are read from the widget's control at the moment of the call, while the
 * stored snapshots and count serve only to find what to announce. Events go through sendEvent,
 * which serves the hook before Qt.
 */
#include "qt/accessible.h"

#include <QAccessible>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAttributesInterface>
#endif
#include <QPointer>
#include <QWindow>

#include <mutex>
#include <utility>

#include "model/quorvel.h"
#include "model/readable_items.h"
#include "qtgui/qt_convert.h"
#include "qtgui/translate.h"

namespace {

// The item's state as assistive technology was last told it; a change is announced.
struct ItemSnapshot {
    QString name;
    QString toolTip;
    // Hidden by the program: not among the group's children.
    bool removed = false;
    bool disabled = false;
    bool invisible = false;
    bool offscreen = false;
    // Compares every field, so a new field takes part in change detection at once but still needs
    // its own event in announceChanges.
    bool operator==(const ItemSnapshot&) const = default;
};

// Qt 6.8 carries object attributes (the position in the set); before it, nothing.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
using AttributesBase = QAccessibleAttributesInterface;
#else
// Empty, so that the item class can keep one list of bases for all Qt versions.
struct AttributesBase {};
#endif

namespace readable = quorvel::readable;
using readable::childOfItem;
using readable::itemCount;
using readable::itemOfChild;

QString toQString(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// One item of the group: a radio button named by its caption, labelled by the group.
class QuorvelItemAccessible : public QAccessibleInterface,
                              public QAccessibleActionInterface,
                              public AttributesBase {
public:
    // The first snapshot is the baseline: announceChanges reports only what differs from the
    // moment the interface was made. The check comes first because snapshot() uses the widget
    // without testing it.
    QuorvelItemAccessible(QuorvelWidget* widget, int index) : widget_(widget), index_(index) {
        if (isValid()) announced_ = snapshot();
    }

    // False once the widget is destroyed or the control has no item at this index. The interface
    // stays registered meanwhile, so it turns valid again if an item with the index comes back.
    bool isValid() const override {
        return widget_ != nullptr && widget_->control().Label1().exists(index_);
    }
    // An item is no QObject, so its events name either the widget with a child index or this
    // interface.
    QObject* object() const override { return nullptr; }
    // Null until the top-level widget has a native window.
    QWindow* window() const override {
        return widget_ != nullptr ? widget_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return widget_ != nullptr ? QAccessible::queryAccessibleInterface(widget_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const quorvel::Quorvel& q = widget_->control();
        switch (t) {
        case QAccessible::Name:
            return toQString(readable::itemName(q, index_));
        case QAccessible::Description:
            // Qt before 6.8 carries no position in the set: the description reads it.
            return quorvel::qt::translate(readable::itemDescription(q, index_));
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // On screen: the part of the glyph and caption inside the frame and the widget's visible
    // area. An item entirely outside it is offscreen and gives its whole extent.
    QRect rect() const override {
        if (!isValid()) return {};
        const QRectF whole = extent();
        const QRectF part = whole & visibleArea();
        // Rounds outwards to whole pixels, so a partly covered pixel counts: 2.5 to 12.7 across
        // becomes 2 to 13, a width of 11.
        const QRect local = (part.isEmpty() ? whole : part).toAlignedRect();
        return {widget_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::RadioButton; }
    // The disabled, invisible and offscreen bits come from snapshot(), the same source
    // announceChanges compares, so an announced change and the state read after it agree.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const readable::ItemReading r = reading();
        const ItemSnapshot now = snapshot();
        s.checkable = r.checkable;
        s.checked = r.checked;
        s.focusable = r.focusable;
        s.focused = r.focused;
        s.disabled = now.disabled;
        s.invisible = now.invisible;
        s.offscreen = now.offscreen;
        return s;
    }
    // The other end of the group's Labelled relation. Both ends test titleLabelsItems, so they
    // appear and vanish together.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
        if ((match & QAccessible::Label) && isValid() &&
            readable::titleLabelsItems(widget_->control()))
            out.append({parent(), QAccessible::Label});
        return out;
    }

    // Each cast must name the exact interface before the pointer becomes void*: with several
    // bases, their parts lie at different addresses inside the object.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (t == QAccessible::AttributesInterface)
            return static_cast<QAccessibleAttributesInterface*>(this);
#endif
        return nullptr;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (isValid())
            for (readable::Action a : readable::itemActions(reading()))
                names.append(quorvel::qt::accessibleAction(a));
        return names;
    }
    // The actions are worked out anew from the present state, so a name that is no longer offered
    // does nothing. Names are compared in the form actionNames gives out.
    void doAction(const QString& name) override {
        if (!isValid()) return;
        for (readable::Action a : readable::itemActions(reading())) {
            if (name != quorvel::qt::accessibleAction(a)) continue;
            // Every action other than SetFocus acts as a click on the item.
            if (a == readable::Action::SetFocus)
                widget_->focusItem(index_);
            else
                widget_->clickItem(index_);
            return;
        }
    }
    QStringList keyBindingsForAction(const QString&) const override {
        return {};
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QList<QAccessible::Attribute> attributeKeys() const override {
        return {QAccessible::Attribute::Custom};
    }
    QVariant attributeValue(QAccessible::Attribute key) const override {
        if (key != QAccessible::Attribute::Custom || !isValid()) return {};
        const readable::Place place = readable::itemPlace(widget_->control(), index_);
        // Position 0 means the item has no place in the set, so no attribute is given.
        if (place.position == 0) return {};
        // The third of six items gives posinset "3" and setsize "6". Qt expects the Custom
        // attribute to hold a hash of strings to strings, so the numbers are sent as text.
        const QHash<QString, QString> position{
            {QStringLiteral("posinset"), QString::number(place.position)},
            { QStringLiteral("setsize"),
              QString::number(place.count) }};
        return QVariant::fromValue(position);
    }
#endif

    // Tells that the description reads anew (in another language).
    void announceDescription() {
        if (!isValid()) return;
        const int child = childOfItem(widget_->control(), index_);
        // Both forms of the event are built and one is sent: by child index if the item has one,
        // otherwise by its own interface.
        QAccessibleEvent byChild(widget_.data(), QAccessible::DescriptionChanged);
        byChild.setChild(child);
        QAccessibleEvent byItem(this, QAccessible::DescriptionChanged);
        quorvel::qt::sendEvent(child >= 0 ? byChild : byItem);
    }

    // Sends the events for what changed since the last call (or since the item was made).
    void announceChanges() {
        if (!isValid()) return;
        const ItemSnapshot now = snapshot();
        if (now == announced_) return;
        // The new state is stored before any event goes out, so a call made again from within a
        // listener finds no difference and repeats nothing.
        const ItemSnapshot before = std::exchange(announced_, now);
        // An item in the tree is named by its child index; a hidden one by itself.
        const int child = childOfItem(widget_->control(), index_);
        // Takes the base event type by reference, so that plain events and state change events can
        // share the choice between the two forms.
        auto send = [&](QAccessibleEvent& byChild, QAccessibleEvent& byItem) {
            byChild.setChild(child);
            quorvel::qt::sendEvent(child >= 0 ? byChild : byItem);
        };
        if (now.removed && !before.removed) {
            // Sent by the item itself, since a removed item no longer has a child index to be
            // named by.
            QAccessibleEvent event(this, QAccessible::ObjectHide);
            quorvel::qt::sendEvent(event);
        } else if (!now.removed && before.removed) {
            QAccessibleEvent event(widget_.data(), QAccessible::ObjectCreated);
            event.setChild(child);
            quorvel::qt::sendEvent(event);
        }
        if (now.name != before.name) {
            QAccessibleEvent byChild(widget_.data(), QAccessible::NameChanged);
            QAccessibleEvent byItem(this, QAccessible::NameChanged);
            send(byChild, byItem);
        }
        if (now.toolTip != before.toolTip) {
            QAccessibleEvent byChild(widget_.data(), QAccessible::DescriptionChanged);
            QAccessibleEvent byItem(this, QAccessible::DescriptionChanged);
            send(byChild, byItem);
        }
        // The bits mark what flipped, not the new values: disabling and enabling an item both set
        // changed.disabled. A listener reads the new value from state().
        QAccessible::State changed;
        changed.disabled = now.disabled != before.disabled;
        changed.invisible = now.invisible != before.invisible;
        changed.offscreen = now.offscreen != before.offscreen;
        if (changed.disabled || changed.invisible || changed.offscreen) {
            QAccessibleStateChangeEvent byChild(widget_.data(), changed);
            QAccessibleStateChangeEvent byItem(this, changed);
            send(byChild, byItem);
        }
    }

private:
    // Needs a living widget. Qt's isEnabled and isVisible take the parents into account, so a
    // disabled or hidden parent reaches the reading too.
    readable::ItemReading reading() const {
        return readable::readItem(
            widget_->control(), index_,
            {widget_->isEnabled(), widget_->isVisible(), widget_->hasFocus()});
    }
    // The glyph and the caption, in the widget's pixels.
    QRectF extent() const {
        // The union with an absent glyph is skipped, so an item without an image is as large as
        // its caption.
        QRectF r = widget_->captionRect(index_);
        if (widget_->control().Image1().exists(index_)) r |= widget_->glyphRect(index_);
        return r;
    }
    // Where items show: inside the frame (they are clipped there), in the widget's part that is
    // not clipped away by its parents.
    QRectF visibleArea() const {
        // The bounding box ignores gaps: if only the strips 0 to 20 and 80 to 100 are visible,
        // everything from 0 to 100 counts. A hidden widget has an empty region.
        return widget_->frameRect() & QRectF(widget_->visibleRegion().boundingRect());
    }
    // Callers check isValid() first, because the widget is used here without a test.
    ItemSnapshot snapshot() const {
        const readable::ItemReading r = reading();
        ItemSnapshot s;
        s.name = text(QAccessible::Name);
        // The tool tip: a reader reads the position again with the children.
        s.toolTip = toQString(widget_->control().itemStates().toolTip(index_));
        s.removed = r.removed;
        s.disabled = !r.enabled;
        s.invisible = !r.shown;
        // An item that is not shown is invisible and never offscreen as well. Without this test a
        // hidden widget, whose visible area is empty, would make its items both.
        s.offscreen = !s.invisible && (extent() & visibleArea()).isEmpty();
        return s;
    }

    // Becomes null when the widget is destroyed, which isValid() relies on, since Qt's cache may
    // hold this interface longer.
    QPointer<QuorvelWidget> widget_;
    // Fixed for life and an item index, not a child index, so hiding other items does not shift
    // it.
    int index_;
    ItemSnapshot announced_;
};

// ---- the group ------------------------------------------------------------------------------

QuorvelAccessible::QuorvelAccessible(QuorvelWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Grouping),
      announcedCount_(widget->control().Label1().Count()) {}

// The cache owns the item interfaces, so they are deleted through it. An id of 0 marks an item
// never asked for.
QuorvelAccessible::~QuorvelAccessible() {
    for (QAccessible::Id id : items_)
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

// The cast holds because the constructor takes nothing but a QuorvelWidget.
QuorvelWidget* QuorvelAccessible::widget() const {
    return static_cast<QuorvelWidget*>(QAccessibleWidget::widget());
}

// An accessible name set on the widget wins over the name read from the control.
QString QuorvelAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return toQString(readable::groupName(widget()->control()));
    return QAccessibleWidget::text(t);
}

int QuorvelAccessible::childCount() const {
    return itemCount(widget()->control());
}

QAccessibleInterface* QuorvelAccessible::child(int index) const {
    // Also catches the -1 that childAt and focusChild pass on for an item without a child index.
    if (index < 0 || index >= childCount()) return nullptr;
    // Kept by item, so that an item hidden and shown again is the same object.
    const int item = itemOfChild(widget()->control(), index);
    // Grows to the highest item asked for, with 0 for those not made: asking for item 5 first
    // gives six entries.
    if (items_.size() <= static_cast<std::size_t>(item)) items_.resize(item + 1, 0);
    // The reference lasts until items_ is resized, so nothing between here and the assignment may
    // call child().
    QAccessible::Id& id = items_[item];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new QuorvelItemAccessible(widget(), item));
    return QAccessible::accessibleInterface(id);
}

// The place in items_ is the item index and has to be converted: with item 1 of four removed, item
// 2 is child 1. A removed item gives -1, as does an interface this group did not make.
int QuorvelAccessible::indexOfChild(const QAccessibleInterface* c) const {
    if (c == nullptr) return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(c));
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == id) return childOfItem(widget()->control(), static_cast<int>(i));
    return -1;
}

// Takes screen coordinates. The widget finds an item index, which is turned into a child index
// before child() can use it.
QAccessibleInterface* QuorvelAccessible::childAt(int x, int y) const {
    const int index = widget()->itemAt(widget()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(childOfItem(widget()->control(), index)) : nullptr;
}

QAccessibleInterface* QuorvelAccessible::focusChild() const {
    if (!widget()->hasFocus()) return nullptr;
    return child(childOfItem(widget()->control(), widget()->control().FocusItem()));
}

// Asking for Labelled goes through child() and so makes the interface of each child that has none
// yet.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
QuorvelAccessible::relations(QAccessible::Relation match) const {
    auto out = QAccessibleWidget::relations(match);
    // The title labels every item, as a group box's title labels its buttons.
    if ((match & QAccessible::Labelled) && readable::titleLabelsItems(widget()->control()))
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* item = child(i)) out.append({item, QAccessible::Labelled});
    return out;
}

void QuorvelAccessible::announceItemChanges() {
    // Items that came are added to the group's children; a reader reads the children again on
    // the first, so a large growth tells of the first ones only. Items that went report
    // themselves defunct: Qt cannot tell of a child that no longer exists.
    constexpr int kMaxAdded = 64;
    const quorvel::Quorvel& q = widget()->control();
    const int count = q.Label1().Count();
    // Growth from 3 to 100 items announces items 3 to 66. When the count shrinks, the loop does
    // not run.
    for (int i = announcedCount_; i < count && i < announcedCount_ + kMaxAdded; ++i) {
        const int child = childOfItem(q, i);
        // An item that arrives already removed is no child, so there is nothing to tell.
        if (child < 0) continue;
        QAccessibleEvent event(widget(), QAccessible::ObjectCreated);
        event.setChild(child);
        quorvel::qt::sendEvent(event);
    }
    // Stored after shrinking too, so that items which come back later count as new.
    announcedCount_ = count;
    for (QAccessible::Id id : items_)
        if (id != 0)
            if (auto* item =
                    static_cast<QuorvelItemAccessible*>(QAccessible::accessibleInterface(id)))
                item->announceChanges();
}

void QuorvelAccessible::announceDescriptions() {
    // The items' places ("3 of 6") read in the new language.
    for (QAccessible::Id id : items_) {
        if (id == 0) continue;
        // The cast holds because child() alone fills items_, and it registers item interfaces
        // only.
        auto* item = static_cast<QuorvelItemAccessible*>(QAccessible::accessibleInterface(id));
        if (item == nullptr) continue;
        item->announceDescription();
    }
}

// ---- the factory and the events -------------------------------------------------------------

namespace quorvel::qt {

namespace {
// Qt offers the names of the object's class and its base classes in turn, so subclasses are
// matched as well. Returning null lets Qt try other factories.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("QuorvelWidget") && object != nullptr && object->isWidgetType())
        return new QuorvelAccessible(static_cast<QuorvelWidget*>(object));
    return nullptr;
}
} // namespace

namespace {
AnnounceHook announceHook = nullptr;
} // namespace

// Events live on the caller's stack, so a hook must not keep the pointer after it returns.
void sendEvent(QAccessibleEvent& event) {
    if (announceHook != nullptr) announceHook(&event);
    // Without an assistive technology Qt would still resolve the widget's interface for it.
    if (QAccessible::isActive()) QAccessible::updateAccessibility(&event);
}

bool announcing() {
    return announceHook != nullptr || QAccessible::isActive();
}

// While nothing listens, the stored count and snapshots stay as they are, so the next call that is
// heard reports the whole difference since then.
void announceItemChanges(QuorvelWidget* w) {
    if (!announcing()) return;
    // The query makes the group if there is none; it then starts from the present count and has
    // nothing to report. The cast gives null if Qt supplied another kind of interface, as it does
    // without the factory.
    if (auto* group = dynamic_cast<QuorvelAccessible*>(QAccessible::queryAccessibleInterface(w)))
        group->announceItemChanges();
}

void announceDescriptions(QuorvelWidget* w) {
    if (!announcing()) return;
    if (auto* group = dynamic_cast<QuorvelAccessible*>(QAccessible::queryAccessibleInterface(w)))
        group->announceDescriptions();
}

// Replaces the earlier hook; null removes it.
void setAnnounceHook(AnnounceHook hook) {
    announceHook = hook;
}

void installAccessibility() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(factory); });
}

void announceChecked(QuorvelWidget* w, int item) {
    if (!announcing()) return;
    if (item < 0 || item >= w->control().Label1().Count()) return;
    const int child = childOfItem(w->control(), item);
    if (child < 0) return;
    QAccessible::State changed;
    // Says that the checked state flipped, not that the item is now checked, so the same event
    // serves for checking and unchecking.
    changed.checked = true;
    QAccessibleStateChangeEvent event(w, changed);
    event.setChild(child);
    sendEvent(event);
}

void announceName(QuorvelWidget* w) {
    if (!announcing()) return;
    // With no child set, the event concerns the group itself.
    QAccessibleEvent event(w, QAccessible::NameChanged);
    sendEvent(event);
}

// Reports the focus without moving it. The event names the widget and the child index, so an item
// that is out of range or removed is passed over.
void announceFocus(QuorvelWidget* w, int item) {
    if (!announcing()) return;
    if (item < 0 || item >= w->control().Label1().Count()) return;
    const int child = childOfItem(w->control(), item);
    if (child < 0) return;
    QAccessibleEvent event(w, QAccessible::Focus);
    event.setChild(child);
    sendEvent(event);
}

} // namespace quorvel::qt
