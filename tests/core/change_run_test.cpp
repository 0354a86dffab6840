// A layout's loop over every item told to the observer at once: against a twin control whose
// observer hears child by child, the same changes are counted, every child's extent before and
// after lies in what the run reports, and the pointer router's index follows.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "harness/harness.h"
#include "host/pointer.h"
#include "support.h"

namespace {
using namespace quorvel;
using host::RectF;

// Hears child by child; keeps each changed child's extent before its first change and after
// its last (what was shown and what is to be shown).
struct EachChild : host::SceneObserver {
    std::map<const host::Child*, std::pair<RectF, RectF>> touched;
    long changes = 0;
    void childChanged(const host::Child& child, const RectF& before, const RectF& after) override {
        ++changes;
        auto [at, added] = touched.try_emplace(&child, before, after);
        if (!added) at->second.second = after;
    }
};

// Takes the item loop as a run, the rest child by child, as a backend does: what it would
// repaint is every extent told, the kept items' and the range's before and now.
struct Gathering : host::SceneObserver {
    explicit Gathering(Quorvel& q) : router(q.userControl(), q.pointerScene()) {}
    host::PointerRouter router;
    host::ChangeRun run{4};
    std::vector<RectF> covered;
    long changes = 0;
    int runs = 0;
    bool runMoved = false;
    host::ChangeRun* changeRun() override { return &run; }
    void childChanged(const host::Child& child, const RectF& before, const RectF& after) override {
        router.childChanged(child, before, after);
        ++changes;
        covered.push_back(before);
        covered.push_back(after);
    }
    void childrenChanged(const host::ChangeRun& r) override {
        ++runs;
        changes += r.count();
        runMoved = runMoved || r.moved();
        // Where the items were, asked before the router hears of the run; where they are, after.
        std::vector<std::pair<int, int>> ranges;
        for (int i : r.kept())
            ranges.emplace_back(i, i);
        if (r.restFirst() >= 0) {
            EXPECT_LE(r.restFirst(), r.restLast());
            ranges.emplace_back(r.restFirst(), r.restLast());
        }
        for (const auto& [first, last] : ranges)
            covered.push_back(router.itemsBefore(r, first, last));
        router.childrenChanged(r);
        for (const auto& [first, last] : ranges)
            covered.push_back(router.itemsNow(first, last));
    }
};

bool inside(const RectF& r, const std::vector<RectF>& areas) {
    for (const RectF& a : areas)
        if (r.left >= a.left && r.top >= a.top && r.left + r.width <= a.left + a.width &&
            r.top + r.height <= a.top + a.height)
            return true;
    return false;
}

struct Twins {
    quorvel::testing::RecordingSite siteA, siteB;
    Quorvel a{siteA}, b{siteB};
    EachChild each;
    Gathering gathering{b};
    Twins(int16_t rows, int16_t cols) {
        for (Quorvel* q : {&a, &b}) {
            EXPECT_TRUE(q->userControl().SetSize(30000, 12000).ok());
            EXPECT_TRUE(q->SetCols(cols).ok());
            EXPECT_TRUE(q->SetRows(rows).ok());
            EXPECT_TRUE(q->Show().ok());
        }
        a.userControl().scene().observer = &each;
        b.userControl().scene().observer = &gathering;
    }
    ~Twins() {
        a.userControl().scene().observer = nullptr;
        b.userControl().scene().observer = nullptr;
    }
};

struct Step {
    const char* name;
    std::function<host::Status(Quorvel&)> op;
};

const std::vector<Step>& steps() {
    static const std::vector<Step> all{
        {"X_Distance", [](Quorvel& q) { return q.SetX_Distance(45); }},
        {"Y_Distance", [](Quorvel& q) { return q.SetY_Distance(30); }},
        {"ColWidth", [](Quorvel& q) { return q.SetColWidth(900); }},
        {"captions", [](Quorvel& q) { return q.SetCaptionNames("a;b;c;d;e;f;g;h;i;j;"); }},
        {"CaptionsEdit", [](Quorvel& q) { return q.CaptionsEdit(); }},
        {"disabled", [](Quorvel& q) { return q.Setenabled(host::kFalse); }},
        {"enabled", [](Quorvel& q) { return q.Setenabled(host::kTrue); }},
        {"a row more", [](Quorvel& q) { return q.SetRows(static_cast<int16_t>(*q.Rows() + 1)); }},
        {"two rows fewer",
         [](Quorvel& q) { return q.SetRows(static_cast<int16_t>(*q.Rows() - 2)); }},
        {"Value", [](Quorvel& q) { return q.SetValue(3); }},
        {"font",
         [](Quorvel& q) {
             return q.SetFont({"Serif", 14, true, false, false, false});
         }},
        {"no border", [](Quorvel& q) { return q.SetBorderStyle(0); }},
        {"X_Distance back", [](Quorvel& q) { return q.SetX_Distance(0); }},
    };
    return all;
}

class ChangeRunGrid : public ::testing::TestWithParam<std::pair<int16_t, int16_t>> {};

TEST_P(ChangeRunGrid, CoversWhatEachChildReports) {
    const auto [rows, cols] = GetParam();
    Twins t(rows, cols);
    // Fresh: a paint or hit between the steps made the index, which then holds where the items
    // were. Stale: every item moved again unseen just before each step.
    for (const bool fresh : {true, false}) {
        int16_t gap = 0;
        for (const Step& s : steps()) {
            SCOPED_TRACE(std::string(s.name) + (fresh ? ", index fresh" : ", index stale"));
            if (!fresh) {
                gap = static_cast<int16_t>(gap == 0 ? 15 : 0);
                ASSERT_TRUE(t.a.SetY_Distance(gap).ok());
                ASSERT_TRUE(t.b.SetY_Distance(gap).ok());
            }
            t.each.touched.clear();
            t.each.changes = t.gathering.changes = 0;
            t.gathering.covered.clear();
            ASSERT_EQ(s.op(t.a).code(), s.op(t.b).code());
            EXPECT_EQ(fuzz::stateDigest(t.a), fuzz::stateDigest(t.b));
            EXPECT_EQ(t.gathering.changes, t.each.changes);
            for (const auto& [child, extents] : t.each.touched) {
                for (const RectF& r : {extents.first, extents.second}) {
                    if (r.width <= 0 || r.height <= 0) continue;
                    EXPECT_TRUE(inside(r, t.gathering.covered))
                        << r.left << "," << r.top << " " << r.width << "x" << r.height;
                }
            }
            if (!fresh) continue;
            // The router's index follows: every item's caption is hit where it now is.
            for (int i = 0; i < t.b.Label1().Count(); ++i) {
                const host::Label& label = t.b.Label1()[i];
                if (!label.Visible() || label.Width() <= 0 || label.Height() <= 0) continue;
                const RectF r = label.bounds();
                const host::Hit hit =
                    t.gathering.router.hitTest({r.left + r.width / 2, r.top + r.height / 2});
                ASSERT_EQ(hit.kind, host::Hit::Item) << "item " << i;
                ASSERT_EQ(hit.index, i);
            }
        }
    }
    EXPECT_GT(t.gathering.runs, 0);
}

INSTANTIATE_TEST_SUITE_P(Grids, ChangeRunGrid,
                         ::testing::Values(std::pair<int16_t, int16_t>{1, 1},
                                           std::pair<int16_t, int16_t>{2, 2},
                                           std::pair<int16_t, int16_t>{6, 7}));

// An item kept one by one whose look alone changed leaves the index as it is (a repaint
// then needs no new index); one whose size changed makes it stale.
TEST(ChangeRun, TellsWhetherAnItemMoved) {
    struct Case {
        const char* name;
        std::function<host::Status(Quorvel&)> op;
        bool moved;
    };
    const Case cases[] = {
        {"disabled", [](Quorvel& q) { return q.Setenabled(host::kFalse); }, false},
        {"font",
         [](Quorvel& q) {
             return q.SetFont({"Serif", 14, true, false, false, false});
         },
         false},
        {"ColWidth", [](Quorvel& q) { return q.SetColWidth(3000); }, true},
        {"RowHeight", [](Quorvel& q) { return q.SetRowHeight(400); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quorvel::testing::Shown s;
        ASSERT_TRUE(s.q.SetCols(2).ok());
        Gathering g(s.q);
        s.q.userControl().scene().observer = &g;
        ASSERT_TRUE(c.op(s.q).ok());
        s.q.userControl().scene().observer = nullptr;
        ASSERT_EQ(g.runs, 1);
        EXPECT_EQ(g.runMoved, c.moved);
        EXPECT_FALSE(g.run.kept().empty());
        EXPECT_EQ(g.run.restFirst(), -1);
    }
}

} // namespace
