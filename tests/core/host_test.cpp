/*
 * Checks variant conversions, number parsing, checked 16-bit arithmetic, the in-memory property
 * bag and control arrays through their public calls. The conversion and parsing tests run tables
 * of inputs, each row with an error code and the value expected when that code is 0. Text reaches
 * integers through the decimal separator in force, so one test overrides it for its own duration.
 * The bag and control array tests are sequences instead: each step relies on what the earlier ones
 * stored, loaded or unloaded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/arith.h"
#include "host/bag.h"
#include "host/scene.h"
#include "host/variant.h"

namespace {
using namespace quorvel::host;

struct ToIntegerCase {
    Variant in;
    int code; // 0: ok
    int16_t out;
};

// Rounding comes before the range check, and a half goes to the even neighbour: 32767.5 becomes
// 32768 and fails with 6, while -32768.5 becomes -32768 and still fits. Text that is no number
// gives 13, but "1e5" is a number out of range and gives 6.
TEST(VariantConversion, ToIntegerRoundsHalvesToEvenAndChecksRange) {
    const ToIntegerCase cases[] = {
        {Variant(), 0, 0},
        {Variant::dbl(2.5), 0, 2},
        {Variant::dbl(3.5), 0, 4},
        {Variant::dbl(-2.5), 0, -2},
        {Variant::dbl(2.6), 0, 3},
        {Variant::single(-0.5f), 0, 0},
        {Variant::dbl(32767.4), 0, 32767},
        {Variant::dbl(32767.5), 6, 0},
        {Variant::dbl(-32768.5), 0, -32768},
        {Variant::dbl(-32769), 6, 0},
        {Variant::long32(40000), 6, 0},
        {Variant::long32(-32768), 0, -32768},
        {Variant::dbl(std::numeric_limits<double>::quiet_NaN()), 6, 0},
        {Variant::string("3"), 0, 3},
        {Variant::string("  -2.5e1 "), 0, -25},
        {Variant::string("abc"), 13, 0},
        {Variant::string(""), 13, 0},
        {Variant::string("1e5"), 6, 0},
        {Variant::string("True"), 0, -1},
        {Variant::booleanBits(1), 0, 1},
        {Variant::font(Font{}), 13, 0},
    };
    for (const auto& c : cases) {
        auto r = c.in.toInteger();
        EXPECT_EQ(r.status().code(), c.code) << "input type " << typeName(c.in.type());
        // Rows with an error hold 0 in out as a filler, so the value is compared only where the
        // conversion succeeds.
        if (c.code == 0) {
            EXPECT_EQ(*r, c.out) << typeName(c.in.type());
        }
    }
}

// toBoolean turns nonzero bits such as 4 into kTrue, whereas toInteger in the table above hands
// back the raw bits 1 unchanged.
TEST(VariantConversion, BooleanStringAndFont) {
    EXPECT_EQ(*Variant::integer(1).toBoolean(), kTrue);
    EXPECT_EQ(*Variant::dbl(0.0).toBoolean(), kFalse);
    EXPECT_EQ(*Variant().toBoolean(), kFalse);
    EXPECT_EQ(*Variant::booleanBits(4).toBoolean(), kTrue);
    EXPECT_EQ(Variant::string("maybe").toBoolean().status(), Err::TypeMismatch);

    EXPECT_EQ(*Variant::integer(-7).toString(), "-7");
    EXPECT_EQ(*Variant::dbl(2.5).toString(), "2.5");
    EXPECT_EQ(*Variant::booleanBits(kTrue).toString(), "True");
    EXPECT_EQ(*Variant().toString(), "");

    EXPECT_EQ(Variant::string("Arial").toFont().status(), Err::TypeMismatch);
    EXPECT_EQ(Variant::font(Font{"Arial", 9}).toFont()->name, "Arial");
}

// Blanks may surround a number but not split it, and the other locale's separator is refused
// rather than ending the number early. Too large for a double is an error (1e400), too small is
// simply 0 (1e-400).
TEST(ParseNumber, AcceptsTheNumberFormsInTheLocalesSeparator) {
    struct Case {
        const char* text;
        char sep;
        int code;
        double value;
    } cases[] = {
        {"42", '.', 0, 42},    {" \t-3.25 ", '.', 0, -3.25},
        {"+.5", '.', 0, 0.5},  {"5.", '.', 0, 5},
        {"1E3", '.', 0, 1000}, {"2,5", ',', 0, 2.5},
        {"2.5", ',', 13, 0},   {"2,5", '.', 13, 0},
        {"", '.', 13, 0},      {"  ", '.', 13, 0},
        {"-", '.', 13, 0},     {"1e", '.', 13, 0},
        {"0x10", '.', 13, 0},  {"inf", '.', 13, 0},
        {"1 2", '.', 13, 0},   {"1e400", '.', 6, 0},
        {"1e-400", '.', 0, 0},
    };
    for (const auto& c : cases) {
        auto r = parseNumber(c.text, c.sep);
        EXPECT_EQ(r.status().code(), c.code) << '"' << c.text << '"';
        if (c.code == 0) {
            EXPECT_DOUBLE_EQ(*r, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(ParseNumber, FollowsTheDecimalSeparatorOverride) {
    ScopedDecimalSeparator comma(',');
    // Read as 3.5, which lies halfway and goes to the even 4.
    EXPECT_EQ(*Variant::string("3,5").toInteger(), 4);
    EXPECT_EQ(Variant::string("3.5").toInteger().status(), Err::TypeMismatch);
}

TEST(CheckedArithmetic, OverflowsInsteadOfWrapping) {
    EXPECT_EQ(*add16(32766, 1), 32767);
    EXPECT_EQ(add16(32767, 1).status(), Err::Overflow);
    EXPECT_EQ(sub16(-32768, 1).status(), Err::Overflow);
    // The product is exactly the lowest 16-bit value, so it must pass; 200 x 200 = 40000 must not.
    EXPECT_EQ(*mul16(-128, 256), -32768);
    EXPECT_EQ(mul16(200, 200).status(), Err::Overflow);
}

TEST(MemoryBag, LeavesOutDefaultsAndMatchesKeysWithoutCase) {
    memory::Bag bag;
    ASSERT_TRUE(bag.WriteProperty("Cols", Variant::integer(1), Variant::integer(1)).ok());
    // An empty value counts as equal to a False default, so nothing is stored.
    ASSERT_TRUE(bag.WriteProperty("AutoAlign", Variant(), Variant::boolean(false)).ok());
    ASSERT_TRUE(bag.WriteProperty("Rows", Variant::integer(3), Variant::integer(1)).ok());
    // The text "1" is not equal to the number 1, so this one is stored and is the second entry.
    ASSERT_TRUE(bag.WriteProperty("Caption", Variant::string("1"), Variant::integer(1)).ok());
    ASSERT_EQ(bag.entries().size(), 2u);
    EXPECT_EQ(bag.entries()[0].first, "Rows");
    EXPECT_EQ(*bag.ReadProperty("ROWS", Variant())->toInteger(), 3);
    // Cols was left out above, so the caller's default 7 comes back, not the 1 that was written.
    EXPECT_EQ(bag.ReadProperty("Cols", Variant::integer(7))->rawInteger(), 7);
}

TEST(ControlArray, LoadsHiddenCopiesAndUnloadsAnyMember) {
    Scene scene;
    ControlArray<Label> labels(Label(&scene, nullptr));
    ASSERT_TRUE(labels[0].SetCaption("first").ok());
    ASSERT_TRUE(labels.load(1).ok());
    ASSERT_TRUE(labels.load(2).ok());
    EXPECT_EQ(labels[2].Caption(), "first");
    EXPECT_FALSE(labels[2].Visible());
    EXPECT_EQ(labels.load(2), Err::InvalidCall);
    ASSERT_TRUE(labels.unload(1).ok());
    // Unloading leaves a gap: members 0 and 2 remain, so Count is no upper bound for the indexes.
    EXPECT_EQ(labels.Count(), 2);
    EXPECT_EQ(labels.member(1).status(), Err::Subscript);
    EXPECT_TRUE(labels.member(2).ok());
    EXPECT_EQ(labels.unload(0), Err::InvalidCall);
    EXPECT_EQ(labels[0].SetWidth(-1), Err::InvalidPropertyValue);
    EXPECT_EQ(labels[0].SetBorderStyle(2), Err::InvalidPropertyValue);
}

} // namespace
