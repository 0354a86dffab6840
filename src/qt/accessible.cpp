#include "qt/accessible.h"

#include <QAccessible>
#include <QPointer>
#include <QWindow>

#include <mutex>

#include "model/quorvel.h"

// One item of the group: a radio button named by its caption.
class QuorvelItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    QuorvelItemAccessible(QuorvelWidget* widget, int index) : widget_(widget), index_(index) {}

    bool isValid() const override {
        return widget_ != nullptr && widget_->control().Label1().exists(index_);
    }
    QObject* object() const override { return nullptr; }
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
            return QString::fromStdString(q.Label1()[index_].Caption());
        case QAccessible::Description:
            // The position among the items, as a screen reader announces it.
            return QStringLiteral("%1 of %2").arg(index_ + 1).arg(q.Label1().Count());
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        QRectF r = widget_->captionRect(index_);
        if (widget_->control().Image1().exists(index_)) r |= widget_->glyphRect(index_);
        r &= widget_->frameRect();
        const QRect local = r.toAlignedRect();
        return {widget_->mapToGlobal(local.topLeft()), local.size()};
    }
    QAccessible::Role role() const override { return QAccessible::RadioButton; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const quorvel::Quorvel& q = widget_->control();
        s.checkable = true;
        s.checked = widget_->value() == index_ + 1;
        s.focusable = true;
        s.focused = widget_->hasFocus() && q.FocusItem() == index_;
        s.disabled = !widget_->isEnabled();
        s.invisible = !q.Label1()[index_].shown();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid() && widget_->isEnabled()) widget_->clickItem(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QuorvelWidget> widget_;
    int index_;
};

// ---- the group ------------------------------------------------------------------------------

QuorvelAccessible::QuorvelAccessible(QuorvelWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Grouping) {}

QuorvelAccessible::~QuorvelAccessible() {
    for (QAccessible::Id id : items_)
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
}

QuorvelWidget* QuorvelAccessible::widget() const {
    return static_cast<QuorvelWidget*>(QAccessibleWidget::widget());
}

QString QuorvelAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return widget()->caption();
    return QAccessibleWidget::text(t);
}

int QuorvelAccessible::childCount() const {
    return widget()->control().Label1().Count();
}

QAccessibleInterface* QuorvelAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    if (items_.size() <= static_cast<std::size_t>(index)) items_.resize(index + 1, 0);
    QAccessible::Id& id = items_[index];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new QuorvelItemAccessible(widget(), index));
    return QAccessible::accessibleInterface(id);
}

int QuorvelAccessible::indexOfChild(const QAccessibleInterface* c) const {
    if (c == nullptr) return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(c));
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == id) return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* QuorvelAccessible::childAt(int x, int y) const {
    const int index = widget()->itemAt(widget()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(index) : nullptr;
}

QAccessibleInterface* QuorvelAccessible::focusChild() const {
    if (!widget()->hasFocus()) return nullptr;
    return child(widget()->control().FocusItem());
}

// ---- the factory and the events -------------------------------------------------------------

namespace quorvel::qt {

namespace {
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("QuorvelWidget") && object != nullptr && object->isWidgetType())
        return new QuorvelAccessible(static_cast<QuorvelWidget*>(object));
    return nullptr;
}
} // namespace

namespace {
AnnounceHook announceHook = nullptr;
void send(QAccessibleEvent& event) {
    if (announceHook != nullptr) announceHook(&event);
    QAccessible::updateAccessibility(&event);
}
} // namespace

void setAnnounceHook(AnnounceHook hook) {
    announceHook = hook;
}

void installAccessibility() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(factory); });
}

void announceChecked(QuorvelWidget* w, int item) {
    if (item < 0 || item >= w->control().Label1().Count()) return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(w, changed);
    event.setChild(item);
    send(event);
}

void announceName(QuorvelWidget* w) {
    QAccessibleEvent event(w, QAccessible::NameChanged);
    send(event);
}

void announceFocus(QuorvelWidget* w, int item) {
    if (item < 0 || item >= w->control().Label1().Count()) return;
    QAccessibleEvent event(w, QAccessible::Focus);
    event.setChild(item);
    send(event);
}

} // namespace quorvel::qt
