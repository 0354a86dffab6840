// Noticing a change of the choice and of the focus mark once, whoever made it, and whether a
// person's input made it.
#include <gtest/gtest.h>

#include <optional>

#include "model/choice_watch.h"
#include "support.h"

namespace {
using namespace quorvel;
using quorvel::testing::Shown;

struct Grid : Shown {
    Grid() {
        EXPECT_TRUE(q.SetRows(2).ok());
        EXPECT_TRUE(q.SetCols(3).ok());
    }
};

void expectChange(const std::optional<ChoiceWatch::Change>& c, int before, int now, bool byUser) {
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->before, before);
    EXPECT_EQ(c->now, now);
    EXPECT_EQ(c->byUser, byUser);
}

TEST(ChoiceWatch, EachValueChangeIsNoticedOnce) {
    Grid g;
    ASSERT_TRUE(g.q.SetValue(2).ok());
    ChoiceWatch w;
    w.start(g.q, false);
    EXPECT_FALSE(w.valueChanged(g.q)); // what was there at the start counts as seen

    ASSERT_TRUE(g.q.SetValue(5).ok());
    expectChange(w.valueChanged(g.q), 2, 5, false);
    EXPECT_FALSE(w.valueChanged(g.q));

    // Changed and changed back between two looks: nothing to tell.
    ASSERT_TRUE(g.q.SetValue(1).ok());
    ASSERT_TRUE(g.q.SetValue(5).ok());
    EXPECT_FALSE(w.valueChanged(g.q));

    // Cleared: 0, nothing chosen.
    ASSERT_TRUE(g.q.SetValue(0).ok());
    expectChange(w.valueChanged(g.q), 5, 0, false);
}

TEST(ChoiceWatch, AChangeDuringAPersonsInputIsTheUsers) {
    Grid g;
    ChoiceWatch w;
    w.start(g.q, true);
    {
        const ChoiceWatch::UserInput click(w);
        ASSERT_TRUE(g.q.ItemClick(3).ok());
        {
            // Input within input (a handler of the click runs another) stays the user's, and
            // so does the rest of the outer one.
            const ChoiceWatch::UserInput inner(w);
        }
        expectChange(w.valueChanged(g.q), 0, 4, true);
    }
    // A program's change after the input is the program's.
    ASSERT_TRUE(g.q.SetValue(1).ok());
    expectChange(w.valueChanged(g.q), 4, 1, false);
}

TEST(ChoiceWatch, TheFocusMarkCountsWhileTheControlHasTheFocus) {
    Grid g;
    ChoiceWatch w;
    w.start(g.q, false);
    EXPECT_FALSE(w.focusMoved(g.q, false));
    // The focus arrives: the mark's item.
    EXPECT_EQ(w.focusMoved(g.q, true), std::optional<int>(0));
    EXPECT_FALSE(w.focusMoved(g.q, true));
    ASSERT_TRUE(g.q.FocusOn(4).ok());
    EXPECT_EQ(w.focusMoved(g.q, true), std::optional<int>(4));
    // It leaves: -1, once.
    EXPECT_EQ(w.focusMoved(g.q, false), std::optional<int>(-1));
    EXPECT_FALSE(w.focusMoved(g.q, false));

    // Started with the focus: the mark where it is counts as seen.
    ChoiceWatch focused;
    focused.start(g.q, true);
    EXPECT_FALSE(focused.focusMoved(g.q, true));
}

} // namespace
