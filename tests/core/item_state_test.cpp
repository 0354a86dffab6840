// Per-item state: disabled and hidden items are skipped by the keys, ignore clicks, keep their
// cells and survive a save; tool tips and help texts are kept as set.
#include <gtest/gtest.h>

#include "host/bag.h"
#include "support.h"
#include "testing/seams.h"

namespace {
using namespace quorvel;
using quorvel::testing::Shown;

constexpr int16_t kRight = 39, kLeft = 37, kHome = 36, kEnd = 35, kUp = 38, kDown = 40, kEnter = 13,
                  kF2 = 113;

// A shown grid with the listed items disabled or hidden through the public setters. The log is
// emptied afterwards, since each of those setters reports a change.
struct Grid : Shown {
    Grid(int16_t rows, int16_t cols, std::vector<int> disabled = {}, std::vector<int> hidden = {}) {
        EXPECT_TRUE(q.SetCols(cols).ok());
        EXPECT_TRUE(q.SetRows(rows).ok());
        for (int i : disabled)
            EXPECT_TRUE(q.SetItemEnabled(static_cast<int16_t>(i), host::kFalse).ok());
        for (int i : hidden)
            EXPECT_TRUE(q.SetItemVisible(static_cast<int16_t>(i), host::kFalse).ok());
        site.take();
    }
    // KeyDown needs variables to refer to; code is this function's own copy, so nothing flows back
    // to the caller.
    Status key(int16_t code) {
        int16_t shift = 0;
        return q.KeyDown(code, shift);
    }
    // Returns all bordered labels, so an empty result means no cursor is drawn and two entries
    // mean an old mark was left behind.
    std::vector<int> marked() const {
        std::vector<int> out;
        for (int i = 0; i < q.Label1().Count(); ++i)
            if (q.Label1()[i].BorderStyle() == 1) out.push_back(i);
        return out;
    }
    // Which glyph item i shows: "u"nselected, "s"elected, "d"isabled, or "" for none.
    std::string glyph(int i) const {
        // Every visible glyph adds its letter, so two glyphs drawn over each other give a result
        // such as us and fail a comparison with a single letter.
        std::string s;
        if (q.Image1()[i].Visible()) s += "u";
        if (q.Image2()[i].Visible()) s += "s";
        if (q.Image3()[i].Visible()) s += "d";
        return s;
    }
};

// Keys follow the usual order and pass over items that cannot be reached. With 3 and 6 hidden in a
// 3x3 grid, Down from 0 finds nothing more in the first column and goes to 1. With 7 disabled, Up
// from 2 should land on 7 at the bottom of the column to the left and takes 4 instead. With 0
// disabled and 5 hidden in a 2x3 grid, Home stops at 1 and End at 4.
TEST(ItemStateNavigation, KeysSkipDisabledAndHiddenItems) {
    struct Case {
        const char* name;
        int16_t rows, cols;
        std::vector<int> disabled, hidden;
        int16_t start;
        std::vector<int16_t> keys;
        std::vector<int> positions; // FocusItem after each key
    } cases[] = {
        {"row: right and left step over a disabled item",
         1,
         4,
         {1},
         {},
         0,
         {kRight, kRight, kRight, kLeft, kLeft, kLeft},
         {2, 3, 0, 3, 2, 0}},
        {"3x3: down walks columns past two hidden cells",
         3,
         3,
         {},
         {3, 6},
         0,
         {kDown, kDown, kDown, kDown, kDown, kDown, kDown, kUp},
         {1, 4, 7, 2, 5, 8, 0, 8}},
        {"3x3: up wraps past a disabled item to the column on the left",
         3,
         3,
         {7},
         {},
         2,
         {kUp, kUp},
         {4, 1}},
        {"home and end stop at the first and last reachable items",
         2,
         3,
         {0},
         {5},
         2,
         {kHome, kHome, kEnd, kEnd},
         {1, 1, 4, 4}},
        {"the only reachable item: arrows come back to it",
         1,
         3,
         {1},
         {2},
         0,
         {kRight, kLeft},
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            Grid g(c.rows, c.cols, c.disabled, c.hidden);
            // The start item has to be available in every row of the table, because a click on any
            // other item would select nothing and leave the cursor where it was.
            ASSERT_TRUE(g.q.ItemClick(c.start).ok());
            for (size_t k = 0; k < c.keys.size(); ++k) {
                SCOPED_TRACE("key " + std::to_string(k));
                ASSERT_TRUE(g.key(c.keys[k]).ok());
                EXPECT_EQ(g.q.FocusItem(), c.positions[k]);
                EXPECT_EQ(g.marked(), std::vector<int>{c.positions[k]});
            }
            // Stepping over items must not select them either.
            EXPECT_EQ(*g.q.Value(), c.start + 1);
        }();
    }
}

TEST(ItemStateNavigation, TheMarkLeavesAnItemThatBecomesUnavailable) {
    Grid g(2, 2);
    ASSERT_TRUE(g.q.ItemClick(1).ok());
    ASSERT_TRUE(g.q.SetItemEnabled(1, host::kFalse).ok());
    // The cursor moves on; the selection made earlier stays in Value, the item showing the
    // disabled glyph as every disabled item does.
    EXPECT_EQ(g.q.FocusItem(), 2);
    EXPECT_EQ(g.marked(), std::vector<int>{2});
    EXPECT_EQ(*g.q.Value(), 2);
    EXPECT_EQ(g.glyph(1), "d");
    EXPECT_FALSE(g.q.Image2()[1].Enabled());
    // Enter chooses the item under the cursor; the disabled one takes its disabled glyph.
    ASSERT_TRUE(g.key(kEnter).ok());
    EXPECT_EQ(*g.q.Value(), 3);
    EXPECT_EQ(g.glyph(1), "d");
    EXPECT_EQ(g.glyph(2), "s");
}

// On a 3 x 4 grid with items 1, 5 and 6 disabled and 10 hidden, each key steps over them in its
// own order (Up and Down column by column), round the end, with the reference walk and without.
TEST(ItemStateNavigation, KeysStepOverUnavailableItemsInTheirOwnOrder) {
    struct Case {
        int16_t key;
        std::vector<int> path; // the mark after each press, from item 0
    };
    const Case cases[] = {
        {kRight, {2, 3, 4, 7, 8, 9, 11, 0, 2}},
        {kLeft, {11, 9, 8, 7, 4, 3, 2, 0, 11}},
        {kDown, {4, 8, 9, 2, 3, 7, 11, 0, 4}},
        {kUp, {11, 7, 3, 2, 9, 8, 4, 0, 11}},
        {kEnd, {11, 11}},
        {kHome, {0, 0}},
    };
    for (bool shortcuts : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(shortcuts ? "shortcuts " : "plain ") + std::to_string(c.key));
            Grid g(3, 4, {1, 5, 6}, {10});
            seams::PlainSets plain; // every set checked: the keys walk step by step
            if (!shortcuts) g.q.userControl().scene().check = &plain;
            ASSERT_TRUE(g.q.GotFocus().ok());
            ASSERT_EQ(g.q.FocusItem(), 0);
            std::vector<int> path;
            for (size_t k = 0; k < c.path.size(); ++k) {
                ASSERT_TRUE(g.key(c.key).ok());
                path.push_back(g.q.FocusItem());
                EXPECT_EQ(g.marked(), std::vector<int>{g.q.FocusItem()});
            }
            EXPECT_EQ(path, c.path);
        }
    }
}

