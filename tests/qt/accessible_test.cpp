// Accessibility: the group and its items as assistive technology sees them.
#include <QAccessible>

#include "qt/accessible.h"
#include "qtgui/quorvel_translations.h"
#include "support.h"

namespace quorvel::qttest {
namespace {

// The announce hook is a plain function and cannot capture the fixture, so it reaches the running
// test's list through this pointer. It is null outside a test.
std::vector<std::string>* events = nullptr;
// Turns an event into a word and a child index, such as "focus 2". An event about the group itself
// has index -1. Event types not named below are dropped.
void record(QAccessibleEvent* e) {
    if (events == nullptr) return;
    // An event about an item outside the tree names the item.
    const std::string child =
        e->object() == nullptr
            ? "'" + e->accessibleInterface()->text(QAccessible::Name).toStdString() + "'"
            : std::to_string(e->child());
    if (e->type() == QAccessible::StateChanged) {
        // These are the flags that changed, not their new values: an item gaining the check and
        // one losing it both read "checked". One event can add several strings.
        const QAccessible::State s = static_cast<QAccessibleStateChangeEvent*>(e)->changedStates();
        if (s.checked) events->push_back("checked " + child);
        if (s.disabled) events->push_back("disabled " + child);
        if (s.invisible) events->push_back("invisible " + child);
        if (s.offscreen) events->push_back("offscreen " + child);
    } else if (e->type() == QAccessible::Focus) {
        events->push_back("focus " + child);
    } else if (e->type() == QAccessible::NameChanged) {
        events->push_back("name " + child);
    } else if (e->type() == QAccessible::ObjectCreated) {
        events->push_back("created " + child);
    } else if (e->type() == QAccessible::ObjectHide) {
        events->push_back("hide " + child);
    } else if (e->type() == QAccessible::DescriptionChanged) {
        events->push_back("description " + child);
    }
}

// Each test starts from a 2 by 3 grid with Magenta chosen. Values count from 1 and item indices
// from 0, so value 5 is item 4.
class Accessible : public ::testing::Test {
protected:
    Accessible() {
        events = &seen;
        qt::setAnnounceHook(record);
        makeGrid(w.group, 2, 3, "Red;Green;Blue;Cyan;Magenta;Yellow;");
        w.group->resize(210, 70);
        w.group->setCaption("Colour");
        w.group->setValue(5);
        // Drops the events of the setup, so a test sees just its own.
        announced();
    }
    // seen is declared after w and so is destroyed before it. Without the hook and the pointer
    // cleared here, an event sent while the window goes down would be written to a dead vector.
    ~Accessible() override {
        qt::setAnnounceHook(nullptr);
        events = nullptr;
    }
    QAccessibleInterface* group() const { return QAccessible::queryAccessibleInterface(w.group); }
    // Asking for an item also makes it known to the accessibility side, which is why several tests
    // call this in a loop and ignore the result.
    QAccessibleInterface* item(int i) const { return group()->child(i); }
    // The events sent once the queued announcements ran.
    std::vector<std::string> announced() {
        // The exchange empties the list, so a call returns what arrived since the last one,
        // including events that came at once and not through the queue.
        QCoreApplication::processEvents();
        return std::exchange(seen, {});
    }

