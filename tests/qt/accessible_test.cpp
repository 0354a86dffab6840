// Accessibility: the group and its items as assistive technology sees them.
#include <QAccessible>

#include "qt/accessible.h"
#include "support.h"

namespace quorvel::qttest {
namespace {

std::vector<std::string>* events = nullptr;
void record(QAccessibleEvent* e) {
    if (events == nullptr) return;
    if (e->type() == QAccessible::StateChanged) {
        auto* s = static_cast<QAccessibleStateChangeEvent*>(e);
        if (s->changedStates().checked) events->push_back("checked " + std::to_string(e->child()));
    } else if (e->type() == QAccessible::Focus) {
        events->push_back("focus " + std::to_string(e->child()));
    } else if (e->type() == QAccessible::NameChanged) {
        events->push_back("name");
    }
}

class Accessible : public ::testing::Test {
protected:
    Accessible() {
        makeGrid(w.group, 2, 3, "Red;Green;Blue;Cyan;Magenta;Yellow;");
        w.group->resize(210, 70);
        w.group->setCaption("Colour");
        w.group->setValue(5);
        events = &seen;
        qt::setAnnounceHook(record);
    }
    ~Accessible() override {
        qt::setAnnounceHook(nullptr);
        events = nullptr;
    }
    QAccessibleInterface* group() const { return QAccessible::queryAccessibleInterface(w.group); }

    Window w;
    std::vector<std::string> seen;
};

TEST_F(Accessible, TheGroupAndItsItems) {
    QAccessibleInterface* g = group();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->role(), QAccessible::Grouping);
    EXPECT_EQ(g->text(QAccessible::Name), "Colour");
    ASSERT_EQ(g->childCount(), 6);
    const char* names[] = {"Red", "Green", "Blue", "Cyan", "Magenta", "Yellow"};
    for (int i = 0; i < 6; ++i) {
        QAccessibleInterface* item = g->child(i);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::RadioButton);
        EXPECT_EQ(item->text(QAccessible::Name), names[i]);
        EXPECT_EQ(item->text(QAccessible::Description), QString("%1 of 6").arg(i + 1));
        EXPECT_TRUE(item->state().checkable);
        EXPECT_EQ(item->state().checked, i == 4) << "item " << i;
        EXPECT_EQ(item->parent(), g);
        EXPECT_EQ(g->indexOfChild(item), i);
        // Where it is on screen: at its caption.
        const QPoint onCaption = w.group->mapToGlobal(w.group->captionRect(i).center().toPoint());
        EXPECT_TRUE(item->rect().contains(onCaption));
        EXPECT_EQ(g->childAt(onCaption.x(), onCaption.y()), item);
    }
    EXPECT_EQ(g->child(6), nullptr);
    // A smaller grid has fewer children.
    w.group->setRows(1);
    EXPECT_EQ(g->childCount(), 3);
    EXPECT_EQ(g->child(4), nullptr);
}

TEST_F(Accessible, ChangesAreAnnounced) {
    w.focusGroup();
    seen.clear();
    QTest::mouseClick(w.group, Qt::LeftButton, {}, w.group->captionRect(1).center().toPoint());
    EXPECT_EQ(seen, (std::vector<std::string>{"checked 4", "checked 1", "focus 1"}));
    EXPECT_TRUE(group()->child(1)->state().checked);
    EXPECT_TRUE(group()->child(1)->state().focused);
    EXPECT_FALSE(group()->child(4)->state().checked);

    seen.clear();
    QTest::keyClick(w.group, Qt::Key_Right);
    QTest::keyClick(w.group, Qt::Key_F2); // clears
    w.group->setCaption("Colours");
    EXPECT_EQ(seen, (std::vector<std::string>{"focus 2", "checked 1", "name"}));
    EXPECT_EQ(group()->text(QAccessible::Name), "Colours");
}

TEST_F(Accessible, PressingAnItemSelectsIt) {
    QAccessibleInterface* item = group()->child(2);
    QAccessibleActionInterface* action = item->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    int clicks = 0;
    QObject::connect(w.group, &QuorvelWidget::clicked, [&] { ++clicks; });
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.group->value(), 3);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace quorvel::qttest
