// Thousands of seeded random operations on a grid of 100 x 100 items: puts of any value, clicks,
// keys, focus changes, resizes, property bags, caption edits, failing child sets and container
// handlers that call back in. Every operation is followed by the invariant checks; every few
// hundred the settings are restored and a Show must bring the full grid back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "harness/harness.h"
#include "host/bag.h"

namespace {
using namespace quorvel;
using quorvel::fuzz::Harness;

std::string history(const Harness& h) {
    std::string s;
    for (const std::string& op : h.recent())
        s += "\n  " + op;
    return s;
}

// The grid the run starts from and returns to.
host::memory::Bag fullGrid() {
    host::memory::Bag bag;
    bag.set("Rows", Variant::integer(100));
    bag.set("Cols", Variant::integer(100));
    bag.set("ColWidth", Variant::integer(600));
    bag.set("RowHeight", Variant::integer(250));
    std::string list;
    for (int i = 0; i < 10000; ++i)
        list += std::to_string(i) + ';';
    bag.set("CaptionNames", Variant::string(list));
    return bag;
}

class FullGridStress : public ::testing::TestWithParam<uint32_t> {};

TEST_P(FullGridStress, InvariantsHoldThroughRandomOperations) {
    fuzz::Options options;
    options.keepGrid = true;
    options.faults = true;
    options.reactions = 400;
    options.maxText = 200;
    // Most operations are input and persistence; one in eight rebuilds all 10,000 items.
    options.layoutShare = 32;
    Harness h(options);
    Quorvel& q = h.control();

    const host::memory::Bag grid = fullGrid();
    auto restore = [&](const char* when) {
        q.userControl().scene().check = nullptr;
        host::memory::Bag bag = grid;
        ASSERT_TRUE(q.ReadProperties(bag).ok()) << when;
        ASSERT_TRUE(q.Show().ok()) << when << history(h);
        ASSERT_EQ(q.Image1().Count(), 10000) << when;
        EXPECT_EQ(*q.ItemCaptions(10000), "9999") << when;
        EXPECT_EQ(q.Label1()[9999].Caption(), "9999") << when;
        std::string broken = h.checkInvariants();
        ASSERT_TRUE(broken.empty()) << when << ": " << broken << history(h);
    };
    restore("at the start");

    fuzz::RandomSource src(GetParam());
    constexpr int kSteps = 1500;
    for (int i = 1; i <= kSteps; ++i) {
        std::string broken = h.step(src);
        ASSERT_TRUE(broken.empty()) << "step " << i << ": " << broken << history(h);
        if (i % 250 == 0) restore("after a restore");
        if (::testing::Test::HasFatalFailure()) return;
    }

    // A single slow operation on the full grid is a finding of its own.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(h.slowestStep());
    std::printf("seed %u: %ld steps, slowest %lld ms: %s\n", GetParam(), h.steps(),
                static_cast<long long>(ms.count()), h.slowestOp().c_str());
    EXPECT_LT(ms.count(), 5000) << h.slowestOp();
}

INSTANTIATE_TEST_SUITE_P(Seeds, FullGridStress, ::testing::Values(1u, 2u, 3u, 4u));

} // namespace