// A per-item set changes that item's children and no other's: it does not lay out the grid
// again, nor redraw the items disabled before it.
TEST(ItemStateCost, APerItemSetTouchesOnlyThatItem) {
    struct Seen final : host::SceneObserver {
        std::vector<const host::Child*> children;
        void childChanged(const host::Child& c, const host::RectF&, const host::RectF&) override {
            children.push_back(&c);
        }
    };
    Grid g(20, 20);
    Seen seen;
    g.q.userControl().scene().observer = &seen;
    auto check = [&](int item, const char* what) {
        SCOPED_TRACE(std::string(what) + " " + std::to_string(item));
        EXPECT_FALSE(seen.children.empty());
        for (const host::Child* c : seen.children)
            EXPECT_TRUE(c == &g.q.Image1()[item] || c == &g.q.Image2()[item] ||
                        c == &g.q.Image3()[item] || c == &g.q.Label1()[item]);
        seen.children.clear();
    };
    for (int16_t i = 0; i < 60; ++i) {
        ASSERT_TRUE(g.q.SetItemEnabled(i, host::kFalse).ok());
        check(i, "disabled");
    }
    for (int16_t i = 60; i < 80; ++i) {
        ASSERT_TRUE(g.q.SetItemVisible(i, host::kFalse).ok());
        check(i, "hidden");
    }
    ASSERT_TRUE(g.q.SetItemEnabled(30, host::kTrue).ok());
    check(30, "enabled again");
    EXPECT_EQ(g.glyph(30), "u");
    EXPECT_EQ(g.glyph(31), "d");
    EXPECT_EQ(g.glyph(61), "");
    g.q.userControl().scene().observer = nullptr;
}

