// What assistive technology reads of the item: a group named by its title holding one radio
// button per item (in view or not), named by its caption, checked, usable, "n of N", whose
// actions choose through the control; hidden items are left out.
#include <QAccessible>
#include <QAccessibleActionInterface>

#include "support.h"

namespace quorvel::quicktest {
namespace {

class Accessible : public ::testing::TestWithParam<const char*> {};

TEST_P(Accessible, TheGroupAndItsItemsAsRadioButtons) {
    View v(gridScene(GetParam(), 2, 3, "title: \"Size\"; currentIndex: 1"));
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    v.settle();
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(g);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->role(), QAccessible::Grouping);
    EXPECT_EQ(group->text(QAccessible::Name), "Size");
    ASSERT_EQ(group->childCount(), 6) << "the items alone, not what shows them";
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        QAccessibleInterface* item = group->child(k);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::RadioButton);
        EXPECT_EQ(item->text(QAccessible::Name), QString(QChar('a' + k)));
        EXPECT_EQ(item->text(QAccessible::Description), QString("%1 of 6").arg(k + 1));
        EXPECT_EQ(bool(item->state().checked), k == 1);
        EXPECT_TRUE(item->state().checkable);
        EXPECT_FALSE(item->state().disabled);
        EXPECT_EQ(item->parent(), group);
        EXPECT_EQ(group->indexOfChild(item), k);
    }
    // Where an item lies on screen, the group finds it.
    const QRect second = group->child(4)->rect();
    EXPECT_EQ(group->childAt(second.center().x(), second.center().y()), group->child(4));
}

TEST_P(Accessible, TheActionsChooseAndFocusThroughTheControl) {
    View v(gridScene(GetParam(), 2, 3));
    QuorvelItem* g = v.group();
    ASSERT_NE(g, nullptr);
    v.settle();
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(g);
    QAccessibleActionInterface* press = group->child(4)->actionInterface();
    ASSERT_NE(press, nullptr);
    EXPECT_TRUE(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(g->currentIndex(), 4);
    EXPECT_TRUE(group->child(4)->state().checked);
    group->child(2)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(g->hasActiveFocus());
    EXPECT_EQ(g->focusIndex(), 2);
    EXPECT_EQ(g->currentIndex(), 4) << "the focus chooses nothing";
    EXPECT_EQ(group->focusChild(), group->child(2));
    // A disabled item offers nothing and reads as disabled; a hidden one is not there.
    g->setItemEnabled(0, false);
    EXPECT_TRUE(group->child(0)->state().disabled);
    EXPECT_TRUE(group->child(0)->actionInterface()->actionNames().isEmpty());
    g->setItemVisible(5, false);
    EXPECT_EQ(group->childCount(), 5);
    EXPECT_EQ(group->child(4)->text(QAccessible::Description), "5 of 5");
}

INSTANTIATE_TEST_SUITE_P(Looks, Accessible, ::testing::Values("Classic", "Style"));

} // namespace
} // namespace quorvel::quicktest