    // The control's own cells, in twips.
    Window w{nullptr, QuorvelWidget::Look::Classic};
    std::vector<std::string> seen;
};

TEST_F(Accessible, TheGroupAndItsItems) {
    QAccessibleInterface* g = group();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->role(), QAccessible::Grouping);
    EXPECT_EQ(g->text(QAccessible::Name), "Colour");
    ASSERT_EQ(g->childCount(), 6);
    const char* names[] = {"Red", "Green", "Blue", "Cyan", "Magenta", "Yellow"};
    // Checks each child in both directions: from index to object and back, and from object to
    // screen point and back. The comparisons are of pointers, so the group must hand out the same
    // object for an item each time.
    for (int i = 0; i < 6; ++i) {
        QAccessibleInterface* it = g->child(i);
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(it->role(), QAccessible::RadioButton);
        EXPECT_EQ(it->text(QAccessible::Name), names[i]);
        EXPECT_EQ(it->text(QAccessible::Description), QString("%1 of 6").arg(i + 1));
        EXPECT_TRUE(it->state().checkable);
        // The fixture chose value 5, which is index 4.
        EXPECT_EQ(it->state().checked, i == 4) << "item " << i;
        EXPECT_FALSE(it->state().offscreen) << "item " << i;
        EXPECT_FALSE(it->state().invisible) << "item " << i;
        EXPECT_EQ(it->parent(), g);
        EXPECT_EQ(g->indexOfChild(it), i);
        // Where it is on screen: at its caption.
        const QPoint onCaption = w.group->mapToGlobal(w.group->captionRect(i).center().toPoint());
        EXPECT_TRUE(it->rect().contains(onCaption));
        EXPECT_EQ(g->childAt(onCaption.x(), onCaption.y()), it);
    }
    EXPECT_EQ(g->child(6), nullptr);
    // A smaller grid has fewer children; the items past it are gone.
    QAccessibleInterface* last = g->child(5);
    w.group->setRows(1);
    // One row of three columns leaves items 0 to 2.
    EXPECT_EQ(g->childCount(), 3);
    EXPECT_EQ(g->child(4), nullptr);
    EXPECT_FALSE(last->isValid());
    EXPECT_TRUE(last->state().invalid);
}

TEST_F(Accessible, TheTitleLabelsTheItems) {
    using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;
    // The lists are compared in order, so the items must be reported by ascending index.
    Relations expected;
    for (int i = 0; i < 6; ++i)
        expected.append({item(i), QAccessible::Labelled});
    // The two ends mirror each other: the group lists the items it labels, and an item lists the
    // group as its label.
    EXPECT_EQ(group()->relations(QAccessible::Labelled), expected);
    EXPECT_EQ(item(3)->relations(QAccessible::Label), (Relations{{group(), QAccessible::Label}}));
    // No title, no label.
    w.group->setCaption("");
    EXPECT_TRUE(group()->relations(QAccessible::Labelled).isEmpty());
    EXPECT_TRUE(item(3)->relations(QAccessible::Label).isEmpty());
}

TEST_F(Accessible, ChangesAreAnnounced) {
    w.focusGroup();
    // Clears what focusing the group announced, so that the click's events stand alone.
    seen.clear();
    QTest::mouseClick(w.group, Qt::LeftButton, {}, w.group->captionRect(1).center().toPoint());
    // Read without announced(), so these events must arrive during the click itself: item 4 loses
    // the check, item 1 gains it, then the mark moves there.
    EXPECT_EQ(seen, (std::vector<std::string>{"checked 4", "checked 1", "focus 1"}));
    EXPECT_TRUE(item(1)->state().checked);
    EXPECT_TRUE(item(1)->state().focused);
    EXPECT_FALSE(item(4)->state().checked);

    seen.clear();
    QTest::keyClick(w.group, Qt::Key_Right);
    QTest::keyClick(w.group, Qt::Key_Return); // chooses the item under the mark
    QTest::keyClick(w.group, Qt::Key_F2);     // clears
    w.group->setValue(6);                     // the program chooses
    w.group->setCaption("Colours");
    // Traced in order: Right moves the mark to 2; Return unchecks 1 and checks 2; F2 unchecks 2;
    // setValue(6) checks item 5, with nothing left to uncheck; the new caption renames the group,
    // index -1.
    EXPECT_EQ(announced(), (std::vector<std::string>{"focus 2", "checked 1", "checked 2",
                                                     "checked 2", "checked 5", "name -1"}));
    EXPECT_EQ(group()->text(QAccessible::Name), "Colours");
    EXPECT_TRUE(item(5)->state().checked);
}

TEST_F(Accessible, ACaptionChangeRenamesItsItem) {
    for (int i = 0; i < 6; ++i)
        item(i); // what a screen reader has seen
    seen.clear();
    w.group->setCaptionNames("Red;Lime;Blue;Cyan;Pink;Yellow;");
    w.group->captionsEdit();
    // Green became Lime and Magenta became Pink; the four captions that stayed the same are not
    // announced.
    EXPECT_EQ(announced(), (std::vector<std::string>{"name 1", "name 4"}));
    EXPECT_EQ(item(1)->text(QAccessible::Name), "Lime");
}

TEST_F(Accessible, NewItemsAreAddedToTheGroup) {
    group(); // what a screen reader has seen
    w.group->setCols(4);
    // The grid goes from 6 to 8 items, and the new ones are counted at the end, as 6 and 7, though
    // the column was added to both rows.
    EXPECT_EQ(announced(), (std::vector<std::string>{"created 6", "created 7"}));
    // A large growth tells of the first 64 new items only.
    w.group->setRows(40);
    const std::vector<std::string> seenNow = announced();
    // Growing from 8 to 160 items adds 152, but the announcements stop after 64, at index 8 + 63 =
    // 71. The child count below shows that the limit does not touch the tree itself.
    ASSERT_EQ(seenNow.size(), 64u);
    EXPECT_EQ(seenNow.front(), "created 8");
    EXPECT_EQ(seenNow.back(), "created 71");
    EXPECT_EQ(group()->childCount(), 160);
    // Fewer items add nothing.
    w.group->setRows(1);
    // rfind from position 0 matches only at the start, so it returns 0 exactly when the string
    // begins with "created".
    for (const std::string& e : announced())
        EXPECT_NE(e.rfind("created", 0), 0u) << e;
}

TEST_F(Accessible, ActionsOfAnItem) {
    const QStringList actions{QAccessibleActionInterface::toggleAction(),
                              QAccessibleActionInterface::pressAction(),
                              QAccessibleActionInterface::setFocusAction()};
    int clicks = 0;
    QObject::connect(w.group, &QuorvelWidget::clicked, [&] { ++clicks; });
    struct Case {
        // A reference is enough, because Qt's accessors return references to strings that outlive
        // the table.
        const QString& action;
        int item;
        int value; // afterwards
    };
    // Toggle and press both choose the item: index 2 gives value 3, then index 0 gives value 1.
    for (const Case& c : {Case{QAccessibleActionInterface::toggleAction(), 2, 3},
                          Case{QAccessibleActionInterface::pressAction(), 0, 1}}) {
        QAccessibleActionInterface* action = item(c.item)->actionInterface();
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->actionNames(), actions);
        action->doAction(c.action);
        EXPECT_EQ(w.group->value(), c.value) << c.action.toStdString();
    }
    // Each of the two actions counts as a click, as if the user had chosen the item.
    EXPECT_EQ(clicks, 2);

