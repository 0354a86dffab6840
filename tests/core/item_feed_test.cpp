// Items from a model: the rows' captions and state on the items, Rows following the row count,
// the choice following its row, and the members a model decides refused while one is set.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/bag.h"
#include "model/item_feed.h"
#include "support.h"

namespace {
using namespace quorvel;
using quorvel::testing::Shown;

// A row with a caption and otherwise the defaults of ItemRow.
ItemRow captioned(const char* caption) {
    ItemRow r;
    r.caption = caption;
    return r;
}

// A list of rows, as a toolkit's model would hold them.
struct Rows : RowSource {
    std::vector<ItemRow> rows;
    int rowCount() const override { return static_cast<int>(rows.size()); }
    // The index is not checked, so callers must stay within 0..rowCount()-1.
    ItemRow row(int r) const override { return rows[static_cast<size_t>(r)]; }

    // Like insert, remove and move below, this changes the data alone; the test has to notify the
    // feed itself afterwards.
    void set(std::initializer_list<const char*> captions) {
        rows.clear();
        for (const char* c : captions)
            rows.push_back(captioned(c));
    }
    // `at` advances with each caption, so the new rows keep the order of the list: X and Y
    // inserted at 2 become rows 2 and 3.
    void insert(int at, std::initializer_list<const char*> captions) {
        for (const char* c : captions)
            rows.insert(rows.begin() + at++, captioned(c));
    }
    void remove(int at, int count) { rows.erase(rows.begin() + at, rows.begin() + at + count); }
    // Qt's move: rows first..first+count-1 to before row `to`, numbered as before.
    void move(int first, int count, int to) {
        // The block is copied out first because erasing the range destroys its rows. `to` must not
        // point inside the block.
        std::vector<ItemRow> block(rows.begin() + first, rows.begin() + first + count);
        rows.erase(rows.begin() + first, rows.begin() + first + count);
        // `to` counts rows before the removal, so a target behind the block drops by its length:
        // move(2, 1, 4) erases row 2 and inserts at 3.
        const int at = to > first ? to - count : to;
        rows.insert(rows.begin() + at, block.begin(), block.end());
    }
};

// A shown control with a feed attached to its own rows, and the reports of the set-up already
// discarded.
struct Fed : Shown {
    Rows rows;
    // Declared after rows, so it is destroyed before them: the feed goes back to the attached rows
    // on each notification and must not outlive them.
    ItemFeed feed{q};
    Fed(std::initializer_list<const char*> captions, int16_t cols = 1) {
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(q.SetCols(cols).ok());
        rows.set(captions);
        EXPECT_TRUE(feed.attach(rows).ok());
        // Empties the site's list, so that a test's next take() holds just the reports it caused
        // itself.
        site.take();
    }
    // The property text, with a ';' after each caption; grid cells past the last row add an empty
    // one. shown() reads the labels instead, and the two can differ.
    std::string captions() const { return q.CaptionNames().value(); }
    // The captions the labels show, and a '-' for a hidden item.
    std::string shown() const {
        std::string s;
        for (int i = 0; i < q.Label1().Count(); ++i)
            s += (q.itemStates().visible(i) ? q.Label1()[i].Caption() : std::string("-")) + ";";
        return s;
    }
};

// Rows is the row count divided by Cols, rounded up and at least 1: 3 items in 2 columns need 2
// rows, which makes 4 cells and leaves one to hide.
TEST(ItemFeed, AttachShowsTheRowsWithRowsFollowingTheCount) {
    struct Case {
        const char* name;
        std::vector<const char*> captions;
        int16_t cols;
        int rows;
        std::string shown; // label captions, '-' hidden
    } cases[] = {
        {"one column: one row per item", {"A", "B", "C"}, 1, 3, "A;B;C;"},
        {"two columns: the last cell hidden", {"A", "B", "C"}, 2, 2, "A;B;C;-;"},
        {"more columns than rows: one grid row", {"A", "B"}, 4, 1, "A;B;-;-;"},
        {"no rows: one hidden cell", {}, 1, 1, "-;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Shown s;
        // Makes a choice before the model arrives, so the Value of 0 below proves that attaching
        // clears it.
        ASSERT_TRUE(s.q.SetValue(1).ok());
        Rows rows;
        for (const char* t : c.captions)
            rows.rows.push_back(captioned(t));
        ItemFeed feed(s.q);
        // Cols is set before attaching, so the first layout from the model already uses it.
        ASSERT_TRUE(s.q.SetCols(c.cols).ok());
        s.site.take();
        ASSERT_TRUE(feed.attach(rows).ok());
        EXPECT_EQ(*s.q.Rows(), c.rows);
        EXPECT_EQ(*s.q.Value(), 0) << "a new model starts without a choice";
        std::string shown;
        for (int i = 0; i < s.q.Label1().Count(); ++i)
            shown += (s.q.itemStates().visible(i) ? s.q.Label1()[i].Caption() : "-") + ";";
        EXPECT_EQ(shown, c.shown);
    }
}

// Rows A B C D in one column with C chosen (Value 3), then one change of the model.
TEST(ItemFeed, ChangesMoveTheChoiceWithItsRow) {
    using Op = std::function<Result<FeedChange>(Rows&, ItemFeed&)>;
    // Each row starts from a fresh control. op changes the rows first and notifies the feed
    // second, since the feed reads the new contents from them during the call.
    struct Case {
        const char* name;
        Op op;
        std::string captions;
        // Counts from 1, with 0 for no choice; C in row 2 is Value 3.
        int value;
        int rows;
        // Compared in order, and a property that keeps its value must not appear.
        std::vector<std::string> reports;
        // Both ends are inclusive and cover the longer of the old and new lists: removing row 2 of
        // 4 touches items 2 to 3, since item 3 loses its content.
        int first, last; // the items the change touched
    } cases[] = {
        {"insert before the choice",
         [](Rows& r, ItemFeed& f) {
             r.insert(0, {"X"});
             // The arguments are the first new row and how many there are. One row ahead of the
             // choice takes Value from 3 to 4.
             return f.rowsInserted(0, 1);
         },
         "X;A;B;C;D;",
         4,
         5,
         {"changed CaptionNames", "changed Rows", "changed Value"},
         0,
         4},
        {"insert after the choice",
         [](Rows& r, ItemFeed& f) {
             r.insert(4, {"E"});
             return f.rowsInserted(4, 1);
         },
         "A;B;C;D;E;",
         3,
         5,
         {"changed CaptionNames", "changed Rows"},
         4,
         4},
        {"insert two right at the choice",
         [](Rows& r, ItemFeed& f) {
             r.insert(2, {"X", "Y"});
             // Rows inserted exactly at the chosen row go in front of it, so C moves from row 2 to
             // row 4 and Value becomes 5.
             return f.rowsInserted(2, 2);
         },
         "A;B;X;Y;C;D;",
         5,
         6,
         {"changed CaptionNames", "changed Rows", "changed Value"},
         2,
         5},
        {"remove the chosen row",
         [](Rows& r, ItemFeed& f) {
             r.remove(2, 1);
             // The choice is dropped with its row; it does not pass to D, which takes over the
             // position.
             return f.rowsRemoved(2, 1);
         },
         "A;B;D;",
         0,
         3,
         {"changed CaptionNames", "changed Rows", "changed Value"},
         2,
         3},
        {"remove rows around the choice, the chosen one with them",
         [](Rows& r, ItemFeed& f) {
             r.remove(1, 3);
             // Rows 1 to 3 go, and the choice in row 2 lies inside that range, so no choice
             // remains.
             return f.rowsRemoved(1, 3);
         },
         "A;",
         0,
         1,
         {"changed CaptionNames", "changed Rows", "changed Value"},
         1,
         3},
        {"remove a row before the choice",
         [](Rows& r, ItemFeed& f) {
             r.remove(0, 1);
             return f.rowsRemoved(0, 1);
         },
         "B;C;D;",
         2,
         3,
         {"changed CaptionNames", "changed Rows", "changed Value"},
         0,
         3},
        {"remove a row after the choice",
         [](Rows& r, ItemFeed& f) {
             r.remove(3, 1);
             return f.rowsRemoved(3, 1);
         },
         "A;B;C;",
         3,
         3,
         {"changed CaptionNames", "changed Rows"},
         3,
         3},
        {"move the chosen row to the front",
         [](Rows& r, ItemFeed& f) {
             r.move(2, 1, 0);
             // The arguments are the first row, the count and the target as numbered before the
             // move. The count of rows stays 4, so Rows is not reported.
             return f.rowsMoved(2, 1, 0);
         },
         "C;A;B;D;",
         1,
         4,
         {"changed CaptionNames", "changed Value"},
         0,
         2},
        {"move the chosen row to the end",
         [](Rows& r, ItemFeed& f) {
             r.move(2, 1, 4);
             // Target 4 is one past the last row and means the end of the list.
             return f.rowsMoved(2, 1, 4);
         },
         "A;B;D;C;",
         4,
         4,
         {"changed CaptionNames", "changed Value"},
         2,
         3},
        {"move two rows from before the choice to after it",
         [](Rows& r, ItemFeed& f) {
             r.move(0, 2, 4);
             // Two rows leave from in front of the choice, so C goes from row 2 to row 0 and Value
             // from 3 to 1.
             return f.rowsMoved(0, 2, 4);
         },
         "C;D;A;B;",
         1,
         4,
         {"changed CaptionNames", "changed Value"},
         0,
         3},
        {"move a row after the choice to before it",
         [](Rows& r, ItemFeed& f) {
             r.move(3, 1, 1);
             // D comes in front of B and C and pushes the choice down one, from Value 3 to 4.
             return f.rowsMoved(3, 1, 1);
         },
         "A;D;B;C;",
         4,
         4,
         {"changed CaptionNames", "changed Value"},
         1,
         3},
        {"move rows that stay on the same side",
         [](Rows& r, ItemFeed& f) {
             r.move(0, 1, 2);
             // A lands at row 1, still ahead of C, so only items 0 and 1 are touched and the
             // choice stays.
             return f.rowsMoved(0, 1, 2);
         },
         "B;A;C;D;",
         3,
         4,
         {"changed CaptionNames"},
         0,
         1},
        {"new text for the chosen row",
         [](Rows& r, ItemFeed& f) {
             r.rows[2].caption = "Cc";
             // Here the second argument is the last changed row, inclusive, not a count as in
             // rowsInserted.
             return f.rowsChanged(2, 2);
         },
         "A;B;Cc;D;",
         3,
         4,
         {"changed CaptionNames"},
         2,
         2},
        {"a change that changes nothing",
         [](Rows&, ItemFeed& f) { return f.rowsChanged(1, 1); },
         "A;B;C;D;",
         3,
         4,
         {},
         1,
         1},
        {"sorted: the choice found where it went",
         [](Rows& r, ItemFeed& f) {
             r.set({"D", "C", "B", "A"});
             // The argument is the row where the chosen one ended up: C is in row 1 of D C B A,
             // hence Value 2. A sort gives the feed no other hint of it.
             return f.rowsRelaid(1);
         },
         "D;C;B;A;",
         2,
         4,
         {"changed CaptionNames", "changed Value"},
         0,
         3},
        {"reset",
         [](Rows& r, ItemFeed& f) {
             r.set({"W", "X"});
             // After a reset the old rows have no known counterpart, so the choice is dropped. The
             // touched range still reaches item 3 of the old list.
             return f.reset();
         },
         "W;X;",
         0,
         2,
         {"changed CaptionNames", "changed Rows", "changed Value"},
         0,
         3},
        {"every row removed",
         [](Rows& r, ItemFeed& f) {
             r.remove(0, 4);
             // The grid cannot shrink below one cell, so item 0 remains with an empty caption and
             // is hidden, which adds the ItemVisible report.
             return f.rowsRemoved(0, 4);
         },
         ";",
         0,
         1,
         {"changed CaptionNames", "changed ItemVisible", "changed Rows", "changed Value"},
         0,
         3},
        {"a notification the rows do not agree with reads them again",
         [](Rows& r, ItemFeed& f) {
             r.insert(0, {"X", "Y"});
             // Two rows were added but one is announced: 4 + 1 does not match the 6 rows present.
             // The feed then takes all rows anew and gives up the choice, as on a reset.
             return f.rowsInserted(0, 1);
         },
         "X;Y;A;B;C;D;",
         0,
         6,
         {"changed CaptionNames", "changed Rows", "changed Value"},
         0,
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fed f({"A", "B", "C", "D"});
        ASSERT_TRUE(f.q.SetValue(3).ok());
        // Discards the report of the choice just made, which is not part of the change under test.
        f.site.take();
        const Result<FeedChange> change = c.op(f.rows, f.feed);
        ASSERT_TRUE(change.ok());
        EXPECT_EQ(f.captions(), c.captions);
        EXPECT_EQ(*f.q.Value(), c.value);
        // choiceRow counts from 0, so a Value of 0 corresponds to -1, no row.
        EXPECT_EQ(f.feed.choiceRow(), c.value - 1);
        EXPECT_EQ(*f.q.Rows(), c.rows);
        EXPECT_EQ(f.site.take(), c.reports);
        EXPECT_EQ(change->first, c.first);
        EXPECT_EQ(change->last, c.last);
        EXPECT_EQ(change->valueBefore, 3);
        EXPECT_EQ(change->valueAfter, c.value);
        // The selected glyph is on the chosen item and on no other.
        for (int i = 0; i < f.q.Image2().Count(); ++i)
            EXPECT_EQ(f.q.Image2()[i].Visible(), i == c.value - 1) << "item " << i;
    }
}

TEST(ItemFeed, ItemStateComesFromTheRows) {
    Fed f({"A", "B", "C"});
    // In order: caption, enabled, visible, tool tip, help text. The caption and visibility stay as
    // they were, so neither is among the reports below.
    f.rows.rows[1] = {"B", false, true, "tip", "help"};
    ASSERT_TRUE(f.feed.rowsChanged(1, 1).ok());
    EXPECT_FALSE(f.q.itemStates().enabled(1));
    EXPECT_EQ(f.q.itemStates().toolTip(1), "tip");
    EXPECT_EQ(f.q.itemStates().helpText(1), "help");
    EXPECT_EQ(f.site.take(), (std::vector<std::string>{"changed ItemEnabled", "changed ItemToolTip",
                                                       "changed ItemHelpText"}));
    EXPECT_TRUE(f.q.Image3()[1].Visible()) << "a disabled item shows the disabled glyph";

    // Hidden by its row: its cell stays empty and the keys pass over it.
    f.rows.rows[1].visible = false;
    ASSERT_TRUE(f.feed.rowsChanged(1, 1).ok());
    EXPECT_EQ(f.shown(), "A;-;C;");
    // Puts the mark on item 0, from where the Down key has to reach item 2.
    ASSERT_TRUE(f.q.GotFocus().ok());
    int16_t down = 40, shift = 0;
    ASSERT_TRUE(f.q.KeyDown(down, shift).ok());
    EXPECT_EQ(f.q.FocusItem(), 2);

    // Its row removed, the next row's state is the item's.
    f.rows.remove(1, 1);
    // C moves up into item 1, which was disabled, hidden and had a tool tip; none of that may stay
    // behind with the position.
    ASSERT_TRUE(f.feed.rowsRemoved(1, 1).ok());
    EXPECT_TRUE(f.q.itemStates().enabled(1));
    EXPECT_TRUE(f.q.itemStates().visible(1));
    EXPECT_EQ(f.q.itemStates().toolTip(1), "");
    EXPECT_EQ(f.shown(), "A;C;");
}

// The model fixes the number of items, so a new Cols recomputes Rows and which trailing cells are
// hidden. Five rows in 2 columns give 3 grid rows with one spare cell.
TEST(ItemFeed, ColsChangeTheRowsAndTheHiddenCells) {
    Fed f({"A", "B", "C", "D", "E"}, 2);
    EXPECT_EQ(*f.q.Rows(), 3);
    EXPECT_EQ(f.shown(), "A;B;C;D;E;-;");
    struct Step {
        int16_t cols;
        int rows;
        std::string shown;
    } steps[] = {{3, 2, "A;B;C;D;E;-;"},
                 {5, 1, "A;B;C;D;E;"},
                 {1, 5, "A;B;C;D;E;"},
                 {4, 2, "A;B;C;D;E;-;-;-;"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.cols);
        // The steps share one control, so each also checks that cells hidden for the previous
        // width are not left hidden or counted now.
        ASSERT_TRUE(f.q.SetCols(s.cols).ok());
        EXPECT_EQ(*f.q.Rows(), s.rows);
        EXPECT_EQ(f.shown(), s.shown);
    }
    // Only the cells in the grid past the rows are saved as hidden.
    host::memory::Bag bag;
    ASSERT_TRUE(f.q.WriteProperties(bag).ok());
    // Five rows in 4 columns fill items 0 to 4 of 8, leaving 5, 6 and 7.
    EXPECT_EQ(bag.ReadProperty("HiddenItems", Variant::string(""))->toString().value(), "5;6;7;");
}

TEST(ItemFeed, MembersTheModelDecidesAreRefusedWhileItIsSet) {
    Fed f({"A", "B"});
    ASSERT_TRUE(f.q.SetValue(2).ok());
    f.site.take();
    host::memory::Bag bag;
    // A well-formed setting, so that the refusal below can come only from the attached model.
    ASSERT_TRUE(bag.WriteProperty("CaptionNames", Variant::string("X;"), Variant()).ok());
    struct Case {
        const char* name;
        std::function<Status(Quorvel&)> call;
    } cases[] = {
        {"CaptionNames", [](Quorvel& q) { return q.SetCaptionNames("X;Y;"); }},
        {"CaptionNames by name",
         [](Quorvel& q) { return host::putByName(q, "captionnames", Variant::string("X;")); }},
        {"Rows", [](Quorvel& q) { return q.SetRows(5); }},
        {"CaptionsEdit", [](Quorvel& q) { return q.CaptionsEdit(); }},
        {"ItemEnabled", [](Quorvel& q) { return q.SetItemEnabled(0, 0); }},
        {"ItemVisible", [](Quorvel& q) { return q.SetItemVisible(0, 0); }},
        {"ItemToolTip", [](Quorvel& q) { return q.SetItemToolTip(0, "t"); }},
        {"ItemHelpText", [](Quorvel& q) { return q.SetItemHelpText(0, "h"); }},
        {"reading settings", [&bag](Quorvel& q) { return q.ReadProperties(bag); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The refusal must also leave everything as it was, so each case can run on the same
        // control after the previous one.
        EXPECT_EQ(c.call(f.q), Err::ReadOnly);
        EXPECT_EQ(f.captions(), "A;B;");
        EXPECT_EQ(*f.q.Rows(), 2);
        EXPECT_EQ(*f.q.Value(), 2);
        EXPECT_TRUE(f.q.itemStates().allAvailable());
        EXPECT_EQ(f.q.itemStates().toolTip(0), "");
        EXPECT_EQ(f.site.take(), std::vector<std::string>{}) << "refused before any report";
    }
    // What the model does not decide stays the program's.
    EXPECT_TRUE(f.q.SetValue(1).ok());
    // The control's own caption is separate from the item captions and stays settable.
    EXPECT_TRUE(f.q.SetCaption("Size").ok());
}

// Uses a caption containing ';', the separator of the saved list, and three rows in two columns,
// so that a spare fourth cell is saved too.
TEST(ItemFeed, SettingsSaveTheItemsAsShownAndDetachingKeepsThem) {
    Fed f({"Small", "Me;dium", "Large"}, 2);
    f.rows.rows[2].enabled = false;
    ASSERT_TRUE(f.feed.rowsChanged(2, 2).ok());
    ASSERT_TRUE(f.q.SetValue(2).ok());
    host::memory::Bag bag;
    ASSERT_TRUE(f.q.WriteProperties(bag).ok());
    // The "(none)" default makes a key that was never written visible in a failed comparison.
    auto saved = [&bag](const char* key) {
        return bag.ReadProperty(key, Variant::string("(none)"))->toString().value();
    };
    // The ';' inside the caption is saved as a blank, since it would otherwise split the item in
    // two. The last ';' closes the empty caption of the spare cell.
    EXPECT_EQ(saved("CaptionNames"), "Small;Me dium;Large;;");
    EXPECT_EQ(saved("Rows"), "2");
    EXPECT_EQ(saved("Value"), "2");
    // Item lists count from 0 while Value counts from 1: this 2 is Large, but the Value of 2 above
    // is the second item.
    EXPECT_EQ(saved("DisabledItems"), "2;");
    EXPECT_EQ(saved("HiddenItems"), "3;");

    // Read into a control without a model, the settings show the same items.
    quorvel::testing::RecordingSite site;
    Quorvel copy(site);
    ASSERT_TRUE(copy.ReadProperties(bag).ok());
    ASSERT_TRUE(copy.Show().ok());
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(*copy.ItemCaptions(k),
                  *f.q.ItemCaptions(k) == "Me;dium" ? "Me dium" : *f.q.ItemCaptions(k));
    EXPECT_FALSE(copy.itemStates().enabled(2));
    EXPECT_FALSE(copy.itemStates().visible(3));

    // Detached, the control keeps the items as its own and takes its members again.
    f.feed.detach();
    EXPECT_EQ(f.q.itemFeed(), nullptr);
    EXPECT_EQ(f.captions(), "Small;Me dium;Large;;");
    EXPECT_EQ(*f.q.Value(), 2);
    // The labels are not rewritten by detaching, so this one still shows the model's text with its
    // ';', though CaptionNames already holds the blank.
    EXPECT_EQ(f.shown(), "Small;Me;dium;Large;-;");
    // Refused while a model is set, now accepted; it brings the labels in line with CaptionNames.
    EXPECT_TRUE(f.q.CaptionsEdit().ok());
    EXPECT_EQ(f.shown(), "Small;Me dium;Large;-;");
    EXPECT_TRUE(f.q.SetRows(1).ok());
}

TEST(ItemFeed, ALongerListShowsWhatTheGridHolds) {
    Fed f({}, 100);
    // Assigned behind the feed's back, with five rows more than the cells allow; the reset below
    // makes the feed read them.
    f.rows.rows.assign(kMaxItems + 5, captioned("x"));
    ASSERT_TRUE(f.feed.reset().ok());
    // rowCount gives the model's full length, while shown() gives what fits in the grid.
    EXPECT_EQ(f.feed.rowCount(), kMaxItems + 5);
    // The cells stop at 10,000; the rows' tops (and an auto-aligned frame) at 32,767 twips.
    struct Step {
        const char* name;
        // Each step changes the control the previous one left, so the row height of 200 from the
        // fourth step still holds in the last two.
        std::function<Status(Quorvel&)> set;
        // Whole grid rows only: with 99 columns 102 rows would need 10,098 cells, so 101 rows show
        // 9,999. At height 200 the last top is 163 x 200 = 32,600, hence 164 rows.
        int shown, rows;
    } steps[] = {
        {"100 columns: 10,000 cells", [](Quorvel&) { return Status(); }, kMaxItems, 100},
        {"99 columns: 101 whole rows", [](Quorvel& q) { return q.SetCols(99); }, 9999, 101},
        {"1 column: tops up to 131 x 250", [](Quorvel& q) { return q.SetCols(1); }, 132, 132},
        {"rows of 200", [](Quorvel& q) { return q.SetRowHeight(200); }, 164, 164},
        {"rows of 200 apart by 50", [](Quorvel& q) { return q.SetY_Distance(50); }, 132, 132},
        {"auto-aligned: the frame's (Rows + 1) x 200 as well",
         [](Quorvel& q) {
             // Back to no gap, so the frame sets the limit: 162 rows need 163 x 200 = 32,600
             // twips, and one more would need 32,800.
             QV_TRY(q.SetY_Distance(0));
             return q.SetAutoAlign(host::kTrue);
         },
         162, 162},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(s.set(f.q).ok());
        EXPECT_EQ(f.feed.shown(), s.shown);
        EXPECT_TRUE(f.feed.truncated());
        EXPECT_EQ(*f.q.Rows(), s.rows);
        EXPECT_EQ(f.q.Label1().Count(), s.shown);
        EXPECT_EQ(f.q.Label1()[s.shown - 1].Caption(), "x");
    }

    // A row inserted before the choice pushes it past the items shown: no choice.
    ASSERT_TRUE(f.q.SetValue(162).ok());
    // Value 162 was the last item shown. Its row is now number 162 counting from 0, one past the
    // end of the grid, though it still exists in the model.
    f.rows.rows.insert(f.rows.rows.begin(), captioned("first"));
    ASSERT_TRUE(f.feed.rowsInserted(0, 1).ok());
    EXPECT_EQ(*f.q.Value(), 0);
    EXPECT_EQ(f.q.Label1()[0].Caption(), "first");
}

// A change of one row's data sets that item's children only: new texts its caption, a new
// enabled state its glyphs as well (and the chosen item's, which the layout sets again).
TEST(ItemFeed, OneRowChangedTouchesOneItem) {
    // Declared before the control so that it outlives it: the scene holds a plain pointer to it,
    // and a failed ASSERT leaves the test before that pointer is cleared.
    struct Recorder : host::SceneObserver {
        std::vector<const host::Child*> changed;
        void childChanged(const host::Child& c, const host::RectF&, const host::RectF&) override {
            changed.push_back(&c);
        }
    } recorder;
    Fed f({"A", "B", "C", "D", "E", "F"});
    ASSERT_TRUE(f.q.SetValue(5).ok());
    // Attached after the set-up, so the first layout and the choice are not recorded.
    f.q.userControl().scene().observer = &recorder;
    // Gives the item a child belongs to, or -1 for a child that is no item's label or picture,
    // which then fails the check below.
    auto of = [&f](const host::Child* c) {
        for (int i = 0; i < f.q.Label1().Count(); ++i)
            if (c == &f.q.Label1()[i] || c == &f.q.Image1()[i] || c == &f.q.Image2()[i] ||
                c == &f.q.Image3()[i])
                return i;
        return -1;
    };
    f.rows.rows[3].caption = "Dd";
    f.rows.rows[3].toolTip = "tip";
    ASSERT_TRUE(f.feed.rowsChanged(3, 3).ok());
    // The tool tip changed as well but has no child of its own, so the label is the single change.
    ASSERT_EQ(recorder.changed.size(), 1u);
    EXPECT_EQ(recorder.changed[0], &f.q.Label1()[3]);

    recorder.changed.clear();
    f.rows.rows[3].enabled = false;
    ASSERT_TRUE(f.feed.rowsChanged(3, 3).ok());
    ASSERT_FALSE(recorder.changed.empty());
    // Item 4 is allowed because it is the chosen one (Value 5); a change to another item would
    // mean that the whole grid was laid out again.
    for (const host::Child* c : recorder.changed)
        EXPECT_TRUE(of(c) == 3 || of(c) == 4) << "a child of item " << of(c) << " changed";
    f.q.userControl().scene().observer = nullptr;
}

} // namespace
