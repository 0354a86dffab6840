// The layout's shortcuts (an unchanged layout skipped, the item loop without per-set checks and
// over only the items whose look changed since the last loop) against the plain layout: two
// controls take the same random operations, one with the shortcuts off, and must agree after every
// step on results, reports, events, repaint notifications and the whole scene.
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "host/bag.h"
#include "support.h"

namespace {
using namespace quorvel;
using fuzz::stateDigest;
using quorvel::testing::RecordingSite;

struct Subject {
    RecordingSite site;
    fuzz::DigestObserver observer;
    seams::PlainSets plain;
    Quorvel q{site};
    explicit Subject(bool shortcuts, bool observed) {
        if (!shortcuts) q.userControl().scene().check = &plain;
        if (observed) q.userControl().scene().observer = &observer;
    }
};

// The fuzz harness's operations from one seed, on a control with the shortcuts and on one
// without: results, change reports with their arguments, events, repaint notifications and the
// whole scene agree after every step. Mostly settings and layouts; an armed fault plan turns
// the shortcuts off until it is spent, so only every other seed arms one.
void runRandomSequence(uint32_t seed, bool observed, int steps) {
    fuzz::Options options;
    options.faults = seed % 2 == 0;
    options.layoutShare = 192;
    options.observe = observed;
    fuzz::Options plain = options;
    plain.shortcuts = false;
    fuzz::Harness fast(options), reference(plain);
    fuzz::RandomSource a(seed), b(seed);
    for (int step = 0; step < steps; ++step) {
        const std::string brokenFast = fast.step(a);
        const std::string brokenPlain = reference.step(b);
        SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step) + ": " +
                     fast.recent().back());
        ASSERT_EQ(brokenFast, "");
        ASSERT_EQ(brokenPlain, "");
        ASSERT_EQ(fast.recent().back(), reference.recent().back());
        ASSERT_EQ(fast.site().trace, reference.site().trace);
        ASSERT_EQ(fast.observer().trace, reference.observer().trace);
        ASSERT_EQ(stateDigest(fast.control()), stateDigest(reference.control()));
    }
}

// One seed a case: without an observer (the quiet item loop), and with one.
class RandomOperations : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomOperations, MatchThePlainLayout) {
    runRandomSequence(GetParam(), false, 400);
}
INSTANTIATE_TEST_SUITE_P(LayoutShortcuts, RandomOperations, ::testing::Range(1u, 13u));

class ObservedRandomOperations : public ::testing::TestWithParam<uint32_t> {};

TEST_P(ObservedRandomOperations, MatchThePlainLayout) {
    runRandomSequence(GetParam(), true, 400);
}
INSTANTIATE_TEST_SUITE_P(LayoutShortcuts, ObservedRandomOperations, ::testing::Range(101u, 107u));

// Cases where a layout with inputs unchanged since the last one still has work to do.
TEST(LayoutShortcuts, RunWhereTheLastLayoutLeftWork) {
    struct Case {
        const char* name;
        std::function<void(Quorvel&)> setup; // ends with a layout
        std::function<Status(Quorvel&)> again;
        int code; // of `again`, with or without the shortcuts
    } cases[] = {
        // Sized to the grid without a border, the frame is first fitted to the control by the
        // resize that the new control size raises, and only the next layout sizes it to the
        // grid: the first layout's result is not yet settled.
        {"borderless auto-align",
         [](Quorvel& q) {
             (void)q.SetBorderStyle(0);
             (void)q.SetAutoAlign(1);
         },
         [](Quorvel& q) { return q.SetClearValueKey(113); }, 0},
        // Text settings convert with the separator in force when the layout runs.
        {"decimal separator",
         [](Quorvel& q) {
             host::memory::Bag bag;
             bag.set("Cols", Variant::string("2,5"));
             host::ScopedDecimalSeparator comma(',');
             (void)q.ReadProperties(bag);
             (void)q.Show(); // two columns
             (void)q.Show(); // nothing left to do: settled
         },
         [](Quorvel& q) {
             host::ScopedDecimalSeparator point('.');
             return q.SetClearValueKey(113);
         },
         13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            Subject reference(false, false);
            Subject fast(true, false);
            for (Subject* s : {&reference, &fast}) {
                ASSERT_TRUE(s->q.userControl().SetSize(kDesignWidth, kDesignHeight).ok());
                ASSERT_TRUE(s->q.Show().ok());
                c.setup(s->q);
            }
            ASSERT_EQ(stateDigest(reference.q), stateDigest(fast.q)) << c.name;
            const Status a = c.again(reference.q);
            const Status b = c.again(fast.q);
            EXPECT_EQ(a.code(), c.code) << c.name;
            EXPECT_EQ(b.code(), c.code) << c.name;
            EXPECT_EQ(stateDigest(reference.q), stateDigest(fast.q)) << c.name;
        }();
    }
}