// The texts are kept compactly, in item order, whatever order they were read or set in: a later
// record for an item replaces an earlier one, an empty one removes it.
TEST(ItemStateTexts, ReadInAnyOrderAndReplacedKeepTheLastOfEach) {
    ItemStates s;
    ASSERT_TRUE(s.load({"", "", "5=b;2=a;5=c\\;d;3=x;3=;", "9=help;"}).ok());
    EXPECT_EQ(s.toolTip(5), "c;d");
    EXPECT_EQ(s.toolTip(2), "a");
    EXPECT_EQ(s.toolTip(3), "");
    EXPECT_EQ(s.helpText(9), "help");
    EXPECT_EQ(s.save().toolTips, "2=a;5=c\\;d;");
    EXPECT_EQ(s.nonDefaultItems(), (std::vector<int>{2, 5, 9}));
    // Replaced over and over, longer and shorter, the texts read as last set.
    for (int round = 0; round < 200; ++round)
        for (int item : {7, 1, 5})
            s.setToolTip(item, std::string(static_cast<size_t>(round % 37), 'a' + item));
    // The last round, 199, sets 14 letters.
    EXPECT_EQ(s.toolTip(7), "hhhhhhhhhhhhhh");
    EXPECT_FALSE(s.setToolTip(1, s.toolTip(1)));
    EXPECT_TRUE(s.setToolTip(2, ""));
    EXPECT_EQ(s.save().toolTips, "1=bbbbbbbbbbbbbb;5=ffffffffffffff;7=hhhhhhhhhhhhhh;");
}

TEST(ItemStateNavigation, WithNoReachableItemKeysMoveNothingButStillReachTheContainer) {
    Grid g(1, 3);
    ASSERT_TRUE(g.q.ItemClick(0).ok());
    // Each step takes away the item the cursor has just moved to, until the last one leaves it
    // nowhere to go.
    for (int16_t i : {0, 1, 2})
        ASSERT_TRUE(g.q.SetItemEnabled(i, host::kFalse).ok());
    // No item can carry the mark any more.
    EXPECT_TRUE(g.marked().empty());
    // Which index remains does not matter; the test asks only that no key changes it. Searching
    // for a reachable item must also come to an end when there is none.
    const int16_t focus = g.q.FocusItem();
    g.site.take();
    for (int16_t k : {kRight, kLeft, kHome, kEnd, kUp, kDown, kEnter}) {
        ASSERT_TRUE(g.key(k).ok());
        EXPECT_EQ(g.q.FocusItem(), focus);
        EXPECT_TRUE(g.marked().empty());
    }
    // Focus comes back: still no mark.
    ASSERT_TRUE(g.q.LostFocus().ok());
    ASSERT_TRUE(g.q.GotFocus().ok());
    EXPECT_TRUE(g.marked().empty());
    // Enter was among the keys, so this also shows that it did not select or clear a disabled
    // item.
    EXPECT_EQ(*g.q.Value(), 1);
    EXPECT_EQ(g.site.take().size(), 7u); // one KeyDown each, nothing else
}

