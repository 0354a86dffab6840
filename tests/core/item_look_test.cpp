// What each item shows, worked out from the scene for every backend: chosen, usable, marked,
// hovered and pressed, and which pictures show.
#include <gtest/gtest.h>

#include "support.h"

namespace {
using namespace quorvel;
using quorvel::testing::Shown;

TEST(ItemLook, FollowsTheChoiceTheItemsStateAndThePointer) {
    // A 2 x 2 grid, item 1 chosen, item 2 disabled, item 3 hidden, the focus mark on item 1.
    Shown s;
    ASSERT_TRUE(s.q.SetCols(2).ok());
    ASSERT_TRUE(s.q.SetRows(2).ok());
    ASSERT_TRUE(s.q.SetValue(2).ok());
    ASSERT_TRUE(s.q.SetItemEnabled(2, host::kFalse).ok());
    ASSERT_TRUE(s.q.SetItemVisible(3, host::kFalse).ok());
    ASSERT_TRUE(s.q.GotFocus().ok());
    struct Case {
        int item, hovered, pressed;
        bool shown, checked, enabled, focusMark, hover, pressedLook;
        const host::Image* indicator;
    } cases[] = {
        {0, 0, -1, true, false, true, false, true, false, &s.q.Image1()[0]},
        {1, -1, 1, true, true, true, true, false, true, &s.q.Image2()[1]},
        // Disabled: the disabled picture, no hover or press.
        {2, 2, 2, true, false, false, false, false, false, &s.q.Image3()[2]},
        // Hidden: nothing shows.
        {3, 3, -1, false, false, false, false, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const ItemLook look = s.q.itemLook(c.item, c.hovered, c.pressed);
        EXPECT_EQ(look.shown(), c.shown);
        EXPECT_EQ(look.checked, c.checked);
        EXPECT_EQ(look.enabled, c.enabled);
        EXPECT_EQ(look.focusMark, c.focusMark);
        EXPECT_EQ(look.hover, c.hover);
        EXPECT_EQ(look.pressed, c.pressedLook);
        EXPECT_EQ(look.indicator(), c.indicator);
        EXPECT_EQ(look.glyphCount, c.indicator != nullptr ? 1 : 0);
        EXPECT_EQ(look.caption, c.shown ? &s.q.Label1()[c.item] : nullptr);
    }
    // A disabled control: every item shows its disabled picture, the chosen one still checked.
    ASSERT_TRUE(s.q.Setenabled(host::kFalse).ok());
    const ItemLook chosen = s.q.itemLook(1, 1, 1);
    EXPECT_TRUE(chosen.checked);
    EXPECT_FALSE(chosen.enabled);
    EXPECT_FALSE(chosen.hover);
    EXPECT_EQ(chosen.indicator(), &s.q.Image3()[1]);
}

} // namespace
