/*
 * Checks how settings travel through a property bag and how a caption list becomes item captions.
 * ReadProperties takes the keys in a fixed order and splits the list last, so a failure leaves
 * earlier keys applied and later ones at their creation values. Grid settings stay in the type
 * they were stored in until a getter or the cell count needs a number. Show then builds the items
 * from the captions that were read, while CaptionsEdit applies a changed list to items that
 * already exist. WriteProperties leaves out settings equal to their defaults.
 */
#include <gtest/gtest.h>

#include "host/bag.h"
#include "model/caption_list.h"
#include "support.h"

namespace {
using namespace quorvel;
using quorvel::testing::RecordingSite;
using quorvel::testing::Shown;

// A code of zero means success. The captions are those delivered before the split ended, so a
// failed split can still carry some.
struct Split {
    int code = 0;
    std::vector<std::string> captions;
};

// The callback always succeeds, so a code other than zero comes from the split itself. Each piece
// is copied into a string and does not depend on the list afterwards.
Split split(std::string_view list, int n) {
    Split out;
    out.code = forEachCaption(list, n, [&](int, std::string_view c) -> Status {
                   out.captions.emplace_back(c);
                   return {};
               }).code();
    return out;
}

// A record counts once its semicolon is found, so "A;B" with n = 2 delivers A and then fails with
// 5, and an empty list fails at once. Adjacent semicolons give an empty caption, blanks are kept,
// records past n are ignored, and an n of zero or less succeeds without looking for one.
TEST(CaptionSplit, RecordsEndWithASemicolon) {
    struct Case {
        const char* list;
        int n;
        Split expected;
    } cases[] = {
        {"RadioButton;", 1, {0, {"RadioButton"}}},
        {"A;;C;", 3, {0, {"A", "", "C"}}},
        {" A ; B;", 2, {0, {" A ", " B"}}},
        {"A;B;C;", 2, {0, {"A", "B"}}},
        {";", 1, {0, {""}}},
        {"", 1, {5, {}}},
        {"A;B", 2, {5, {"A"}}},
        {"A;", 0, {0, {}}},
        {"A;", -3, {0, {}}},
    };
    for (const auto& c : cases) {
        Split got = split(c.list, c.n);
        EXPECT_EQ(got.code, c.expected.code) << c.list;
        EXPECT_EQ(got.captions, c.expected.captions) << c.list;
    }
}

// Captions are applied item by item. With "A;B" on three cells the first label changes, then the
// split stops with 5 because B has no semicolon, and the other two labels keep the empty text they
// had.
TEST(CaptionsEdit, AppliesTheListToTheItemsOnScreen) {
    struct Case {
        const char* list;
        int code;
        std::vector<std::string> shown; // the three labels afterwards
    } cases[] = {
        {"A;B;C;", 0, {"A", "B", "C"}},
        {"A;;C;", 0, {"A", "", "C"}},
        {"A;B;C;D;", 0, {"A", "B", "C"}},
        {"A;B", 5, {"A", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(&c - &*std::begin(cases)));
        // A failed check ends this row only.
        [&] {
            Shown s;
            ASSERT_TRUE(s.q.SetCols(3).ok());
            ASSERT_TRUE(s.q.SetValue(2).ok());
            ASSERT_TRUE(s.q.SetCaptionNames(c.list).ok());
            // Drops the setup reports, so the empty log checked below speaks for CaptionsEdit
            // alone.
            s.site.take();
            EXPECT_EQ(s.q.CaptionsEdit().code(), c.code) << c.list;
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(s.q.Label1()[i].Caption(), c.shown[i]) << c.list << " item " << i;
                // ItemCaptions counts from one and the labels from zero; both must hold the same
                // text.
                EXPECT_EQ(*s.q.ItemCaptions(i + 1), c.shown[i]) << c.list << " item " << i;
            }
            // Nothing else changes: no report, the list and the selection stay.
            EXPECT_TRUE(s.site.take().empty()) << c.list;
            EXPECT_EQ(*s.q.CaptionNames(), c.list);
            EXPECT_TRUE(s.q.Image2()[1].Visible());
        }();
    }
}

// For item 10000 the label is written first and storing caption 10001 then fails, so the label
// shows c10000 although the call returns an error.
TEST(CaptionsEdit, PastTenThousandItemsSetsTheLabelThenFails) {
    Shown s;
    ASSERT_TRUE(s.q.SetCols(101).ok());
    // The error is expected here; the 10100 items exist even though their layout stopped early.
    ASSERT_EQ(s.q.SetRows(100), Err::Subscript);
    std::string list;
    for (int i = 0; i < 10100; ++i)
        list += "c" + std::to_string(i) + ";";
    // The list is stored before the layout fails again, so CaptionsEdit can still work from it.
    ASSERT_EQ(s.q.SetCaptionNames(list), Err::Subscript);
    EXPECT_EQ(s.q.CaptionsEdit(), Err::Subscript);
    EXPECT_EQ(s.q.Label1()[9999].Caption(), "c9999");
    EXPECT_EQ(*s.q.ItemCaptions(10000), "c9999");
    EXPECT_EQ(s.q.Label1()[10000].Caption(), "c10000");
}

// Font and colours fall back to the site's ambient values, not to constants. The default list
// supplies the one record that a grid of one cell needs.
TEST(ReadProperties, AnEmptyBagGivesEveryDefault) {
    RecordingSite site;
    Quorvel q(site);
    host::memory::Bag bag;
    ASSERT_TRUE(q.ReadProperties(bag).ok());
    EXPECT_TRUE(site.log.empty());
    EXPECT_EQ(*q.CaptionNames(), "RadioButton;");
    EXPECT_EQ(*q.Cols(), 1);
    EXPECT_EQ(*q.Rows(), 1);
    EXPECT_EQ(*q.ColWidth(), 2000);
    EXPECT_EQ(*q.RowHeight(), 250);
    EXPECT_EQ(*q.Value(), 0);
    EXPECT_EQ(*q.FontValue(), site.ambient.font);
    EXPECT_EQ(*q.Caption(), "Quorvel");
    EXPECT_EQ(*q.AutoAlign(), 0);
    EXPECT_EQ(*q.ForeColor(), site.ambient.foreColor);
    EXPECT_EQ(*q.BackColor(), site.ambient.backColor);
    EXPECT_EQ(*q.BorderStyle(), 1);
    EXPECT_EQ(*q.Appearance(), 1);
    EXPECT_EQ(*q.X_Distance(), 0);
    EXPECT_EQ(*q.Y_Distance(), 0);
    EXPECT_EQ(*q.Left_Title(), 80);
    EXPECT_EQ(*q.ClearValueKey(), 113);
    EXPECT_EQ(*q.ClearValue(), 0);
    EXPECT_EQ(*q.enabled(), host::kTrue);
    EXPECT_EQ(*q.ItemCaptions(1), "RadioButton");
}

// "three" and 70000 load without an error and fail in the getter, with 13 and 6. Halves round to
// the even neighbour: 2500.5 gives 2500 and 2501.5 gives 2502.
TEST(ReadProperties, StoredValuesKeepTheirTypeUntilAGetterConvertsThem) {
    struct Case {
        const char* key;
        Variant stored;
        QuorvelMember member;
        int code;
        int16_t value;
    } cases[] = {
        {"ColWidth", Variant::dbl(2500.5), QuorvelMember::ColWidth, 0, 2500},
        {"ColWidth", Variant::dbl(2501.5), QuorvelMember::ColWidth, 0, 2502},
        {"X_Distance", Variant::string("3"), QuorvelMember::X_Distance, 0, 3},
        {"X_Distance", Variant::string("three"), QuorvelMember::X_Distance, 13, 0},
        {"Left_Title", Variant::long32(70000), QuorvelMember::Left_Title, 6, 0},
        {"AutoAlign", Variant::integer(2), QuorvelMember::AutoAlign, 0, host::kTrue},
        {"ClearValue", Variant::integer(1), QuorvelMember::ClearValue, 0, host::kTrue},
        {"ClearValueKey", Variant::dbl(112.5), QuorvelMember::ClearValueKey, 0, 112},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(&c - &*std::begin(cases)));
        // A failed check ends this row only.
        [&] {
            RecordingSite site;
            Quorvel q(site);
            host::memory::Bag bag;
            bag.set(c.key, c.stored);
            ASSERT_TRUE(q.ReadProperties(bag).ok()) << c.key;
            auto got = q.GetProperty(static_cast<int>(c.member));
            EXPECT_EQ(got.status().code(), c.code) << c.key;
            // A failed result has no value to convert, so the value column counts for successful
            // rows only.
            if (c.code == 0) {
                EXPECT_EQ(*got->toInteger(), c.value) << c.key;
            }
            // Written back as held.
            host::memory::Bag out;
            ASSERT_TRUE(q.WriteProperties(out).ok());
            // These two do not keep the stored type: ClearValueKey is converted while reading and
            // ClearValue is written as a Boolean. The other rows differ from their defaults, so
            // their keys must be present.
            if (c.member != QuorvelMember::ClearValue && c.member != QuorvelMember::ClearValueKey) {
                ASSERT_NE(out.find(c.key), nullptr) << c.key;
                EXPECT_EQ(*out.find(c.key), c.stored) << c.key;
            }
        }();
    }
}

