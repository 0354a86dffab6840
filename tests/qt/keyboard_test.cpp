// Real key and focus events: the keys walk the grid, Enter and the clear key select and clear,
// every key reaches the container, and the focus mark follows the input focus.
#include <QAction>
#include <QSignalSpy>

#include "../support/key_walks.h"
#include "support.h"

namespace quorvel::qttest {
namespace {

using Lines = std::vector<std::string>;

class Keyboard : public ::testing::Test {
protected:
    Keyboard() {
        makeGrid(w.group, 3, 3, "a;b;c;d;e;f;g;h;i;");
        w.group->resize(240, 90);
        w.focusGroup();
        log.take();
    }
    const Quorvel& q() const { return w.group->control(); }

    Window w;
    EventLog log{w.group};
};

TEST_F(Keyboard, ArrowsWalkTheGridAndMoveTheMark) {
    const auto& walks = testsupport::gridKeyWalks();
    for (const testsupport::KeyWalk& walk : walks) {
        SCOPED_TRACE("row " + std::to_string(&walk - walks.data()));
        // A failed check ends this row only.
        [&] {
            QTest::keyClick(w.group, Qt::Key_Home);
            ASSERT_EQ(q().FocusItem(), 0);
            for (int expected : walk.path) {
                QTest::keyClick(w.group, walk.key);
                EXPECT_EQ(q().FocusItem(), expected) << "key 0x" << std::hex << walk.key;
                EXPECT_EQ(marked(q()), std::vector<int>{expected});
            }
        }();
    }
    EXPECT_EQ(w.group->value(), 0) << "moving the mark selects nothing";
}

// With arrowsChoose, as in a group of QRadioButtons: an arrow chooses the item it moves the mark
// to (with the Click a click on it raises), skipping what the user cannot reach, along the
// control's own walk (Down runs down a column and on to the top of the next); Home and End
// move the mark alone.
TEST_F(Keyboard, ArrowsChooseWhenAsked) {
    QSignalSpy clicks(w.group, &QuorvelWidget::clicked);
    EXPECT_FALSE(w.group->arrowsChoose());
    QTest::keyClick(w.group, Qt::Key_Home);
    QTest::keyClick(w.group, Qt::Key_Right);
    EXPECT_EQ(w.group->value(), 0) << "off by default";
    QSignalSpy turned(w.group, &QuorvelWidget::arrowsChooseChanged);
    w.group->setArrowsChoose(true);
    ASSERT_EQ(turned.count(), 1);
    w.group->setItemEnabled(2, false);
    struct Step {
        Qt::Key key;
        int focus, value, clicks;
    } steps[] = {
        {Qt::Key_Right, 3, 4, 1},                          // past the disabled item 2
        {Qt::Key_Down, 6, 7, 2},  {Qt::Key_Down, 1, 2, 3}, // on to the top of the next column
        {Qt::Key_Up, 6, 7, 4},    {Qt::Key_End, 8, 7, 4},  // not an arrow: the mark alone
    };
    QTest::keyClick(w.group, Qt::Key_Home);
    QTest::keyClick(w.group, Qt::Key_Right);
    ASSERT_TRUE(w.group->control().SetValue(2).ok());
    ASSERT_EQ(q().FocusItem(), 1);
    clicks.clear();
    for (const Step& st : steps) {
        SCOPED_TRACE(st.focus);
        QTest::keyClick(w.group, st.key);
        EXPECT_EQ(q().FocusItem(), st.focus);
        EXPECT_EQ(w.group->value(), st.value);
        EXPECT_EQ(clicks.count(), st.clicks);
    }
}

TEST_F(Keyboard, EveryKeyReachesTheContainer) {
    QTest::keyClick(w.group, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(w.group, Qt::Key_A);
    QTest::keyClick(w.group, Qt::Key_Space);
    QTest::keyClick(w.group, Qt::Key_F5);
    // The modifier keys are keys too (QTest presses and releases them around the key).
    EXPECT_EQ(log.take(), (Lines{"KeyDown 16 1", "KeyDown 17 3", "KeyDown 39 3", "KeyUp 39 3",
                                 "KeyUp 17 1", "KeyUp 16 0",                  //
                                 "KeyDown 65 0", "KeyPress 97", "KeyUp 65 0", //
                                 "KeyDown 32 0", "KeyPress 32", "KeyUp 32 0", //
                                 "KeyDown 116 0", "KeyUp 116 0"}));
    // A held key repeats its KeyDown and KeyPress, and comes up once.
    QTest::keyPress(w.group, Qt::Key_B);
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_B, {}, "b", true);
    QKeyEvent repeatDown(QEvent::KeyPress, Qt::Key_B, {}, "b", true);
    QApplication::sendEvent(w.group, &repeatUp);
    QApplication::sendEvent(w.group, &repeatDown);
    QTest::keyRelease(w.group, Qt::Key_B);
    EXPECT_EQ(log.take(),
              (Lines{"KeyDown 66 0", "KeyPress 98", "KeyDown 66 0", "KeyPress 98", "KeyUp 66 0"}));
}

TEST_F(Keyboard, ShortcutsWithModifiersAreTheWindowsPlainKeysTheControls) {
    w.group->setClearValueKey(Qt::Key_C);
    int altC = 0, ctrlRight = 0, plainRight = 0;
    auto bind = [&](QKeySequence keys, int& count) {
        auto* a = new QAction(&w.top);
        a->setShortcut(keys);
        QObject::connect(a, &QAction::triggered, [&count] { ++count; });
        w.top.addAction(a);
    };
    bind(QKeySequence(Qt::ALT | Qt::Key_C), altC);
    bind(QKeySequence(Qt::CTRL | Qt::Key_Right), ctrlRight);
    bind(QKeySequence(Qt::Key_Right), plainRight);
    ASSERT_TRUE(w.group->hasFocus());
    QTest::keyClick(w.group, Qt::Key_Right); // the control's: the mark moves
    EXPECT_EQ(q().FocusItem(), 1);
    QTest::keyClick(w.group, Qt::Key_Right, Qt::ControlModifier); // the window's
    QTest::keyClick(w.group, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(plainRight, 0);
    EXPECT_EQ(ctrlRight, 1);
    EXPECT_EQ(altC, 1);
    EXPECT_EQ(q().FocusItem(), 1);
    // With no shortcut bound, a modified key still reaches the control.
    w.group->setValue(2);
    ASSERT_EQ(w.group->value(), 2);
    QTest::keyClick(w.group, Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(w.group->value(), 0) << "Shift+C is the clear key still";
}

TEST_F(Keyboard, EnterSelectsAndTheClearKeyClears) {
    QTest::keyClick(w.group, Qt::Key_Right);
    QTest::keyClick(w.group, Qt::Key_Right);
    QTest::keyClick(w.group, Qt::Key_Return);
    EXPECT_EQ(w.group->value(), 3);
    EXPECT_TRUE(q().Image2()[2].Visible());
    QTest::keyClick(w.group, Qt::Key_F2); // the default clear key
    EXPECT_EQ(w.group->value(), 0);
    EXPECT_FALSE(q().Image2()[2].Visible());
    // Enter and the clear key raise no Click.
    for (const std::string& line : log.take())
        EXPECT_NE(line, "Click");

    // The clear key is whichever key the property names.
    w.group->setValue(4);
    w.group->setClearValueKey(Qt::Key_Escape);
    QTest::keyClick(w.group, Qt::Key_Escape);
    EXPECT_EQ(w.group->value(), 0);
}

TEST_F(Keyboard, TabMovesTheFocusAndIsNotTheControls) {
    QTest::keyClick(w.group, Qt::Key_Tab);
    EXPECT_TRUE(w.other->hasFocus());
    QTest::keyClick(w.other, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(w.group->hasFocus());
    EXPECT_EQ(log.take(), Lines{});
    // Ctrl+Tab is no navigation: the control gets it.
    QTest::keyClick(w.group, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(log.take(), (Lines{"KeyDown 17 2", "KeyDown 9 2", "KeyUp 9 2", "KeyUp 17 0"}));
}

TEST_F(Keyboard, TheMarkFollowsTheFocus) {
    QTest::mouseClick(w.group, Qt::LeftButton, {}, w.group->captionRect(1).center().toPoint());
    ASSERT_EQ(w.group->value(), 2);
    // The cursor moves away from the current item...
    QTest::keyClick(w.group, Qt::Key_Right);
    QTest::keyClick(w.group, Qt::Key_Right);
    EXPECT_EQ(marked(q()), std::vector<int>{3});
    // ...losing the focus removes every mark and puts the cursor back...
    w.focusOther();
    EXPECT_EQ(marked(q()), std::vector<int>{});
    EXPECT_EQ(q().FocusItem(), 1);
    // ...and the mark comes back on the current item.
    w.focusGroup();
    EXPECT_EQ(marked(q()), std::vector<int>{1});
    QTest::keyClick(w.group, Qt::Key_Right);
    EXPECT_EQ(marked(q()), std::vector<int>{2});
}

TEST_F(Keyboard, ADisabledControlLosesTheFocusAndItsMark) {
    ASSERT_EQ(marked(q()), std::vector<int>{0});
    w.group->setEnabled(false);
    EXPECT_FALSE(w.group->hasFocus());
    EXPECT_EQ(marked(q()), std::vector<int>{});
    QTest::keyClick(w.group, Qt::Key_Right);
    EXPECT_EQ(log.take(), Lines{});
}

} // namespace
} // namespace quorvel::qttest
