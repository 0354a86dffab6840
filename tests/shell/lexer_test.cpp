// Tokens and value literals of the automation language.
#include <gtest/gtest.h>

#include "automation/format.h"
#include "automation/lexer.h"

namespace quorvel::automation {
namespace {

using host::VarType;

// One row of the table of accepted literals: parsing must succeed, give this type and print back
// as given. The views refer to string literals, which live for the whole program, so the rows can
// be copied freely.
struct LiteralCase {
    std::string_view literal;
    VarType type;
    // Need not equal the input: "007" prints as 7 and "25e-1" as 2.5.
    std::string_view printed; // the value as a transcript prints it
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LiteralCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const LiteralCase& c, std::ostream* os) {
    *os << c.literal;
}

class LiteralTest : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(LiteralTest, ParsesToTypeAndValue) {
    const LiteralCase& c = GetParam();
    auto v = parseValue(c.literal);
    // Must be an ASSERT, because the checks below dereference v. The streamed error is evaluated
    // only when the check fails, that is, when there is an error to read.
    ASSERT_TRUE(v.ok()) << c.literal << ": " << v.error().reason;
    // The printed text alone can't tell the types apart: "8.0" is a Double but prints as 8, just
    // as an Integer would.
    EXPECT_EQ(v->type(), c.type) << c.literal;
    EXPECT_EQ(formatValue(*v), c.printed) << c.literal;
}

// Hexadecimal rows give a Long even when 16 bits would do, and the top bit is the sign: 0x80000012
// is -2147483648 + 18 = -2147483630. The last font row shows that the word's case, blanks and
// number form are free on input and normalised on output.
INSTANTIATE_TEST_SUITE_P(
    Literals, LiteralTest,
    ::testing::Values(
        // Integers by size: 16 bits, then 32 bits, then Double.
        LiteralCase{"0", VarType::Integer, "0"}, LiteralCase{"-0", VarType::Integer, "0"},
        LiteralCase{"32767", VarType::Integer, "32767"},
        LiteralCase{"-32768", VarType::Integer, "-32768"},
        LiteralCase{"32768", VarType::Long, "32768"},
        LiteralCase{"-32769", VarType::Long, "-32769"},
        LiteralCase{"2147483647", VarType::Long, "2147483647"},
        LiteralCase{"-2147483648", VarType::Long, "-2147483648"},
        LiteralCase{"2147483648", VarType::Double, "2147483648"},
        LiteralCase{"-2147483649", VarType::Double, "-2147483649"},
        LiteralCase{"100000000000000000000", VarType::Double, "1E+20"},
        LiteralCase{"007", VarType::Integer, "7"},
        // Decimal and exponent forms are Doubles, also when integral.
        LiteralCase{"2.5", VarType::Double, "2.5"}, LiteralCase{"-0.5", VarType::Double, "-0.5"},
        LiteralCase{"1e3", VarType::Double, "1000"}, LiteralCase{"1E+3", VarType::Double, "1000"},
        LiteralCase{"25e-1", VarType::Double, "2.5"}, LiteralCase{"8.0", VarType::Double, "8"},
        LiteralCase{".5", VarType::Double, "0.5"},
        // Strings and their escapes.
        LiteralCase{R"("")", VarType::String, R"("")"},
        LiteralCase{R"("a b")", VarType::String, R"("a b")"},
        LiteralCase{R"("say \"hi\"")", VarType::String, R"("say \"hi\"")"},
        LiteralCase{R"("C:\\dir\n\tx")", VarType::String, R"("C:\\dir\n\tx")"},
        LiteralCase{R"("1;2;")", VarType::String, R"("1;2;")"},
        // Words.
        LiteralCase{"True", VarType::Boolean, "True"},
        LiteralCase{"false", VarType::Boolean, "False"},
        LiteralCase{"Empty", VarType::Empty, "Empty"},
        // Colours: the 32 bits of a Long.
        LiteralCase{"0xFF", VarType::Long, "255"}, LiteralCase{"0x0", VarType::Long, "0"},
        LiteralCase{"0xffffffff", VarType::Long, "-1"},
        LiteralCase{"0x80000012", VarType::Long, "-2147483630"},
        // Fonts, with or without blanks.
        LiteralCase{R"(Font("Arial", 10, True, False, False, True))", VarType::Font,
                    R"(Font("Arial", 10, True, False, False, True))"},
        LiteralCase{R"(Font("MS Sans Serif",8.25,False,False,True,False))", VarType::Font,
                    R"(Font("MS Sans Serif", 8.25, False, False, True, False))"},
        LiteralCase{R"(font( "a, \"b\"" , 1e1 , true , true , false , false ))", VarType::Font,
                    R"(Font("a, \"b\"", 10, True, True, False, False))"}));

class BadLiteralTest : public ::testing::TestWithParam<std::string_view> {};

TEST_P(BadLiteralTest, IsASyntaxErrorWithAReason) {
    auto v = parseValue(GetParam());
    // formatValue(*v) runs only when the check fails, which means a value was parsed.
    ASSERT_FALSE(v.ok()) << GetParam() << " parsed as " << formatValue(*v);
    // Only the presence of a reason is checked, so messages can be reworded freely.
    EXPECT_FALSE(v.error().reason.empty());
}

// Many rows are one step from a valid literal: nine hex digits, an exponent beyond a double, five
// or seven font arguments. The last row passes its length because it starts with a NUL; without
// the 3 the view would be empty and repeat the first row.
INSTANTIATE_TEST_SUITE_P(Literals, BadLiteralTest,
                         ::testing::Values("", "abc", "Cols", "+1", "--1", "1.2.3", "1e", "1e+",
                                           "-", ".", "1x", "0x", "0x123456789", "0xGG", "0x-1",
                                           "1e999", "-1e999", "\"open", R"("bad \q escape")",
                                           R"("trailing\)", R"("a"b)", "a\"b", "Tru",
                                           R"(Font("A", 10, True, False, False))",
                                           R"(Font("A", 10, True, False, False, False, False))",
                                           R"(Font(A, 10, True, False, False, False))",
                                           R"(Font("A", big, True, False, False, False))",
                                           R"(Font("A", 10, 1, 0, 0, 0))",
                                           R"(Font("A" 10, True, False, False, False))",
                                           R"(Font("A", 10, True, False, False, False)x)", "Font(",
                                           "Font)", "1 2", std::string_view("\0\x01\xff", 3)));

