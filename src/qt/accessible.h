// Accessibility of QuorvelWidget: the group (role Grouping, named by its title, the label of
// its items) with one radio button per item, and the events that tell assistive technology
// about changes.
#pragma once

#include <QAccessibleWidget>

#include <vector>

#include "qt/quorvel_widget.h"

class QuorvelItemAccessible;

class QuorvelAccessible : public QAccessibleWidget {
public:
    explicit QuorvelAccessible(QuorvelWidget* widget);
    ~QuorvelAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    // Announces what changed since the last call: items that came or went, and on the items
    // made so far their names, enabled, shown and on-screen states.
    void announceItemChanges();
    // Tells that every item made so far has a new description (the language changed).
    void announceDescriptions();

private:
    QuorvelWidget* widget() const;
    // The items' interfaces, made when first asked for; ids in the accessibility cache.
    mutable std::vector<QAccessible::Id> items_;
    // The item count assistive technology was last told of.
    int announcedCount_;
};

namespace quorvel::qt {

// Installs the factory that gives QuorvelWidget its accessible interface (once per process).
void installAccessibility();

// Sees every event the widgets send to assistive technology before Qt passes it on; Qt drops
// them while no assistive technology is active (tests).
using AnnounceHook = void (*)(QAccessibleEvent* event);
void setAnnounceHook(AnnounceHook hook);

// Passes an event to the hook and to assistive technology.
void sendEvent(QAccessibleEvent& event);
// Tells assistive technology that item `item` changed its checked state (ignored for -1).
void announceChecked(QuorvelWidget* w, int item);
// The group's name changed.
void announceName(QuorvelWidget* w);
// Item `item` carries the focus now.
void announceFocus(QuorvelWidget* w, int item);
// Announces what changed on the items assistive technology has seen since it was last told.
void announceItemChanges(QuorvelWidget* w);
// The language changed: the items' descriptions read anew.
void announceDescriptions(QuorvelWidget* w);
// Whether anything listens: assistive technology or the hook.
bool announcing();

} // namespace quorvel::qt