    // Set focus: the focus comes to the group, the mark to the item, the choice stays.
    seen.clear();
    item(4)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(w.group->hasFocus());
    // The mark and the choice are separate: the mark goes to item 4 while the value stays 1 from
    // the press above.
    EXPECT_EQ(marked(w.group->control()), std::vector<int>{4});
    EXPECT_EQ(w.group->value(), 1);
    EXPECT_TRUE(item(4)->state().focused);
    EXPECT_EQ(group()->focusChild(), item(4));
    item(5)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(marked(w.group->control()), std::vector<int>{5});
    EXPECT_EQ(seen, (std::vector<std::string>{"focus 4", "focus 5"}));
    // The mark then moves on from there, and Enter chooses under it.
    QTest::keyClick(w.group, Qt::Key_Left);
    QTest::keyClick(w.group, Qt::Key_Return);
    // Left moves the mark from item 5 to item 4, and Enter chooses it, which is value 5.
    EXPECT_EQ(w.group->value(), 5);
}

TEST_F(Accessible, ADisabledGroupOffersNothing) {
    for (int i = 0; i < 6; ++i)
        item(i);
    seen.clear();
    w.group->setEnabled(false);
    // Disabling the group changes the state of its items one by one, so six events come, in index
    // order.
    EXPECT_EQ(announced(), (std::vector<std::string>{"disabled 0", "disabled 1", "disabled 2",
                                                     "disabled 3", "disabled 4", "disabled 5"}));
    EXPECT_TRUE(item(2)->state().disabled);
    EXPECT_TRUE(item(2)->actionInterface()->actionNames().isEmpty());
    // A client can call an action that was not offered. Both calls must do nothing: the value
    // stays at the fixture's 5 and the group does not take the focus.
    item(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    item(2)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(w.group->value(), 5);
    EXPECT_FALSE(w.group->hasFocus());
}

TEST_F(Accessible, AnItemThatCannotBeChosenOffersNothing) {
    for (int i = 0; i < 6; ++i)
        item(i);
    struct Case {
        const char* what;
        // The control's setter for the state under test, taking an item index and the new flag. It
        // is called with kFalse to block item 2 and with kTrue to restore it.
        host::Status (Quorvel::*set)(int16_t, int16_t);
        const char* announced;
        bool disabled, invisible;
    };
    for (const Case& c : {Case{"disabled", &Quorvel::SetItemEnabled, "disabled 2", true, false}}) {
        SCOPED_TRACE(c.what);
        // The group holds the focus beforehand, so a refused focus action is down to the item and
        // not to the group. The focus event is then discarded.
        w.focusGroup();
        announced();
        ASSERT_TRUE((w.group->control().*c.set)(2, host::kFalse).ok());
        EXPECT_EQ(announced(), std::vector<std::string>{c.announced});
        QAccessibleInterface* it = item(2);
        EXPECT_EQ(it->state().disabled, c.disabled);
        EXPECT_EQ(it->state().invisible, c.invisible);
        // A neighbour must stay as it was.
        EXPECT_FALSE(item(1)->state().disabled || item(1)->state().invisible);
        EXPECT_TRUE(it->actionInterface()->actionNames().isEmpty());
        // The actions are tried although none are offered; neither may move the choice or the
        // mark.
        for (const QString& a : {QAccessibleActionInterface::pressAction(),
                                 QAccessibleActionInterface::setFocusAction()})
            it->actionInterface()->doAction(a);
        EXPECT_EQ(w.group->value(), 5);
        EXPECT_FALSE(it->state().focused);
        // The model refuses the mark there too.
        EXPECT_TRUE(w.group->control().FocusOn(2).ok());
        // The refusal is not an error: FocusOn reports success and the mark just does not land on
        // item 2.
        EXPECT_NE(w.group->control().FocusItem(), 2);
        ASSERT_TRUE((w.group->control().*c.set)(2, host::kTrue).ok());
        // The same text as before, since the event names the changed flag and not its direction.
        EXPECT_EQ(announced(), std::vector<std::string>{c.announced});
    }
}

TEST_F(Accessible, ItemsOutsideTheFrameAreOffscreen) {
    for (int i = 0; i < 6; ++i)
        item(i);
    seen.clear();
    // The third column lies past the right edge, the second crosses it.
    const qreal secondColumn = w.group->captionRect(1).left();
    const qreal thirdColumn = w.group->glyphRect(2).left();
    // A width halfway between the second column's caption and the third column's glyph cuts
    // through the second column and leaves the third outside.
    w.group->resize(static_cast<int>((secondColumn + thirdColumn) / 2), 70);
    // Items 2 and 5 are the third column of the two rows. The cut second column still shows in
    // part and so is not announced.
    EXPECT_EQ(announced(), (std::vector<std::string>{"offscreen 2", "offscreen 5"}));
    // Item rectangles are in screen coordinates, so the frame is mapped to them before comparing.
    const QRect frame(w.group->mapToGlobal(w.group->frameRect().topLeft().toPoint()),
                      w.group->frameRect().size().toSize());
    for (int i = 0; i < 6; ++i) {
        // The third column holds indices 2 and 5.
        const bool out = i == 2 || i == 5;
        EXPECT_EQ(item(i)->state().offscreen, out) << "item " << i;
        const QRect r = item(i)->rect();
        EXPECT_FALSE(r.isEmpty()) << "item " << i;
        // What shows lies within the frame; what does not shows where it would be.
        if (out)
            EXPECT_GE(r.left(), frame.right()) << "item " << i;
        else
            EXPECT_TRUE(frame.adjusted(-1, -1, 1, 1).contains(r)) << "item " << i;
    }
    // Back in view.
    w.group->resize(210, 70);
    // Coming back announces the same two items, as the flag changed again.
    EXPECT_EQ(announced(), (std::vector<std::string>{"offscreen 2", "offscreen 5"}));
    EXPECT_FALSE(item(2)->state().offscreen);
    // A hidden group hides its items.
    w.group->hide();
    // The item itself was not hidden; its state follows the group's.
    EXPECT_TRUE(item(0)->state().invisible);
}

TEST_F(Accessible, AHiddenItemLeavesTheTreeAndKeepsItsObject) {
    // Both pointers are kept through the hiding and showing below, to prove that the objects
    // survive.
    QAccessibleInterface* g = group();
    QAccessibleInterface* blue = item(2);
    for (int i = 0; i < 6; ++i)
        item(i);
    w.group->setItemVisible(2, false);
    // The item has already left the tree and has no child index, so the events carry its name
    // instead.
    EXPECT_EQ(announced(), (std::vector<std::string>{"hide 'Blue'", "invisible 'Blue'"}));
    ASSERT_EQ(g->childCount(), 5);
    const char* names[] = {"Red", "Green", "Cyan", "Magenta", "Yellow"};
    for (int i = 0; i < 5; ++i) {
        QAccessibleInterface* it = g->child(i);
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(it->text(QAccessible::Name), names[i]);
        // Places are counted over the visible items: Cyan, item 3 of the grid, becomes "3 of 5".
        EXPECT_EQ(it->text(QAccessible::Description), QString("%1 of 5").arg(i + 1));
        EXPECT_EQ(g->indexOfChild(it), i);
        // Hiding an item before it shifts the chosen one from child 4 to child 3, while the choice
        // itself does not change.
        EXPECT_EQ(it->state().checked, i == 3) << "Magenta, the chosen one, is child 3";
    }
    EXPECT_EQ(g->child(5), nullptr);
    EXPECT_EQ(g->indexOfChild(blue), -1);
    // The hidden item keeps its name and offers nothing.
    EXPECT_EQ(blue->text(QAccessible::Name), "Blue");
    EXPECT_TRUE(blue->state().invisible);
    EXPECT_TRUE(blue->actionInterface()->actionNames().isEmpty());
    // Hit tests and focus name the children by their new indices.
    const QPoint cyan = w.group->mapToGlobal(w.group->captionRect(3).center().toPoint());
    // Two numberings meet here: captionRect takes the grid's index, 3 for Cyan, and child takes
    // the index in the tree, 2 now that Blue is out.
    EXPECT_EQ(g->childAt(cyan.x(), cyan.y()), g->child(2));
    w.focusGroup();
    EXPECT_EQ(g->focusChild(), g->child(3));
    QTest::keyClick(w.group, Qt::Key_Up);    // Magenta to Green: up a row, past nothing hidden
    QTest::keyClick(w.group, Qt::Key_Right); // Green to Cyan, over the hidden Blue
    // The control keeps the grid's index, 3, where the tree says child 2.
    EXPECT_EQ(w.group->control().FocusItem(), 3);
    EXPECT_EQ(g->focusChild(), g->child(2));
    QTest::keyClick(w.group, Qt::Key_Return);
    // Discards the events of the moves and the choice, so the next check sees only those of
    // showing Blue.
    announced();

    // Shown again: the same object at its place.
    w.group->setItemVisible(2, true);
    // The item rejoins the tree before its state change is told, so both events can use its index
    // again.
    EXPECT_EQ(announced(), (std::vector<std::string>{"created 2", "invisible 2"}));
    EXPECT_EQ(g->childCount(), 6);
    EXPECT_EQ(g->child(2), blue);
    EXPECT_EQ(g->indexOfChild(blue), 2);
    // Cyan is child 3 again, and its place counts Blue once more.
    EXPECT_EQ(g->child(3)->text(QAccessible::Description), "4 of 6");
}

TEST_F(Accessible, TheToolTipIsTheItemsDescription) {
    for (int i = 0; i < 6; ++i)
        item(i);
    w.group->setItemToolTip(1, "Out of stock");
    EXPECT_EQ(announced(), std::vector<std::string>{"description 1"});
    // The tip comes first and the place follows in parentheses; an item without a tip has the
    // place alone.
    EXPECT_EQ(item(1)->text(QAccessible::Description), "Out of stock (2 of 6)");
    EXPECT_EQ(item(0)->text(QAccessible::Description), "1 of 6");
    w.group->setItemEnabled(1, false);
    EXPECT_EQ(item(1)->text(QAccessible::Name), "Green") << "a disabled item keeps its name";
    EXPECT_EQ(item(1)->text(QAccessible::Description), "Out of stock (2 of 6)");
    // Discards the events of disabling, leaving the next check with the tip's removal alone.
    announced();
    w.group->setItemToolTip(1, "");
    EXPECT_EQ(announced(), std::vector<std::string>{"description 1"});
    EXPECT_EQ(item(1)->text(QAccessible::Description), "2 of 6");
}

// A language change reads every item's place anew, in the new language; names are the
// designer's captions and stay.
TEST_F(Accessible, ALanguageChangeRetellsThePlaces) {
    // Items 3 to 5 are never asked for here, and the expected events below leave them out.
    for (int i = 0; i < 3; ++i)
        item(i); // what a screen reader has seen
    w.group->setItemToolTip(1, "Out of stock");
    announced();
    auto choose = [&](const QString& language) {
        qt::setLanguage(language);
        // Delivers the language-change events already posted, to whichever object they are for,
        // before announced() collects what they caused.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        return announced();
    };
    // Item 1 is retold as well: its tip stays as written, but the place behind it is translated.
    EXPECT_EQ(choose("fr"),
              (std::vector<std::string>{"description 0", "description 1", "description 2"}));
    EXPECT_EQ(item(0)->text(QAccessible::Description), "1 sur 6");
    EXPECT_EQ(item(1)->text(QAccessible::Description), "Out of stock (2 sur 6)");
    EXPECT_EQ(item(1)->text(QAccessible::Name), "Green");
    choose("ar");
    EXPECT_EQ(item(2)->text(QAccessible::Description), "3 من 6");
    // An empty name returns to the untranslated English texts, which the other tests here rely on
    // when they compare places.
    choose(QString());
    EXPECT_EQ(item(2)->text(QAccessible::Description), "3 of 6");
}

} // namespace
} // namespace quorvel::qttest
