/*
 * Drives the control's input handlers directly and checks what the user would see and what the
 * container is told. Three positions matter: Value is the selected item's index plus one, or 0 for
 * none; CurrentItem is the item last chosen and survives clearing; FocusItem is the keyboard
 * cursor, shown by a label border. Arrow keys move only the cursor, while Enter and clicks bring
 * all three together. Each test starts from a fresh grid whose set-up log has been emptied, so
 * later log checks see only the input under test.
 */
#include <gtest/gtest.h>

#include "host/keys.h"
#include "support.h"

namespace {
using namespace quorvel;
using quorvel::testing::Shown;

// A shown grid of the given size with every caption named by its index.
struct GridFixture : Shown {
    // The log is emptied last, so that nothing recorded while sizing the grid turns up in a test's
    // expectations.
    GridFixture(int16_t rows, int16_t cols) {
        EXPECT_TRUE(q.SetCols(cols).ok());
        EXPECT_TRUE(q.SetRows(rows).ok());
        site.take();
    }
    // KeyDown takes its arguments by reference; the parameters here are copies, so whatever a
    // container writes into them is lost to the caller.
    Status key(int16_t code, int16_t shift = 0) { return q.KeyDown(code, shift); }
    // Collects every bordered label instead of stopping at the first, so a mark left behind on an
    // old item fails the comparison.
    std::vector<int> marked() const {
        std::vector<int> out;
        for (int i = 0; i < q.Label1().Count(); ++i)
            if (q.Label1()[i].BorderStyle() == 1) out.push_back(i);
        return out;
    }
    std::vector<int> selectedLooks() const {
        std::vector<int> out;
        for (int i = 0; i < q.Image2().Count(); ++i)
            if (q.Image2()[i].Visible()) out.push_back(i);
        return out;
    }
};

using namespace host::vk;

// Items are numbered row by row. Down adds the column count and, past the last row, goes on at the
// top of the next column: in a 3x3 grid 0, 3, 6, then 1, and from 8 back to 0. Up is the reverse.
// With a single row every column has one item, so Up and Down act like Left and Right.
TEST(KeyboardNavigation, MovesTheMarkWithWrapAround) {
    struct Case {
        const char* name;
        int16_t rows, cols, start;
        std::vector<int16_t> keys;
        std::vector<int> positions; // FocusItem after each key
    } cases[] = {
        {"3x3 right at row end", 3, 3, 2, {kRight}, {3}},
        {"3x3 right from last", 3, 3, 8, {kRight}, {0}},
        {"3x3 left from first", 3, 3, 0, {kLeft}, {8}},
        {"3x3 down walks columns",
         3,
         3,
         0,
         std::vector<int16_t>(9, kDown),
         {3, 6, 1, 4, 7, 2, 5, 8, 0}},
        {"3x3 up walks columns back", 3, 3, 0, {kUp, kUp, kUp, kUp}, {8, 5, 2, 7}},
        {"one row up and down", 1, 4, 2, {kUp, kDown, kDown, kDown}, {1, 2, 3, 0}},
        {"one column", 4, 1, 0, {kUp, kDown, kDown, kUp}, {3, 0, 1, 0}},
        {"home and end", 2, 3, 4, {kHome, kHome, kEnd, kEnd}, {0, 0, 5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            GridFixture g(c.rows, c.cols);
            // A click puts the cursor on the start item and also selects it, which gives the later
            // check a Value of start plus one to compare with.
            ASSERT_TRUE(g.q.ItemClick(c.start).ok()) << c.name;
            for (size_t k = 0; k < c.keys.size(); ++k) {
                ASSERT_TRUE(g.key(c.keys[k]).ok()) << c.name;
                EXPECT_EQ(g.q.FocusItem(), c.positions[k]) << c.name << " key " << k;
                EXPECT_EQ(g.marked(), std::vector<int>{c.positions[k]}) << c.name << " key " << k;
            }
            // Moving the cursor never changes the selection.
            EXPECT_EQ(*g.q.Value(), c.start + 1) << c.name;
        }();
    }
}

// Counts the scene's change notifications.
struct CountingObserver : host::SceneObserver {
    int changes = 0;
    void childChanged(const host::Child&, const host::RectF&, const host::RectF&) override {
        ++changes;
    }
};

// In a 1x1 grid an arrow wraps round to the item it left, and the mark is still taken off and put
// back. Home and End find the cursor already at its target and change no child.
TEST(KeyboardNavigation, SingleItemArrowsRedrawTheMarkHomeAndEndTouchNothing) {
    GridFixture g(1, 1);
    ASSERT_TRUE(g.q.ItemClick(0).ok());
    CountingObserver seen;
    g.q.userControl().scene().observer = &seen;
    for (int16_t k : {kRight, kLeft, kUp, kDown}) {
        seen.changes = 0;
        ASSERT_TRUE(g.key(k).ok());
        EXPECT_EQ(seen.changes, 2) << k; // the mark comes off and goes back on
        EXPECT_EQ(g.marked(), std::vector<int>{0});
    }
    for (int16_t k : {kHome, kEnd}) {
        seen.changes = 0;
        ASSERT_TRUE(g.key(k).ok());
        EXPECT_EQ(seen.changes, 0) << k;
    }
    // The observer is destroyed before the grid, being declared later, so the scene must let go of
    // it first.
    g.q.userControl().scene().observer = nullptr;
}

TEST(KeyboardSelection, EnterAndTheClearKey) {
    GridFixture g(2, 3);
    ASSERT_TRUE(g.q.ItemClick(1).ok());
    // The cursor is now on item 2 while item 1 stays selected, so Enter has a real change to make.
    ASSERT_TRUE(g.key(kRight).ok());
    g.site.take();

    ASSERT_TRUE(g.key(13).ok()); // Enter selects the item under the mark, without Click
    EXPECT_EQ(*g.q.Value(), 3);
    EXPECT_EQ(g.q.CurrentItem(), 2);
    EXPECT_EQ(g.selectedLooks(), std::vector<int>{2});
    EXPECT_EQ(g.site.take(), std::vector<std::string>{"event KeyDown 13 0"});

    ASSERT_TRUE(g.key(13).ok()); // ClearValue off: stays selected
    EXPECT_EQ(*g.q.Value(), 3);

    ASSERT_TRUE(g.q.SetClearValue(host::kTrue).ok());
    ASSERT_TRUE(g.key(13).ok()); // now Enter clears it
    EXPECT_EQ(*g.q.Value(), 0);
    EXPECT_TRUE(g.selectedLooks().empty());
    // Clearing leaves the current item in place; a later click on the surface uses it to select
    // the same item again.
    EXPECT_EQ(g.q.CurrentItem(), 2);

    // This Enter selects item 2 again, so that the clear key has something to clear. ClearValue is
    // then switched off to show that the key does not depend on it.
    ASSERT_TRUE(g.key(13).ok());
    ASSERT_TRUE(g.q.SetClearValue(host::kFalse).ok());
    ASSERT_TRUE(g.key(113, 1).ok()); // F2 clears whatever ClearValue says, Shift ignored
    EXPECT_EQ(*g.q.Value(), 0);
    EXPECT_TRUE(g.selectedLooks().empty());
    EXPECT_EQ(g.q.CurrentItem(), 2);
    EXPECT_EQ(g.marked(), std::vector<int>{2});
}

// Navigation codes and Enter are matched before the clear key. With ClearValue off, Enter on the
// selected item keeps it and Right only moves the cursor, so Value stays 1. If the clear key came
// first, Value would be 0.
TEST(KeyboardSelection, ClearKeyEqualToANavigationCodeKeepsItsMeaning) {
    for (int16_t code : {int16_t{13}, kRight}) {
        GridFixture g(1, 3);
        ASSERT_TRUE(g.q.SetClearValueKey(code).ok());
        ASSERT_TRUE(g.q.ItemClick(0).ok());
        ASSERT_TRUE(g.key(code).ok());
        EXPECT_NE(*g.q.Value(), 0) << code;
    }
}

TEST(KeyboardEvents, EveryKeyReachesTheContainerByReference) {
    GridFixture g(1, 2);
    g.site.onEvent = [](host::EventId id, std::span<const host::EventArg> args) {
        // The event carries a pointer to the key code, so this write lands in the variable that
        // was passed to KeyDown.
        if (id == host::EventId::KeyDown) *std::get<int16_t*>(args[0]) = 0; // the container eats it
    };
    // The handler is called directly with named variables, because the fixture's key helper would
    // hide the change. The log shows 65 although code ends as 0: the site records the event before
    // the container's reaction runs.
    int16_t code = 65, shift = 2;
    ASSERT_TRUE(g.q.KeyDown(code, shift).ok());
    EXPECT_EQ(g.site.take(), std::vector<std::string>{"event KeyDown 65 2"});
    EXPECT_EQ(code, 0);
}

// A click on the surface acts on the current item. In the row with 2, 2, -1 the first click gives
// Value 3, the second clears it to 0 but leaves CurrentItem at 2, and the surface click brings
// Value back to 3. Clicks that clear or change nothing still raise Click.
TEST(MouseSelection, ClickSequences) {
    struct Case {
        const char* name;
        bool clearValue;
        std::vector<int> clicks; // item index, or -1 for the surface
        int16_t value, current, focus;
        std::vector<int> looks, marks;
        size_t clickEvents;
    } cases[] = {
        {"select", false, {4}, 5, 4, 4, {4}, {4}, 1},
        {"select another", false, {1, 4}, 5, 4, 4, {4}, {4}, 2},
        {"reclick keeps", false, {4, 4}, 5, 4, 4, {4}, {4}, 2},
        {"reclick clears", true, {4, 4}, 0, 4, 4, {}, {4}, 2},
        {"third click selects again", true, {4, 4, 4}, 5, 4, 4, {4}, {4}, 3},
        {"surface on a fresh control", false, {-1}, 1, 0, 0, {0}, {0}, 1},
        {"surface reselects the cleared item", true, {2, 2, -1}, 3, 2, 2, {2}, {2}, 3},
        {"surface clears the selected item", true, {5, -1}, 0, 5, 5, {}, {5}, 2},
        {"last item", false, {5}, 6, 5, 5, {5}, {5}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            GridFixture g(2, 3);
            ASSERT_TRUE(g.q.SetClearValue(c.clearValue ? host::kTrue : host::kFalse).ok());
            g.site.take();
            for (int item : c.clicks)
                ASSERT_TRUE(
                    (item < 0 ? g.q.Click() : g.q.ItemClick(static_cast<int16_t>(item))).ok());
            EXPECT_EQ(*g.q.Value(), c.value) << c.name;
            EXPECT_EQ(g.q.CurrentItem(), c.current) << c.name;
            EXPECT_EQ(g.q.FocusItem(), c.focus) << c.name;
            EXPECT_EQ(g.selectedLooks(), c.looks) << c.name;
            EXPECT_EQ(g.marked(), c.marks) << c.name;
            // Comparing the whole log also proves that clicks raise no other event.
            EXPECT_EQ(g.site.take(), std::vector<std::string>(c.clickEvents, "event Click"))
                << c.name;
        }();
    }
}

TEST(MouseSelection, TheContainerSeesTheNewValueInsideClick) {
    GridFixture g(2, 3);
    // No Value is ever -1, so an event that failed to arrive would show.
    int16_t seen = -1;
    g.site.onEvent = [&](host::EventId id, auto) {
        // Value has to be updated before the event is raised, since a container reads it from
        // inside its Click handler.
        if (id == host::EventId::Click) seen = *g.q.Value();
    };
    ASSERT_TRUE(g.q.ItemClick(4).ok());
    EXPECT_EQ(seen, 5);
    // A 2x3 grid has items 0 to 5. The index is refused before any state is touched, so
    // CurrentItem stays at 4.
    EXPECT_EQ(g.q.ItemClick(6), Err::Subscript); // no such member: nothing changes
    EXPECT_EQ(g.q.CurrentItem(), 4);
}

// The cursor wanders from item 1 to item 3 without selecting. Losing the focus removes the mark
// and also returns FocusItem to CurrentItem, so the next GotFocus marks item 1 and not item 3.
TEST(Focus, MarkFollowsTheInputFocus) {
    GridFixture g(2, 3);
    ASSERT_TRUE(g.q.GotFocus().ok());
    EXPECT_EQ(g.marked(), std::vector<int>{0}); // fresh control: item 0
    ASSERT_TRUE(g.q.ItemClick(1).ok());
    ASSERT_TRUE(g.key(kRight).ok());
    ASSERT_TRUE(g.key(kRight).ok());
    EXPECT_EQ(g.q.FocusItem(), 3);
    ASSERT_TRUE(g.q.LostFocus().ok());
    EXPECT_TRUE(g.marked().empty());
    EXPECT_EQ(g.q.FocusItem(), 1);
    ASSERT_TRUE(g.q.GotFocus().ok());
    EXPECT_EQ(g.marked(), std::vector<int>{1});
}

TEST(Relay, SurfaceEventsReachTheContainerUnchanged) {
    GridFixture g(1, 1);
    // The handlers take references, so the arguments have to be variables. 45.5 is exact in a
    // float and is logged without rounding digits.
    int16_t button = 1, shift = 3, code = 65, ascii = 97;
    float x = 120, y = 45.5f;
    ASSERT_TRUE(g.q.DblClick().ok());
    ASSERT_TRUE(g.q.MouseDown(button, shift, x, y).ok());
    ASSERT_TRUE(g.q.MouseMove(button, shift, x, y).ok());
    ASSERT_TRUE(g.q.MouseUp(button, shift, x, y).ok());
    ASSERT_TRUE(g.q.KeyPress(ascii).ok());
    ASSERT_TRUE(g.q.KeyUp(code, shift).ok());
    EXPECT_EQ(g.site.take(),
              (std::vector<std::string>{
                  "event DblClick", "event MouseDown 1 3 120 45.5", "event MouseMove 1 3 120 45.5",
                  "event MouseUp 1 3 120 45.5", "event KeyPress 97", "event KeyUp 65 3"}));
}

// While disabled, handlers still return success but do nothing and raise nothing. LostFocus is the
// exception: it has to take the mark off, or a disabled control would go on showing a cursor.
// GotFocus then puts none back.
TEST(Disabled, NoInputHandlerActsButLosingTheFocus) {
    GridFixture g(2, 3);
    ASSERT_TRUE(g.q.ItemClick(2).ok());
    ASSERT_TRUE(g.q.GotFocus().ok());
    ASSERT_TRUE(g.q.Setenabled(host::kFalse).ok());
    g.site.take();
    int16_t b = 1, s = 0, code = kRight, ascii = 65;
    float x = 1, y = 2;
    ASSERT_TRUE(g.q.ItemClick(4).ok());
    ASSERT_TRUE(g.q.Click().ok());
    ASSERT_TRUE(g.q.DblClick().ok());
    ASSERT_TRUE(g.q.MouseDown(b, s, x, y).ok());
    ASSERT_TRUE(g.q.MouseMove(b, s, x, y).ok());
    ASSERT_TRUE(g.q.MouseUp(b, s, x, y).ok());
    ASSERT_TRUE(g.q.KeyDown(code, s).ok());
    // The clear key is tried separately, as it would otherwise reset Value from 3 to 0.
    code = 113;
    ASSERT_TRUE(g.q.KeyDown(code, s).ok());
    ASSERT_TRUE(g.q.KeyPress(ascii).ok());
    ASSERT_TRUE(g.q.KeyUp(code, s).ok());
    EXPECT_TRUE(g.site.take().empty());
    EXPECT_EQ(*g.q.Value(), 3);
    EXPECT_EQ(g.q.FocusItem(), 2);
    ASSERT_TRUE(g.q.LostFocus().ok());
    EXPECT_TRUE(g.marked().empty());
    ASSERT_TRUE(g.q.GotFocus().ok());
    EXPECT_TRUE(g.marked().empty());
}

TEST(ShrinkingGrid, KeepsCurrentAndFocusItemOnExistingItems) {
    GridFixture g(3, 3);
    // Clearing needs ClearValue on. With Value at 0, only CurrentItem and FocusItem still point at
    // item 8, so the shrink must correct them even though nothing is selected.
    ASSERT_TRUE(g.q.SetClearValue(host::kTrue).ok());
    ASSERT_TRUE(g.q.ItemClick(8).ok());
    ASSERT_TRUE(g.q.ItemClick(8).ok()); // cleared: Value 0, CurrentItem 8
    ASSERT_TRUE(g.q.SetRows(1).ok());
    // One row of three leaves items 0 to 2, and both positions are pulled back from 8 to the last
    // of them.
    EXPECT_EQ(g.q.CurrentItem(), 2);
    EXPECT_EQ(g.q.FocusItem(), 2);
    // Every handler still addresses existing items.
    ASSERT_TRUE(g.key(kDown).ok());
    ASSERT_TRUE(g.key(13).ok());
    ASSERT_TRUE(g.q.LostFocus().ok());
    ASSERT_TRUE(g.q.GotFocus().ok());
    ASSERT_TRUE(g.q.Click().ok());
    // Down wraps from item 2 to item 0, Enter makes Value 1, and the surface click clears it
    // because ClearValue is on.
    EXPECT_EQ(*g.q.Value(), 0); // Enter selected item 0, the surface click toggled it off
}

} // namespace
