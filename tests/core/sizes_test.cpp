// A size that is no number (NaN) or no finite number is refused with 380 wherever one enters,
// as a negative one is, and leaves everything as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "host/dispatch.h"
#include "host/form_controls.h"
#include "support.h"

namespace {
using namespace quorvel;
using quorvel::testing::Shown;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// One way for a size to enter the control. The setter takes the control as a parameter because the
// loop below builds a new one for each case.
struct SizeCase {
    const char* label;
    std::function<Status(Quorvel&)> set;
};

TEST(NonFiniteSizes, AreRefusedWith380AndChangeNothing) {
    // Apart from its size this is the font RecordingSite sets as ambient, so the size alone can
    // cause the refusal.
    auto font = [](double size) {
        host::Font f{"Arial", 10, false, false, false, false};
        f.size = size;
        return Variant::font(f);
    };
    // Each SetSize case pairs one bad side with a finite one, so width and height must each be
    // checked on their own.
    const SizeCase cases[] = {
        {"width NaN", [](Quorvel& q) { return q.userControl().SetSize(kNaN, 645); }},
        {"width +inf", [](Quorvel& q) { return q.userControl().SetSize(kInf, 645); }},
        {"height -inf", [](Quorvel& q) { return q.userControl().SetSize(2100, -kInf); }},
        {"SetWidth NaN", [](Quorvel& q) { return q.userControl().SetWidth(kNaN); }},
        {"SetHeight +inf", [](Quorvel& q) { return q.userControl().SetHeight(kInf); }},
        {"font size NaN",
         [&](Quorvel& q) { return host::putByName(q, "Font", font(std::nan(""))); }},
        {"font size -inf",
         [&](Quorvel& q) {
             return host::putByName(q, "Font", font(-std::numeric_limits<double>::infinity()));
         }},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Shown ends by clearing the log, so whatever take() returns below was reported by the
        // refused setter.
        Shown s;
        const float w = s.q.userControl().Width(), h = s.q.userControl().Height();
        const host::RectF frame = quorvel::testing::rectOf(s.q.Frame1()),
                          label = quorvel::testing::rectOf(s.q.Label1()[0]);
        const host::Font before = s.q.FontValue().value();
        EXPECT_EQ(c.set(s.q).code(), 380);
        // A stored NaN would fail here too, since NaN compares unequal to everything, itself
        // included.
        EXPECT_EQ(s.q.userControl().Width(), w);
        EXPECT_EQ(s.q.userControl().Height(), h);
        EXPECT_EQ(quorvel::testing::rectOf(s.q.Frame1()), frame);
        EXPECT_EQ(quorvel::testing::rectOf(s.q.Label1()[0]), label);
        EXPECT_EQ(s.q.FontValue().value(), before);
        EXPECT_EQ(s.site.take(), std::vector<std::string>{});
    }
}

TEST(NonFiniteSizes, AreRefusedForAChildAsForANegativeOne) {
    host::Scene scene;
    host::Label label(&scene, nullptr);
    ASSERT_TRUE(label.SetWidth(100).ok());
    ASSERT_TRUE(label.SetHeight(50).ok());
    // NaN makes every ordering comparison false, so a test for values below zero would let it
    // through, and +inf as well. The -1 shows that a finite negative gets the same code.
    for (float bad : {kNaN, kInf, -kInf, -1.0f}) {
        EXPECT_EQ(label.SetWidth(bad).code(), 380);
        EXPECT_EQ(label.SetHeight(bad).code(), 380);
    }
    EXPECT_EQ(label.Width(), 100);
    EXPECT_EQ(label.Height(), 50);
}

TEST(NonFiniteSizes, AreRefusedForAControlOnAForm) {
    host::ui::Surface surface;
    host::ui::Label label(surface, nullptr, "Label1", {0, 0, 100, 100}, host::Text::literal("x"));
    // The bad value sits in the place as well as in the size, and Move must refuse the whole
    // rectangle rather than apply its good parts.
    const host::ui::Bounds bad[] = {
        {0, 0, kNaN, 10}, {0, 0, 10, kInf}, {kNaN, 0, 10, 10}, {0, -kInf, 10, 10}, {0, 0, -1, 10}};
    for (const host::ui::Bounds& b : bad) {
        EXPECT_EQ(label.Move(b).code(), 380);
        EXPECT_EQ(label.bounds(), (host::ui::Bounds{0, 0, 100, 100}));
    }
    // Zero is the lowest size accepted, so an empty rectangle is a valid move.
    EXPECT_TRUE(label.Move({5, 5, 0, 0}).ok());
}

} // namespace
