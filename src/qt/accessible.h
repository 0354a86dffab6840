// Accessibility of QuorvelWidget: the group (role Grouping, named by its title) with one radio
// button per item, and the events that tell assistive technology about changes.
#pragma once

#include <QAccessibleWidget>

#include <vector>

#include "qt/quorvel_widget.h"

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

private:
    QuorvelWidget* widget() const;
    // The items' interfaces, made when first asked for; ids in the accessibility cache.
    mutable std::vector<QAccessible::Id> items_;
};

namespace quorvel::qt {

// Installs the factory that gives QuorvelWidget its accessible interface (once per process).
void installAccessibility();

// Sees every event the widgets send to assistive technology before Qt passes it on; Qt drops
// them while no assistive technology is active (tests).
using AnnounceHook = void (*)(QAccessibleEvent* event);
void setAnnounceHook(AnnounceHook hook);

// Tells assistive technology that item `item` changed its checked state (ignored for -1).
void announceChecked(QuorvelWidget* w, int item);
// The group's name changed.
void announceName(QuorvelWidget* w);
// Item `item` carries the focus now.
void announceFocus(QuorvelWidget* w, int item);

} // namespace quorvel::qt