// Font is read before Caption, and BorderStyle between Caption and ClearValueKey. A bad font
// therefore leaves Caption at its empty creation value, while a list that is too short fails when
// ClearValueKey is already 65.
TEST(ReadProperties, AFailureStopsAtItsKey) {
    // Rows and Cols are converted when the split needs the cell count, so "many" and 200 * 200 =
    // 40000 fail with Caption already at its default. Zero rows ask for no records, and even an
    // empty list passes.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, Variant>> bag;
        int code;
        std::string caption;     // key 8: applied before a later failure
        int16_t clearValueKey;   // key 17
        // Stays at the creation text unless the split delivered a first record, as "A;B" does for
        // two cells.
        std::string itemCaption; // ItemCaptions(1)
    } cases[] = {
        {"font is no font",
         {{"Font", Variant::string("Arial")}, {"Caption", Variant::string("T")}},
         13,
         "",
         113,
         "RadioButton"},
        {"border refused",
         {{"Caption", Variant::string("T")},
          {"BorderStyle", Variant::integer(7)},
          {"ClearValueKey", Variant::integer(65)}},
         380,
         "T",
         113,
         "RadioButton"},
        {"clear key not a number",
         {{"Caption", Variant::string("T")}, {"ClearValueKey", Variant::string("F2")}},
         13,
         "T",
         113,
         "RadioButton"},
        {"too few records",
         {{"CaptionNames", Variant::string("A;B")},
          {"Cols", Variant::integer(2)},
          {"ClearValueKey", Variant::integer(65)}},
         5,
         "Quorvel",
         65,
         "A"},
        {"empty list", {{"CaptionNames", Variant::string("")}}, 5, "Quorvel", 113, "RadioButton"},
        {"three cells, default list",
         {{"Cols", Variant::integer(3)}},
         5,
         "Quorvel",
         113,
         "RadioButton"},
        {"no cells",
         {{"Rows", Variant::integer(0)}, {"CaptionNames", Variant::string("")}},
         0,
         "Quorvel",
         113,
         "RadioButton"},
        {"cell count overflows",
         {{"Rows", Variant::integer(200)}, {"Cols", Variant::integer(200)}},
         6,
         "Quorvel",
         113,
         "RadioButton"},
        {"rows not a number",
         {{"Rows", Variant::string("many")}},
         13,
         "Quorvel",
         113,
         "RadioButton"},
    };
    for (const auto& c : cases) {
        RecordingSite site;
        Quorvel q(site);
        host::memory::Bag bag;
        for (const auto& [k, v] : c.bag)
            bag.set(k, v);
        EXPECT_EQ(q.ReadProperties(bag).code(), c.code) << c.name;
        EXPECT_EQ(*q.Caption(), c.caption) << c.name;
        EXPECT_EQ(*q.ClearValueKey(), c.clearValueKey) << c.name;
        EXPECT_EQ(*q.ItemCaptions(1), c.itemCaption) << c.name;
    }
}

