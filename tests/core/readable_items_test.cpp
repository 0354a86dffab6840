// The group and its children as an assistive technology reads them: hidden items are left out
// and the others keep their order; each item's name, place, description, states and actions.
#include <gtest/gtest.h>

#include "model/readable_items.h"
#include "support.h"

namespace {
using namespace quorvel;
using quorvel::testing::Shown;

TEST(ReadableItems, HiddenItemsAreLeftOutAndTheRestKeepTheirOrder) {
    // Six items, 1 and 4 hidden: the children are items 0, 2, 3 and 5.
    Shown s;
    ASSERT_TRUE(s.q.SetCols(3).ok());
    ASSERT_TRUE(s.q.SetRows(2).ok());
    ASSERT_TRUE(s.q.SetItemVisible(1, host::kFalse).ok());
    ASSERT_TRUE(s.q.SetItemVisible(4, host::kFalse).ok());
    EXPECT_EQ(readable::hiddenItems(s.q), (std::vector<int>{1, 4}));
    EXPECT_EQ(readable::itemCount(s.q), 4);
    const int childOf[] = {0, -1, 1, 2, -1, 3};
    for (int item = 0; item < 6; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(readable::childOfItem(s.q, item), childOf[item]);
    }
    const int itemOf[] = {0, 2, 3, 5};
    for (int child = 0; child < 4; ++child) {
        SCOPED_TRACE(child);
        EXPECT_EQ(readable::itemOfChild(s.q, child), itemOf[child]);
    }
}

// Six items A to F in 2 rows of 3, item 1 (B) hidden, item 4 (E) disabled, a tool tip on
// items 2 and 1.
struct Six : Shown {
    Six() {
        EXPECT_TRUE(q.SetCols(3).ok());
        EXPECT_TRUE(q.SetRows(2).ok());
        EXPECT_TRUE(q.SetCaptionNames("A;B;C;D;E;F;").ok());
        EXPECT_TRUE(q.CaptionsEdit().ok());
        EXPECT_TRUE(q.SetItemVisible(1, host::kFalse).ok());
        EXPECT_TRUE(q.SetItemEnabled(4, host::kFalse).ok());
        EXPECT_TRUE(q.SetItemToolTip(2, "Fast").ok());
        EXPECT_TRUE(q.SetItemToolTip(1, "Gone").ok());
    }
};

TEST(ReadableItems, NamePlaceAndDescription) {
    Six s;
    struct Case {
        int item;
        const char* name;
        int position, count;
        const char* description;
    };
    // Five children: the hidden item has no place and reads its tool tip alone.
    const Case cases[] = {
        {0, "A", 1, 5, "1 of 5"}, {1, "B", 0, 0, "Gone"},   {2, "C", 2, 5, "Fast (2 of 5)"},
        {3, "D", 3, 5, "3 of 5"}, {5, "F", 5, 5, "5 of 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(readable::itemName(s.q, c.item), c.name);
        const readable::Place place = readable::itemPlace(s.q, c.item);
        EXPECT_EQ(place.position, c.position);
        EXPECT_EQ(place.count, c.count);
        EXPECT_EQ(readable::itemDescription(s.q, c.item).english(), c.description);
    }
    // The place is a translatable message, the tool tip a literal inside it.
    EXPECT_FALSE(readable::itemDescription(s.q, 0).isLiteral());
    EXPECT_TRUE(readable::itemDescription(s.q, 1).isLiteral());
}

TEST(ReadableItems, StatesAndActions) {
    Six s;
    ASSERT_TRUE(s.q.SetValue(3).ok()); // C chosen
    ASSERT_TRUE(s.q.FocusOn(3).ok());  // the mark on D
    struct Case {
        const char* name;
        int item;
        readable::Control control;
        bool checked, focused, enabled, shown, removed;
    };
    const readable::Control plain{true, true, false}, focused{true, true, true};
    const Case cases[] = {
        {"chosen", 2, plain, true, false, true, true, false},
        {"marked, no focus", 3, plain, false, false, true, true, false},
        {"marked, focused", 3, focused, false, true, true, true, false},
        {"other, focused", 0, focused, false, false, true, true, false},
        {"disabled item", 4, plain, false, false, false, true, false},
        {"hidden item", 1, plain, false, false, true, false, true},
        {"control disabled", 0, {false, true, false}, false, false, false, true, false},
        {"control not shown", 0, {true, false, false}, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const readable::ItemReading r = readable::readItem(s.q, c.item, c.control);
        EXPECT_TRUE(r.checkable);
        EXPECT_TRUE(r.focusable);
        EXPECT_EQ(r.checked, c.checked);
        EXPECT_EQ(r.focused, c.focused);
        EXPECT_EQ(r.enabled, c.enabled);
        EXPECT_EQ(r.shown, c.shown);
        EXPECT_EQ(r.removed, c.removed);
        // A radio button's actions while it can be used; none otherwise.
        const std::vector<readable::Action> all{readable::Action::Toggle, readable::Action::Press,
                                                readable::Action::SetFocus};
        EXPECT_EQ(readable::itemActions(r),
                  c.enabled && c.shown ? all : std::vector<readable::Action>{});
    }
}

TEST(ReadableItems, TheTitleNamesTheGroupAndLabelsTheItems) {
    Shown s;
    ASSERT_TRUE(s.q.SetCaption("Speed").ok());
    EXPECT_EQ(readable::groupName(s.q), "Speed");
    EXPECT_TRUE(readable::titleLabelsItems(s.q));
    ASSERT_TRUE(s.q.SetCaption("").ok());
    EXPECT_EQ(readable::groupName(s.q), "");
    EXPECT_FALSE(readable::titleLabelsItems(s.q));
}

} // namespace