// A selection and the focus mark moved by setters, clicks and keys on a grid larger than the random
// sequences use: the loop then places only the items whose look changed, and only the captions that
// may carry the mark are visited, which must leave the same scene and send the same notifications
// as visiting every item.
TEST(LayoutShortcuts, MatchThePlainLayoutWhenOnlyTheSelectionMoves) {
    using Step = std::function<Status(Quorvel&)>;
    auto value = [](int16_t v) -> Step { return [v](Quorvel& q) { return q.SetValue(v); }; };
    auto click = [](int16_t i) -> Step { return [i](Quorvel& q) { return q.ItemClick(i); }; };
    auto key = [](int16_t k) -> Step {
        return [k](Quorvel& q) {
            int16_t code = k, shift = 0;
            return q.KeyDown(code, shift);
        };
    };
    std::vector<Step> steps = {
        value(5), value(5), click(899), value(900), [](Quorvel& q) { return q.Click(); }, key(13),
        value(0), value(1), key(39), key(13), value(450), click(0), click(1), value(2),
        // A title change between selections: only the frame changed.
        [](Quorvel& q) { return q.SetCaption("T"); }, value(700),
        // The enabled state reaches every item; the next selection starts from that loop.
        [](Quorvel& q) { return q.Setenabled(0); }, value(3),
        [](Quorvel& q) { return q.Setenabled(-1); }, value(4)};
    // Items that are disabled or hidden keep their own look through the selection's moves.
    steps.push_back([](Quorvel& q) { return q.SetItemEnabled(700, 0); });
    steps.push_back([](Quorvel& q) { return q.SetItemVisible(2, 0); });
    for (int16_t v : {701, 3, 701, 1, 3})
        steps.push_back(value(v));
    steps.push_back([](Quorvel& q) { return q.SetItemVisible(2, -1); });
    steps.push_back(value(5));
    // The focus mark: on, moved by keys, taken off everywhere, moved by a click.
    steps.push_back([](Quorvel& q) { return q.GotFocus(); });
    for (int16_t k : {39, 40, 40, 35, 36, 37})
        steps.push_back(key(k));
    steps.push_back([](Quorvel& q) { return q.LostFocus(); });
    steps.push_back(click(42));
    // More clicks between two layouts than the list of changed items keeps.
    for (int16_t i = 100; i < 130; ++i)
        steps.push_back(click(i));
    steps.push_back(value(131));
    steps.push_back(value(132));
    // Captions applied by CaptionsEdit, every one and then too few (it stops part way): the
    // selections and the title after them start from the captions applied.
    auto captions = [](int records, char tag) -> Step {
        return [records, tag](Quorvel& q) {
            std::string list;
            for (int i = 1; i <= records; ++i)
                list += tag + std::to_string(i) + ";";
            QV_TRY(host::putByName(q, "CaptionNames", Variant::string(list)));
            return q.CaptionsEdit();
        };
    };
    steps.push_back(captions(900, 'n'));
    steps.push_back(value(133));
    steps.push_back(click(134));
    steps.push_back([](Quorvel& q) { return q.SetCaption("U"); });
    steps.push_back(captions(50, 'm'));
    steps.push_back(value(135));
    steps.push_back(captions(900, 'p'));
    steps.push_back(value(132));

    Subject reference(false, true);
    Subject fast(true, true);
    for (Subject* s : {&reference, &fast}) {
        ASSERT_TRUE(s->q.userControl().SetSize(kDesignWidth, kDesignHeight).ok());
        ASSERT_TRUE(s->q.SetCols(30).ok());
        ASSERT_TRUE(s->q.SetRows(30).ok());
        ASSERT_TRUE(s->q.Show().ok());
    }
    for (size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        EXPECT_EQ(steps[k](reference.q).code(), steps[k](fast.q).code());
        EXPECT_EQ(reference.site.take(), fast.site.take());
        EXPECT_EQ(reference.observer.trace, fast.observer.trace);
        ASSERT_EQ(stateDigest(reference.q), stateDigest(fast.q));
    }
    // The last setter selected item 132: its glyph shows the selection, item 131's does not.
    EXPECT_TRUE(fast.q.Image2()[131].Visible());
    EXPECT_FALSE(fast.q.Image2()[130].Visible());
    EXPECT_TRUE(fast.q.Image1()[130].Visible());
    EXPECT_EQ(fast.q.Label1()[899].Caption(), "p900");
}

// The property page's write-back after a caption edit: one put per caption, each followed by a
// layout, then CaptionsEdit. Same reports, same captions, same scene.
TEST(LayoutShortcuts, MatchThePlainLayoutThroughACaptionWriteBack) {
    Subject reference(false, false);
    Subject fast(true, false);
    for (Subject* s : {&reference, &fast}) {
        ASSERT_TRUE(s->q.userControl().SetSize(kDesignWidth, kDesignHeight).ok());
        ASSERT_TRUE(s->q.Show().ok());
        ASSERT_TRUE(s->q.SetCols(12).ok());
        ASSERT_TRUE(s->q.SetRows(12).ok());
        ASSERT_TRUE(s->q.SetValue(7).ok());
        ASSERT_TRUE(host::putByName(s->q, "CaptionNames", Variant::string("")).ok());
        for (int i = 1; i <= 144; ++i) {
            Result<Variant> current = host::getByName(s->q, "CaptionNames");
            ASSERT_TRUE(current.ok());
            const std::string next = current->rawString() + "k" + std::to_string(i) + ";";
            ASSERT_TRUE(host::putByName(s->q, "CaptionNames", Variant::string(next)).ok());
        }
        ASSERT_TRUE(host::callByName(s->q, "CaptionsEdit").ok());
    }
    EXPECT_EQ(fast.site.log.size(), 3u + 1 + 144);
    EXPECT_EQ(reference.site.log, fast.site.log);
    EXPECT_EQ(stateDigest(reference.q), stateDigest(fast.q));
    EXPECT_EQ(fast.q.Label1()[143].Caption(), "k144");
}

} // namespace