// Nothing is split for zero cells, so the label that appears once Show raises Rows to 1 carries
// the caption from creation.
TEST(ReadProperties, ZeroRowsSplitNothingAndTheLayoutRaisesThem) {
    RecordingSite site;
    Quorvel q(site);
    host::memory::Bag bag;
    bag.set("Rows", Variant::integer(0));
    ASSERT_TRUE(q.ReadProperties(bag).ok());
    ASSERT_TRUE(q.Show().ok());
    EXPECT_EQ(*q.Rows(), 1);
    EXPECT_EQ(q.Label1()[0].Caption(), "RadioButton");
}

// The bag carries the caption list, not the texts on the labels. The source control never split
// "Left;Right;", yet the copy shows both captions because reading splits the list anew.
TEST(WriteProperties, RoundTripRestoresTheCaptionsFromTheList) {
    Shown s;
    ASSERT_TRUE(s.q.SetCols(2).ok());
    ASSERT_TRUE(s.q.SetCaption("Pick").ok());
    ASSERT_TRUE(s.q.SetClearValue(1).ok());
    ASSERT_TRUE(s.q.SetCaptionNames("Left;Right;").ok()); // never applied with CaptionsEdit
    host::memory::Bag bag;
    ASSERT_TRUE(s.q.WriteProperties(bag).ok());
    // Defaults are left out (the never-set distances are empty, which equals 0); ClearValue is
    // written as a Boolean.
    EXPECT_EQ(bag.find("Rows"), nullptr);
    // The font still equals the ambient one, which is its default.
    EXPECT_EQ(bag.find("Font"), nullptr);
    EXPECT_EQ(*bag.find("ClearValue"), Variant::boolean(true));
    std::vector<std::string> keys;
    for (const auto& [k, v] : bag.entries())
        keys.push_back(k);
    // The comparison fixes the order of the entries as well as which keys are present.
    EXPECT_EQ(keys, (std::vector<std::string>{"CaptionNames", "Cols", "Caption", "ClearValue"}));

    // A second control on its own site, so the settings can reach it through the bag alone.
    RecordingSite site;
    Quorvel copy(site);
    ASSERT_TRUE(copy.ReadProperties(bag).ok());
    // Reading fills the captions, but the labels are checked after Show has laid out the two
    // items.
    ASSERT_TRUE(copy.Show().ok());
    EXPECT_EQ(copy.Label1()[0].Caption(), "Left");
    EXPECT_EQ(copy.Label1()[1].Caption(), "Right");
    EXPECT_EQ(*copy.Caption(), "Pick");
    EXPECT_EQ(*copy.ClearValue(), host::kTrue);
}

} // namespace
