// How values are printed in a transcript.
#include <gtest/gtest.h>

#include "automation/format.h"
#include "automation/lexer.h"

namespace quorvel::automation {
namespace {

using host::MemberType;
using host::Variant;

// The expected text is only a view, so each row must name storage that outlives the test run; the
// string literals used below do.
struct FormatCase {
    Variant value;
    std::string_view printed;
};

// Found by GoogleTest through the argument's namespace, so it must stay in the same namespace as
// FormatCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.printed;
}

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, PrintsValue) {
    EXPECT_EQ(formatValue(GetParam().value), GetParam().printed);
}

// A Single has to be printed at its own precision: 0.1f widened to Double first would come out as
// 0.10000000149011612, not 0.1.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatTest,
    ::testing::Values(
        FormatCase{Variant(), "Empty"}, FormatCase{Variant::integer(-5), "-5"},
        FormatCase{Variant::long32(70000), "70000"},
        FormatCase{Variant::long32(INT32_MIN), "-2147483648"},
        // Shortest round-trip forms: no trailing zeros, no float noise.
        FormatCase{Variant::single(8.25f), "8.25"}, FormatCase{Variant::single(1160.0f), "1160"},
        FormatCase{Variant::single(0.1f), "0.1"}, FormatCase{Variant::single(45.5f), "45.5"},
        FormatCase{Variant::dbl(0.1), "0.1"}, FormatCase{Variant::dbl(1160.0), "1160"},
        FormatCase{Variant::dbl(-0.5), "-0.5"}, FormatCase{Variant::dbl(1e20), "1E+20"},
        // Booleans: True, False, else their 16 bits.
        FormatCase{Variant::boolean(true), "True"}, FormatCase{Variant::boolean(false), "False"},
        FormatCase{Variant::booleanBits(1), "1"}, FormatCase{Variant::booleanBits(-2), "-2"},
        FormatCase{Variant::string("a\"b\\c\nd\te"), R"("a\"b\\c\nd\te")"},
        FormatCase{Variant::string(""), R"("")"},
        FormatCase{Variant::font(host::Font{"Arial", 10, true, false, true, false}),
                   R"(Font("Arial", 10, True, False, True, False))"},
        FormatCase{Variant::font(host::Font{}),
                   R"(Font("MS Sans Serif", 8.25, False, False, False, False))"}));

TEST(FormatMember, ColourMembersPrintAsEightHexDigits) {
    // The cast keeps the bit pattern, so the stored Long is -2147483630; the digits come from its
    // unsigned bits, not from a signed number.
    EXPECT_EQ(formatMember(Variant::long32(static_cast<int32_t>(0x80000012u)), MemberType::Color),
              "0x80000012");
    EXPECT_EQ(formatMember(Variant::long32(255), MemberType::Color), "0x000000FF");
    // The member's type picks the form, not the value's: the same Long 255 is 0x000000FF here and
    // plain 255 for an Integer member.
    EXPECT_EQ(formatMember(Variant::long32(0x00ABCDEF), MemberType::Color), "0x00ABCDEF");
    // Other members print by type.
    EXPECT_EQ(formatMember(Variant::long32(255), MemberType::Integer), "255");
    // True is all 16 bits set, that is -1; a boolean holding 1 or -2 prints as that number.
    EXPECT_EQ(formatMember(Variant::booleanBits(-1), MemberType::Boolean), "True");
}

// Text does not carry the numeric type: a Single and a Double of 1160 both print as 1160. A new
// row therefore needs a value whose text alone leads back to an equal Variant.
TEST(FormatValue, PrintedLiteralsParseBackToTheSameValue) {
    const Variant values[] = {
        Variant(),
        Variant::integer(-32768),
        Variant::long32(123456),
        Variant::dbl(2.5),
        Variant::dbl(1e20),
        Variant::dbl(-1.25e-7),
        Variant::string("tab\there \"q\" \\ end\n"),
        Variant::boolean(true),
        Variant::boolean(false),
        Variant::font(host::Font{"Odd \"name\", x", 9.75, false, true, false, true}),
    };
    for (const Variant& v : values) {
        // The row number is the distance from the first element, which works only while v is a
        // reference into the array and not a copy.
        SCOPED_TRACE("row " + std::to_string(&v - &*std::begin(values)));
        // A failed check ends this row only.
        [&] {
            const std::string text = formatValue(v);
            auto back = parseValue(text);
            // Must be an ASSERT: it leaves the lambda before the next line dereferences a result
            // that holds no value.
            ASSERT_TRUE(back.ok()) << text << ": " << back.error().reason;
            EXPECT_EQ(*back, v) << text;
        }();
    }
}

} // namespace
} // namespace quorvel::automation
