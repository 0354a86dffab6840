// Real key, mouse and touch events on a window: in both looks the keys walk the grid by the
// same table as the widget's, Enter and the clear key choose and clear, the control is one Tab
// stop, a click chooses through the pointer router (a click on the style's RadioButton too),
// and the choice a person makes is `activated`.
#include <QPointingDevice>

#include "../support/key_walks.h"
#include "support.h"

namespace quorvel::quicktest {
namespace {

class Input : public ::testing::TestWithParam<const char*> {
protected:
    Input() : v(gridScene(GetParam(), 3, 3, "clearValue: true")) {
        g = v.group();
        if (g == nullptr) return;
        v.settle();
        QObject::connect(g, &QuorvelItem::activated, [this](int i) { activated << i; });
        QObject::connect(g, &QuorvelItem::clicked, [this] { ++clicks; });
    }
    void focusGroup() {
        g->forceActiveFocus(Qt::TabFocusReason);
        v.settle();
        ASSERT_TRUE(g->hasActiveFocus());
    }
    // A key, and the control brought up to date after it.
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(&v.view, k, m);
        v.settle();
    }
    const Quorvel& q() const { return g->control(); }

    View v;
    QuorvelItem* g = nullptr;
    QList<int> activated;
    int clicks = 0;
};

TEST_P(Input, ArrowsWalkTheGridAsTheWidgetsDo) {
    ASSERT_NE(g, nullptr);
    focusGroup();
    const auto& walks = testsupport::gridKeyWalks();
    for (const testsupport::KeyWalk& walk : walks) {
        SCOPED_TRACE("row " + std::to_string(&walk - walks.data()));
        [&] {
            key(Qt::Key_Home);
            ASSERT_EQ(g->focusIndex(), 0);
            for (int expected : walk.path) {
                key(walk.key);
                EXPECT_EQ(g->focusIndex(), expected) << "key 0x" << std::hex << walk.key;
                EXPECT_EQ(marked(q()), std::vector<int>{expected});
            }
        }();
    }
    EXPECT_EQ(g->currentIndex(), -1) << "moving the mark chooses nothing";
    EXPECT_TRUE(activated.isEmpty());
}

TEST_P(Input, MirroredTheArrowsFollowTheScreen) {
    ASSERT_NE(g, nullptr);
    QQmlProperty(g, "LayoutMirroring.enabled", qmlContext(g)).write(true);
    v.settle();
    ASSERT_TRUE(g->isMirrored());
    focusGroup();
    // Item 1 lies left of item 0 now: Left walks forward.
    EXPECT_LT(g->captionRect(1).x(), g->captionRect(0).x());
    for (const testsupport::KeyWalk& walk : testsupport::gridKeyWalks()) {
        if (walk.key != Qt::Key_Right && walk.key != Qt::Key_Left) continue;
        key(Qt::Key_Home);
        for (int expected : walk.path) {
            key(testsupport::mirroredKey(walk.key));
            EXPECT_EQ(g->focusIndex(), expected);
        }
    }
    // The item under a point is the one drawn there.
    v.clickItem(g, 2);
    EXPECT_EQ(g->currentIndex(), 2);
}

TEST_P(Input, EnterChoosesTheClearKeyClearsAndBothAreActivations) {
    ASSERT_NE(g, nullptr);
    focusGroup();
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    EXPECT_EQ(g->currentIndex(), 2);
    key(Qt::Key_F2); // the clear key to begin with
    EXPECT_EQ(g->currentIndex(), -1);
    g->setClearValueKey(Qt::Key_Escape);
    EXPECT_EQ(g->clearValueKey(), int(Qt::Key_Escape));
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    EXPECT_EQ(g->currentIndex(), -1);
    EXPECT_EQ(activated, (QList<int>{2, -1, 2, -1}));
    EXPECT_EQ(clicks, 0) << "keys raise no Click";
}

TEST_P(Input, ItsKeysComeBeforeTheWindowsShortcutsWithModifiersTheyAreTheWindows) {
    View w(gridScene(GetParam(), 3, 3, R"(
        id: counted
        property int plainPresses: 0
        property int ctrlPresses: 0
        Shortcut { sequence: "Right"; onActivated: counted.plainPresses++ }
        Shortcut { sequence: "Ctrl+Right"; onActivated: counted.ctrlPresses++ }
    )"));
    QuorvelItem* group = w.group();
    ASSERT_NE(group, nullptr);
    group->forceActiveFocus(Qt::TabFocusReason);
    w.settle();
    QTest::keyClick(&w.view, Qt::Key_Right); // the control's: the mark moves
    w.settle();
    EXPECT_EQ(group->focusIndex(), 1);
    EXPECT_EQ(group->property("plainPresses").toInt(), 0);
    QTest::keyClick(&w.view, Qt::Key_Right, Qt::ControlModifier); // the window's
    w.settle();
    EXPECT_EQ(group->property("ctrlPresses").toInt(), 1);
    EXPECT_EQ(group->focusIndex(), 1);
}

TEST_P(Input, TheControlIsOneTabStop) {
    ASSERT_NE(g, nullptr);
    auto* before = v.find("before");
    auto* other = v.find("other");
    before->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    EXPECT_TRUE(g->hasActiveFocus());
    key(Qt::Key_Right); // the mark moves; the focus stays
    EXPECT_EQ(g->focusIndex(), 1);
    key(Qt::Key_Tab);
    EXPECT_TRUE(other->hasActiveFocus()) << "Tab leaves the control from any item";
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(g->hasActiveFocus());
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasActiveFocus());
    EXPECT_TRUE(marked(q()).empty()) << "no mark without the focus";
}

TEST_P(Input, AClickChoosesAndAClickOnTheChosenOneClears) {
    ASSERT_NE(g, nullptr);
    v.clickItem(g, 4);
    EXPECT_EQ(g->currentIndex(), 4);
    EXPECT_TRUE(g->hasActiveFocus()) << "a click gives the focus";
    EXPECT_EQ(g->focusIndex(), 4);
    // On the indicator as on the caption.
    QTest::mouseClick(&v.view, Qt::LeftButton, {}, v.at(g, g->glyphRect(7).center()));
    EXPECT_EQ(g->currentIndex(), 7);
    v.clickItem(g, 7); // clearValue: the chosen one again clears
    EXPECT_EQ(g->currentIndex(), -1);
    EXPECT_EQ(activated, (QList<int>{4, 7, -1}));
    EXPECT_EQ(clicks, 3);
    v.settle();
    // What shows the items agrees with the control: nothing shows checked.
    for (QQuickItem* shown : g->itemsInView()) {
        const QVariant checked = shown->property("checked");
        if (checked.isValid()) {
            EXPECT_FALSE(checked.toBool());
        }
    }
}

TEST_P(Input, APressReleasedElsewhereAndADisabledItemChooseNothing) {
    ASSERT_NE(g, nullptr);
    const QPoint from = v.at(g, g->captionRect(1).center());
    const QPoint to = v.at(g, g->captionRect(5).center());
    QTest::mousePress(&v.view, Qt::LeftButton, {}, from);
    QTest::mouseMove(&v.view, to);
    QTest::mouseRelease(&v.view, Qt::LeftButton, {}, to);
    EXPECT_EQ(g->currentIndex(), -1);
    g->setItemEnabled(3, false);
    EXPECT_FALSE(g->itemEnabled(3));
    v.settle();
    v.clickItem(g, 3);
    EXPECT_EQ(g->currentIndex(), -1);
    // The program still can.
    g->setCurrentIndex(3);
    EXPECT_EQ(g->currentIndex(), 3);
    EXPECT_TRUE(activated.isEmpty());
}

TEST_P(Input, ATapChooses) {
    ASSERT_NE(g, nullptr);
    static QPointingDevice* screen = QTest::createTouchDevice();
    const QPoint at = v.at(g, g->captionRect(6).center());
    QTest::touchEvent(&v.view, screen).press(0, at);
    QTest::touchEvent(&v.view, screen).release(0, at);
    v.settle();
    EXPECT_EQ(g->currentIndex(), 6);
    EXPECT_EQ(activated, QList<int>{6});
}

INSTANTIATE_TEST_SUITE_P(Looks, Input, ::testing::Values("Classic", "Style"));

} // namespace
} // namespace quorvel::quicktest