TEST(ItemStateMouse, ClicksOnUnavailableItemsDoNothing) {
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        // The same item 1 is made unavailable in either of the two ways, and the expectations
        // below hold for both.
        Grid g(1, 3, hide ? std::vector<int>{} : std::vector<int>{1},
               hide ? std::vector<int>{1} : std::vector<int>{});
        ASSERT_TRUE(g.q.ItemClick(0).ok());
        g.site.take();
        // The call succeeds without effect. An unavailable item is not an error, unlike an index
        // outside the grid, which gives Subscript.
        ASSERT_TRUE(g.q.ItemClick(1).ok());
        EXPECT_TRUE(g.site.take().empty()); // no Click
        EXPECT_EQ(*g.q.Value(), 1);
        EXPECT_EQ(g.q.CurrentItem(), 0);
        EXPECT_EQ(g.glyph(0), "s");
    }
}

TEST(ItemStateSelection, AProgramMayChooseADisabledItemAndTheClearKeyStillClears) {
    Grid g(1, 3, {1});
    ASSERT_TRUE(g.q.SetValue(2).ok());
    EXPECT_EQ(g.glyph(1), "d");
    // Enabled again, it shows the choice.
    ASSERT_TRUE(g.q.SetItemEnabled(1, host::kTrue).ok());
    EXPECT_EQ(g.glyph(1), "s");
    ASSERT_TRUE(g.q.SetItemEnabled(1, host::kFalse).ok());
    ASSERT_TRUE(g.key(kF2).ok());
    EXPECT_EQ(*g.q.Value(), 0);
    EXPECT_EQ(g.glyph(1), "d");
    // A click on the surface does not choose the disabled current item either.
    g.site.take();
    ASSERT_TRUE(g.q.Click().ok());
    EXPECT_EQ(*g.q.Value(), 0);
    EXPECT_TRUE(g.site.take().empty());
}

TEST(ItemStateLook, DisabledShowsTheDisabledGlyphHiddenDrawsNothingCellsStay) {
    // A grid of the same size without any item state gives the positions to compare with: neither
    // state may make the other items move up.
    Grid plain(1, 3);
    Grid g(1, 3, {0}, {1});
    EXPECT_EQ(g.glyph(0), "d");
    // A disabled item keeps its caption on view, greyed, whereas a hidden one loses both glyph and
    // caption.
    EXPECT_FALSE(g.q.Label1()[0].Enabled());
    EXPECT_TRUE(g.q.Label1()[0].Visible());
    EXPECT_EQ(g.glyph(1), "");
    EXPECT_FALSE(g.q.Label1()[1].Visible());
    EXPECT_EQ(g.glyph(2), "u");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.q.Label1()[i].Left(), plain.q.Label1()[i].Left()) << i;
        EXPECT_EQ(g.q.Image1()[i].Left(), plain.q.Image1()[i].Left()) << i;
    }
    // Enabled again, the item looks as it did.
    ASSERT_TRUE(g.q.SetItemEnabled(0, host::kTrue).ok());
    ASSERT_TRUE(g.q.SetItemVisible(1, host::kTrue).ok());
    EXPECT_EQ(g.glyph(0), "u");
    EXPECT_EQ(g.glyph(1), "u");
    EXPECT_TRUE(g.q.Label1()[0].Enabled());
    EXPECT_TRUE(g.q.Label1()[1].Visible());
    // With the whole control disabled every item has the disabled glyph; hidden stays hidden.
    ASSERT_TRUE(g.q.SetItemVisible(1, host::kFalse).ok());
    ASSERT_TRUE(g.q.Setenabled(host::kFalse).ok());
    EXPECT_EQ(g.glyph(0), "d");
    EXPECT_EQ(g.glyph(1), "");
    EXPECT_EQ(g.glyph(2), "d");
}

