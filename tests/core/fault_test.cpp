// Failing child property sets: whichever set fails inside a handler, the handler returns that
// error, and once the fault is gone a Show brings the control back in full working order.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <ostream>
#include <string>

#include "host/bag.h"
#include "support.h"
#include "testing/seams.h"

namespace {
using namespace quorvel;
using quorvel::testing::RecordingSite;

// An error the control never produces itself, so that it can only come from the fault.
constexpr Err kInjected = Err::ObjectRequired;

// A shown 3 x 4 grid, auto-aligned, item 5 selected, with the focus: every handler has work.
struct Grid {
    RecordingSite site;
    seams::FaultPlan plan;
    Quorvel q{site};

    Grid() {
        host::memory::Bag bag;
        bag.set("Rows", Variant::integer(3));
        bag.set("Cols", Variant::integer(4));
        bag.set("ColWidth", Variant::integer(900));
        bag.set("CaptionNames", Variant::string("a;b;c;d;e;f;g;h;i;j;k;l;"));
        bag.set("AutoAlign", Variant::boolean(true));
        bag.set("Value", Variant::integer(6));
        EXPECT_TRUE(q.ReadProperties(bag).ok());
        EXPECT_TRUE(q.Show().ok());
        EXPECT_TRUE(q.GotFocus().ok());
        q.userControl().scene().check = &plan;
        site.take();
    }
};

struct Op {
    const char* name;
    std::function<Status(Quorvel&)> run;
};
void PrintTo(const Op& op, std::ostream* out) {
    *out << op.name;
}

Status key(Quorvel& q, int16_t code) {
    int16_t shift = 0;
    return q.KeyDown(code, shift);
}

const Op kOps[] = {
    {"Show", [](Quorvel& q) { return q.Show(); }},
    {"grow the grid", [](Quorvel& q) { return q.SetRows(4); }},
    {"shrink the grid", [](Quorvel& q) { return q.SetCols(2); }},
    {"Cols clamped from 0", [](Quorvel& q) { return q.SetCols(0); }},
    {"Value clamped from 50", [](Quorvel& q) { return q.SetValue(50); }},
    {"border off, auto-aligned", [](Quorvel& q) { return q.SetBorderStyle(0); }},
    {"Font",
     [](Quorvel& q) {
         return q.SetFont({"Serif", 12, true, false, false, false});
     }},
    {"disable", [](Quorvel& q) { return q.Setenabled(0); }},
    {"CaptionsEdit", [](Quorvel& q) { return q.CaptionsEdit(); }},
    {"click another item", [](Quorvel& q) { return q.ItemClick(2); }},
    {"click the selected item to clear it",
     [](Quorvel& q) {
         if (Status st = q.SetClearValue(host::kTrue); st.failed()) return st;
         return q.ItemClick(5);
     }},
    {"click the surface", [](Quorvel& q) { return q.Click(); }},
    {"Right", [](Quorvel& q) { return key(q, 39); }},
    {"Up", [](Quorvel& q) { return key(q, 38); }},
    {"Home", [](Quorvel& q) { return key(q, 36); }},
    {"Enter on another item",
     [](Quorvel& q) {
         if (Status st = key(q, 39); st.failed()) return st;
         return key(q, 13);
     }},
    {"clear key", [](Quorvel& q) { return key(q, 113); }},
    {"GotFocus", [](Quorvel& q) { return q.GotFocus(); }},
    {"LostFocus", [](Quorvel& q) { return q.LostFocus(); }},
    {"ReadProperties",
     [](Quorvel& q) {
         host::memory::Bag bag;
         bag.set("Rows", Variant::integer(2));
         bag.set("Cols", Variant::integer(2));
         bag.set("CaptionNames", Variant::string("w;x;y;z;"));
         bag.set("Font", Variant::font({"Mono", 10, false, true, false, false}));
         bag.set("Caption", Variant::string("Group"));
         bag.set("ForeColor", Variant::long32(0xFF));
         bag.set("BackColor", Variant::long32(0xFF00));
         bag.set("BorderStyle", Variant::integer(0));
         bag.set("Appearance", Variant::integer(0));
         return q.ReadProperties(bag);
     }},
    {"resize", [](Quorvel& q) { return q.userControl().SetSize(3000, 1200); }},
};

// The child sets an operation makes on a fresh grid, counted by a plan that never fires.
long setsMadeBy(const Op& op) {
    Grid g;
    g.plan.countdown = LONG_MAX;
    EXPECT_TRUE(op.run(g.q).ok()) << op.name;
    return LONG_MAX - g.plan.countdown;
}

std::vector<int> selectedLooks(const Quorvel& q) {
    std::vector<int> out;
    for (int i = 0; i < q.Image2().Count(); ++i)
        if (q.Image2()[i].Visible()) out.push_back(i);
    return out;
}

// What must hold even straight after a failure: four arrays of one size, the current and focus
// items among them, and while enabled at most one item with the selected look.
void expectConsistent(const Quorvel& q, const std::string& where) {
    const int n = q.Image1().Count();
    EXPECT_EQ(q.Image2().Count(), n) << where;
    EXPECT_EQ(q.Image3().Count(), n) << where;
    EXPECT_EQ(q.Label1().Count(), n) << where;
    EXPECT_TRUE(q.CurrentItem() >= 0 && q.CurrentItem() < n) << where << " " << q.CurrentItem();
    EXPECT_TRUE(q.FocusItem() >= 0 && q.FocusItem() < n) << where << " " << q.FocusItem();
    if (q.userControl().Enabled()) {
        EXPECT_LE(selectedLooks(q).size(), 1u) << where;
    }
}

// After the fault: Show succeeds, the grid is whole, the looks follow Value, clicks work.
void expectUsable(Quorvel& q, const std::string& where) {
    ASSERT_TRUE(q.Show().ok()) << where;
    const int16_t rows = *q.Rows(), cols = *q.Cols(), value = *q.Value();
    ASSERT_EQ(q.Image1().Count(), rows * cols) << where;
    expectConsistent(q, where);
    if (!q.userControl().Enabled()) {
        EXPECT_EQ(selectedLooks(q), std::vector<int>{}) << where;
        return;
    }
    EXPECT_EQ(selectedLooks(q), value != 0 ? std::vector<int>{value - 1} : std::vector<int>{})
        << where;
    ASSERT_TRUE(q.ItemClick(0).ok()) << where;
    EXPECT_EQ(*q.Value(), 1) << where;
    EXPECT_EQ(selectedLooks(q), std::vector<int>{0}) << where;
}

// One operation a case: each of its child sets fails in turn.
class FaultInjection : public ::testing::TestWithParam<Op> {};

TEST_P(FaultInjection, EveryFailedChildSetIsReturnedAndShowRecovers) {
    const Op& op = GetParam();
    const long sets = setsMadeBy(op);
    ASSERT_GT(sets, 0) << op.name;
    for (long n = 1; n <= sets; ++n) {
        const std::string where = std::string(op.name) + ", set " + std::to_string(n) + " of " +
                                  std::to_string(sets) + " fails";
        Grid g;
        g.plan.countdown = n;
        g.plan.error = kInjected;
        EXPECT_EQ(op.run(g.q).code(), static_cast<int>(kInjected)) << where;
        EXPECT_EQ(g.plan.countdown, 0) << where;
        expectConsistent(g.q, where);
        // Before any Show: a click elsewhere still leaves a single selected look.
        g.plan.countdown = 0;
        (void)g.q.ItemClick(static_cast<int16_t>(g.q.Label1().Count() - 1));
        expectConsistent(g.q, where + ", then a click");
        expectUsable(g.q, where);
        if (::testing::Test::HasFatalFailure()) return;
    }
}
INSTANTIATE_TEST_SUITE_P(Operations, FaultInjection, ::testing::ValuesIn(kOps),
                         [](const ::testing::TestParamInfo<Op>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != 0; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// An Enter that fails part way (at hiding the cursor item's unselected glyph) has still made that
// item current: the next click leaves one item with the selected look.
TEST(FailedEnterKey, LeavesOneItemWithTheSelectedLook) {
    Grid g;
    ASSERT_TRUE(key(g.q, 39).ok()); // the cursor from item 5 to item 6
    g.plan.countdown = 4;           // Enter: Image2(5), Image1(5), Image2(6), then Image1(6)
    g.plan.error = kInjected;
    EXPECT_EQ(key(g.q, 13).code(), static_cast<int>(kInjected));
    EXPECT_EQ(g.q.CurrentItem(), 6);
    ASSERT_TRUE(g.q.ItemClick(0).ok());
    EXPECT_EQ(selectedLooks(g.q), std::vector<int>{0});
}

} // namespace