TEST(Tokenize, SplitsAtBlanksKeepingStringsAndParenthesesWhole) {
    // The final carriage return has to act as a blank, or it would end up in the last token.
    const std::string_view line =
        "  put\tCaption \"a b\"  Font(\"x y\", 1, True, False, False, False)\r";
    auto tokens = tokenize(line);
    ASSERT_TRUE(tokens.ok()) << tokens.error().reason;
    // Stops here on a wrong count, since the indexing below would run past the end.
    ASSERT_EQ(tokens->size(), 4u);
    const auto& t = *tokens;
    EXPECT_EQ(t[0].text, "put");
    EXPECT_EQ(t[0].begin, 2u);
    EXPECT_EQ(t[1].text, "Caption");
    EXPECT_EQ(t[2].kind, Token::Kind::String);
    EXPECT_EQ(t[2].text, "a b");
    // The text drops the quotes but the offsets, with end exclusive, include them: 14 to 19 is
    // five characters for the three of a b.
    EXPECT_EQ(line.substr(t[2].begin, t[2].end - t[2].begin), "\"a b\"");
    EXPECT_EQ(t[3].kind, Token::Kind::Word);
    EXPECT_EQ(t[3].text, "Font(\"x y\", 1, True, False, False, False)");
}

TEST(Tokenize, RejectsUnbalancedAndUnterminatedForms) {
    // In order: an open quote, a close without an opening, an opening without a close, a quote
    // inside a word, text right after a closing quote, and a string ending in a backslash.
    for (std::string_view line : {"put Caption \"open", "x )", "Font(\"a\"", "put a\"b\" 1",
                                  "put Caption \"a\"b", "x \"\\"})
        EXPECT_FALSE(tokenize(line).ok()) << line;
}

TEST(Tokenize, BlankAndCommentLines) {
    for (std::string_view line : {"", "   ", "\t\r", "# note", "   # indented note"})
        EXPECT_TRUE(isBlankOrComment(line)) << line;
    // A # starts a comment only as the first character that is not blank.
    for (std::string_view line : {"new", " new # not a comment", "x#"})
        EXPECT_FALSE(isBlankOrComment(line)) << line;
}

TEST(Excerpt, ShowsOnlyPrintableTextAndCutsLongText) {
    // The length 5 carries the view past the NUL. Each unprintable byte becomes one question mark,
    // so the result also has five characters.
    EXPECT_EQ(excerpt(std::string_view("a\0b\x7f\xc3", 5)), "a?b??");
    // The limit of 40 counts the kept text only; the dots come on top, giving 43.
    EXPECT_EQ(excerpt(std::string(50, 'x')), std::string(40, 'x') + "...");
}

} // namespace
} // namespace quorvel::automation