// Shrinking to two columns removes the controls of item 2 but not its stored state. The state can
// still be read while the item does not exist, and it is applied again when the grid grows back
// and the item's controls are created anew.
TEST(ItemStateLook, StateIsKeptForItemsBeyondTheGridLikeCaptions) {
    Grid g(1, 3, {2});
    ASSERT_TRUE(g.q.SetCols(2).ok());
    EXPECT_EQ(g.q.Label1().Count(), 2);
    EXPECT_EQ(*g.q.ItemEnabled(2), host::kFalse);
    ASSERT_TRUE(g.q.SetCols(3).ok());
    EXPECT_EQ(g.glyph(2), "d");
}

// Each accepted setter reports its own property name once, in the order of the calls. A refused
// one reports nothing, so a container never hears of a change that did not happen.
TEST(ItemStateMembers, SettersReportAndCheckTheIndex) {
    Grid g(1, 2);
    ASSERT_TRUE(g.q.SetItemEnabled(1, host::kFalse).ok());
    ASSERT_TRUE(g.q.SetItemVisible(1, host::kFalse).ok());
    ASSERT_TRUE(g.q.SetItemToolTip(0, "Sold out").ok());
    ASSERT_TRUE(g.q.SetItemHelpText(0, "Back next week").ok());
    EXPECT_EQ(g.site.take(),
              (std::vector<std::string>{"changed ItemEnabled", "changed ItemVisible",
                                        "changed ItemToolTip", "changed ItemHelpText"}));
    EXPECT_EQ(*g.q.ItemToolTip(0), "Sold out");
    EXPECT_EQ(*g.q.ItemHelpText(0), "Back next week");
    EXPECT_EQ(*g.q.ItemToolTip(1), "");
    // Hiding item 1 has left its neighbour alone.
    EXPECT_EQ(*g.q.ItemVisible(0), host::kTrue);
    // Valid indexes run from 0 to 9999 whatever the size of the grid, so these two lie just
    // outside either end. Getters and setters refuse them alike.
    for (int16_t bad : {int16_t{-1}, int16_t{10000}}) {
        EXPECT_EQ(g.q.SetItemEnabled(bad, 0), Err::Subscript);
        EXPECT_EQ(g.q.SetItemToolTip(bad, "x"), Err::Subscript);
        EXPECT_EQ(g.q.ItemVisible(bad).status(), Err::Subscript);
        EXPECT_EQ(g.q.ItemHelpText(bad).status(), Err::Subscript);
    }
    EXPECT_TRUE(g.site.take().empty());
    // The highest index is allowed, though far beyond this grid.
    EXPECT_TRUE(g.q.SetItemEnabled(9999, 0).ok());
}

// Looks a key up by its exact spelling and returns null if it is absent, where ReadProperty would
// ignore case and put in a default. The pointer leads into the bag's own entries, so it is good
// only while the bag lives and is not changed.
const host::Variant* find(const host::memory::Bag& bag, std::string_view key) {
    for (const auto& [k, v] : bag.entries())
        if (k == key) return &v;
    return nullptr;
}

TEST(ItemStatePersistence, RoundTripAndNothingWrittenAtTheDefaults) {
    host::memory::Bag fresh;
    {
        // The same size and captions as the second grid below, so the two bags can differ only by
        // the item keys.
        Grid g(2, 2);
        ASSERT_TRUE(g.q.SetCaptionNames("a;b;c;d;").ok());
        ASSERT_TRUE(g.q.WriteProperties(fresh).ok());
        for (const auto& [k, v] : fresh.entries())
            EXPECT_EQ(k.find("Item"), std::string::npos) << k;
    }
    host::memory::Bag bag;
    {
        // The control is gone by the end of this block; what is read back later comes from the bag
        // alone.
        Grid g(2, 2, {1, 3}, {2});
        ASSERT_TRUE(g.q.SetCaptionNames("a;b;c;d;").ok());
        // The text holds a semicolon and one backslash. Since a semicolon ends an entry, the saved
        // form puts a backslash before each of them.
        ASSERT_TRUE(g.q.SetItemToolTip(0, "Out; of \\stock").ok());
        ASSERT_TRUE(g.q.SetItemHelpText(3, "=;").ok());
        ASSERT_TRUE(g.q.WriteProperties(bag).ok());
    }
    EXPECT_EQ(find(bag, "DisabledItems")->rawString(), "1;3;");
    EXPECT_EQ(find(bag, "HiddenItems")->rawString(), "2;");
    EXPECT_EQ(find(bag, "ItemToolTips")->rawString(), "0=Out\\; of \\\\stock;");
    // The first equals sign ends the index, and the second belongs to the text and needs no
    // escape. The escaped semicolon is text as well, and the last one closes the entry.
    EXPECT_EQ(find(bag, "ItemHelpTexts")->rawString(), "3==\\;;");
    // Only the extra keys differ from the fresh control's bag, and they come after the rest.
    EXPECT_EQ(bag.entries().size(), fresh.entries().size() + 4);

    quorvel::testing::RecordingSite site;
    Quorvel back(site);
    ASSERT_TRUE(back.ReadProperties(bag).ok());
    EXPECT_EQ(*back.ItemEnabled(1), host::kFalse);
    EXPECT_EQ(*back.ItemEnabled(3), host::kFalse);
    EXPECT_EQ(*back.ItemEnabled(0), host::kTrue);
    EXPECT_EQ(*back.ItemVisible(2), host::kFalse);
    EXPECT_EQ(*back.ItemToolTip(0), "Out; of \\stock");
    EXPECT_EQ(*back.ItemHelpText(3), "=;");
    host::memory::Bag again;
    ASSERT_TRUE(back.WriteProperties(again).ok());
    // Saving what was loaded gives the same entries in the same order, so repeated saves add no
    // further escapes.
    EXPECT_EQ(again.entries(), bag.entries());
}

// Entries need a valid index and a closing semicolon. The values fail for a part that is no
// number, an index above 9999, a missing last semicolon, an empty entry or a missing index. In
// 1;x; the first entry is good, yet the whole list is refused.
TEST(ItemStatePersistence, MalformedListsAreRefusedAndChangeNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"DisabledItems", "1;x;"},     {"DisabledItems", "10000;"}, {"HiddenItems", "2"},
        {"HiddenItems", ";"},          {"ItemToolTips", "3=abc"},   {"ItemToolTips", "=abc;"},
        {"ItemHelpTexts", "99999=a;"},
    };
    for (const auto& [key, value] : cases) {
        SCOPED_TRACE(std::string(key) + " " + value);
        host::memory::Bag bag;
        // The entry goes straight into the bag, without the comparison with a default that
        // WriteProperty makes.
        bag.entries().emplace_back(key, host::Variant::string(value));
        quorvel::testing::RecordingSite site;
        Quorvel q(site);
        // Item 5 serves as a witness: none of the lists names it, so it would come back enabled if
        // the old state were cleared before the new list had been checked.
        ASSERT_TRUE(q.SetItemEnabled(5, host::kFalse).ok());
        EXPECT_EQ(q.ReadProperties(bag), Err::InvalidPropertyValue);
        EXPECT_EQ(*q.ItemEnabled(5), host::kFalse);
    }
}

} // namespace
