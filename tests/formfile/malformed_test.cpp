// Damaged, hostile and wrong files: each one is refused with a message that names the file, the
// place and what was expected there; none loads in part and none crashes the reader.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/bag.h"
#include "support.h"

namespace formfile_test {
namespace {

// A complete form object for version 1 text, so a case that keeps the default isn't refused for
// its form. It has no look member: version 1 treats look as unknown, while version 2 requires it.
const std::string kForm = R"({"width":6000,"height":4000,"caption":"F"})";
// Two bare members without braces, which lets doc() place them first in the object and lets a case
// append more, as in kHead + R"(,"extra":1)".
const std::string kHead = R"("format":"quorvel-form","version":1)";

// Pastes its arguments as raw JSON without checking or escaping them, so a case can pass a wrong
// kind or broken syntax. The members come out as head, form, controls. A case that replaces only
// the head must still pass kForm, because head is the last parameter.
std::string doc(const std::string& controls, const std::string& form = kForm,
                const std::string& head = kHead) {
    return "{" + head + ",\"form\":" + form + ",\"controls\":" + controls + "}";
}
// The bag goes in as raw JSON, but the name is set between quotes as it stands, so a name holding
// a quote or backslash would break the text around it. The geometry is valid, which leaves the bag
// or the name as the only thing wrong.
std::string control(const std::string& bag, const std::string& name = "Q1") {
    return R"({"name":")" + name + R"(","left":0,"top":0,"width":2100,"height":645,"bag":)" + bag +
           "}";
}
// Type and key get their quotes here; the value does not. A text value must therefore bring its
// own: entry("Long", R"("12")") writes "value":"12", while entry("Long", "12") writes the number
// 12.
std::string entry(const std::string& type, const std::string& value, const std::string& key = "K") {
    return R"({"key":")" + key + R"(","type":")" + type + R"(","value":)" + value + "}";
}
// One control whose bag holds one entry.
std::string oneValue(const std::string& type, const std::string& value) {
    // With a single control and a single entry, the value under test is at
    // controls[0].bag[0].value, the place the cases built on this helper expect.
    return doc("[" + control("[" + entry(type, value) + "]") + "]");
}
// fontWith() searches this text literally, so its spacing and member order must match the pieces
// that the font cases replace.
const std::string kFont =
    R"({"name":"Arial","size":10,"bold":false,"italic":false,"underline":false,"strikethrough":false})";
// Swaps the first occurrence of one piece of kFont. That piece must occur in it: otherwise find
// gives npos and replace throws std::out_of_range. To drop a member, its comma goes too: replacing
// "italic":false, with nothing leaves valid JSON, so the refusal is about the missing member and
// not about syntax.
std::string fontWith(const std::string& from, const std::string& to) {
    std::string f = kFont;
    f.replace(f.find(from), from.size(), to);
    return oneValue("Font", f);
}

// One input and what its message must contain. The fragments are looked up independently, so their
// order doesn't matter and they needn't cover the whole message. The label also becomes part of
// the test name.
struct BadCase {
    const char* label;
    std::string text;
    std::vector<std::string> fragments;
};

// Built on the first call and then kept. The columns in the syntax cases can be counted by hand:
// in {"format":"ü", x} the x is the 16th character but the 17th byte, and the message must say 16.
// The text cut after three lines ends in a newline, so its end is at 4:1. The depth case opens 40
// brackets and closes none, yet must report the depth, so the limit has to act during reading,
// before the end of input is met.
const std::vector<BadCase>& badCases() {
    static const std::vector<BadCase> cases = {
        // Syntax: the place is line:column (columns count characters, not bytes).
        {"empty file", "", {"t.json:1:1: ", "unexpected end of input"}},
        {"truncated on the fourth line",
         "{\n  \"format\": \"quorvel-form\",\n  \"version\": 1,\n",
         {"t.json:4:1: ", "unexpected end of input"}},
        {"invalid literal after unicode",
         R"({"format":"ü", x})",
         {"t.json:1:16: ", "invalid literal", "expected string literal"}},
        {"trailing comma",
         R"({"format":"quorvel-form",})",
         {"t.json:1:26: ", "unexpected '}'", "expected string literal"}},
        {"text after the document", doc("[]") + " x", {"t.json:1:", "expected end of input"}},
        {"number beyond a double", R"({"format":1e999})", {"t.json:1:", "number overflow"}},
        {"lone surrogate",
         doc("[]", R"({"width":1,"height":1,"caption":"\ud800"})"),
         {"t.json:1:", "surrogate"}},
        {"nesting too deep",
         R"({"format":)" + std::string(40, '['),
         {"t.json: format[0]", "nested deeper than 32 levels"}},
        {"member given twice",
         doc("[]", R"({"width":1,"width":2,"height":1,"caption":""})"),
         {"t.json: form.width: duplicate member"}},

        // Identity and version.
        {"top level array", "[]", {"t.json: top level: expected an object, found an array"}},
        {"format missing", R"({"version":1})", {"t.json: format: missing"}},
        {"wrong format",
         doc("[]", kForm, R"("format":"other-form","version":1)"),
         {R"(t.json: format: expected "quorvel-form", found "other-form")"}},
        {"newer version",
         doc("[]", kForm, R"("format":"quorvel-form","version":3)"),
         {"t.json: version: version 3 is newer than this program reads (up to 2)"}},
        {"version zero",
         doc("[]", kForm, R"("format":"quorvel-form","version":0)"),
         {"t.json: version: expected 1 to 2, found 0"}},
        {"version as text",
         doc("[]", kForm, R"("format":"quorvel-form","version":"1")"),
         {R"(t.json: version: expected 1 to 2, found "1")"}},
        {"version missing",
         doc("[]", kForm, R"("format":"quorvel-form")"),
         {"t.json: version: missing"}},
        {"a look in a version 1 form",
         doc("[]", R"({"width":1,"height":1,"caption":"","look":"native"})"),
         {"t.json: form.look: unknown member"}},
        {"a version 2 form without its look",
         doc("[]", kForm, R"("format":"quorvel-form","version":2)"),
         {"t.json: form.look: missing"}},
        {"a look of another name",
         doc("[]", R"({"width":1,"height":1,"caption":"","look":"shiny"})",
             R"("format":"quorvel-form","version":2)"),
         {R"(t.json: form.look: expected "classic" or "native", found "shiny")"}},
        {"a look that is no string",
         doc("[]", R"({"width":1,"height":1,"caption":"","look":1})",
             R"("format":"quorvel-form","version":2)"),
         {R"(t.json: form.look: expected "classic" or "native", found 1)"}},

        // Structure.
        {"unknown top member",
         doc("[]", kForm, kHead + R"(,"extra":1)"),
         {"t.json: extra: unknown member; expected only format, version, form, controls"}},
        {"form caption missing",
         doc("[]", R"({"width":1,"height":1})"),
         {"t.json: form.caption: missing"}},
        {"member name that needs quotes",
         doc("[]", R"({"width":1,"height":1,"caption":"","a b":0})"),
         {R"(t.json: form["a b"]: unknown member)"}},
        {"form width as text",
         doc("[]", R"({"width":"wide","height":1,"caption":""})"),
         {R"(t.json: form.width: expected a number of at least 0 that fits a Single, found "wide")"}},
        {"negative form height",
         doc("[]", R"({"width":1,"height":-1,"caption":""})"),
         {"t.json: form.height: expected a number of at least 0", "found -1"}},
        {"form width beyond a Single",
         doc("[]", R"({"width":1e39,"height":1,"caption":""})"),
         {"t.json: form.width: ", "fits a Single, found 1e+39"}},
        {"controls not an array",
         doc("{}"),
         {"t.json: controls: expected an array of controls, found an object"}},
        {"control not an object",
         doc("[5]"),
         {"t.json: controls[0]: expected a control object, found 5"}},
        {"control width missing",
         doc(R"([{"name":"Q1","left":0,"top":0,"height":1,"bag":[]}])"),
         {"t.json: controls[0].width: missing"}},
        {"control member misspelt",
         doc(R"([{"name":"Q1","left":0,"top":0,"widht":1,"height":1,"bag":[]}])"),
         {"t.json: controls[0].widht: unknown member; expected only name, left, top, width, "
          "height, bag"}},
        {"control name empty",
         doc("[" + control("[]", "") + "]"),
         {R"(t.json: controls[0].name: expected a non-empty string, found "")"}},
        {"control names differing only in case",
         doc("[" + control("[]", "Q1") + "," + control("[]", "Q2") + "," + control("[]", "q1") +
             "]"),
         {R"(t.json: controls[2].name: duplicate control name "q1" (controls[0] has "Q1"))"}},
        {"bag not an array",
         doc("[" + control("{}") + "]"),
         {"t.json: controls[0].bag: expected an array of entries, found an object"}},
        {"entry not an object",
         doc("[" + control("[null]") + "]"),
         {"t.json: controls[0].bag[0]: expected an entry object, found null"}},
        {"entry value missing",
         doc("[" + control(R"([{"key":"K","type":"Empty"}])") + "]"),
         {"t.json: controls[0].bag[0].value: missing"}},
        {"entry key empty",
         doc("[" + control("[" + entry("Integer", "1", "") + "]") + "]"),
         {R"(t.json: controls[0].bag[0].key: expected a non-empty string, found "")"}},
        {"bag keys differing only in case",
         doc("[" +
             control("[" + entry("Integer", "1", "Cols") + "," + entry("Integer", "2", "cols") +
                     "]") +
             "]"),
         {R"(t.json: controls[0].bag[1].key: duplicate key "cols" (controls[0].bag[0] has "Cols"))"}},
        {"unknown type",
         oneValue("Currency", "1"),
         {R"(t.json: controls[0].bag[0].type: unknown type "Currency"; expected one of Empty, )"
          "Integer, Long, Single, Double, String, Boolean, Font"}},
        {"type as a number",
         doc("[" + control(R"([{"key":"K","type":3,"value":1}])") + "]"),
         {"t.json: controls[0].bag[0].type: expected a type name, found 3"}},

        // Values of the wrong kind or out of range.
        {"integer 40000",
         oneValue("Integer", "40000"),
         {"t.json: controls[0].bag[0].value: expected an integer from -32768 to 32767, found "
          "40000"}},
        {"integer -32769", oneValue("Integer", "-32769"), {"from -32768 to 32767, found -32769"}},
        {"integer with a fraction", oneValue("Integer", "2.5"), {"found 2.5"}},
        {"long beyond 32 bits",
         oneValue("Long", "2147483648"),
         {"controls[0].bag[0].value: expected an integer from -2147483648 to 2147483647, found "
          "2147483648"}},
        {"long as text", oneValue("Long", R"("12")"), {R"(found "12")"}},
        {"single beyond its range",
         oneValue("Single", "1e39"),
         {"controls[0].bag[0].value: expected a number within the range of a Single, found "
          "1e+39"}},
        {"single misspelt nan",
         oneValue("Single", R"("nan")"),
         {R"(expected a number, "NaN", "Infinity" or "-Infinity", found "nan")"}},
        {"double as a boolean", oneValue("Double", "true"), {"found true"}},
        {"string as a number",
         oneValue("String", "12"),
         {"t.json: controls[0].bag[0].value: expected a string, found 12"}},
        {"boolean as text",
         oneValue("Boolean", R"("yes")"),
         {R"(expected true, false or an integer from -32768 to 32767, found "yes")"}},
        {"boolean beyond 16 bits",
         oneValue("Boolean", "40000"),
         {"expected true, false or an integer from -32768 to 32767, found 40000"}},
        {"empty with a value",
         oneValue("Empty", "0"),
         {"controls[0].bag[0].value: expected null for an Empty value, found 0"}},
        {"font not an object",
         oneValue("Font", R"("Arial")"),
         {R"(controls[0].bag[0].value: expected a font object, found "Arial")"}},
        {"font without italic",
         fontWith(R"("italic":false,)", ""),
         {"t.json: controls[0].bag[0].value.italic: missing"}},
        {"font bold as a number",
         fontWith(R"("bold":false)", R"("bold":1)"),
         {"t.json: controls[0].bag[0].value.bold: expected true or false, found 1"}},
        {"font size as text",
         fontWith(R"("size":10)", R"("size":"big")"),
         {"controls[0].bag[0].value.size: expected a number"}},
        {"long text echo is shortened",
         R"({"format":")" + std::string(100, 'a') + "\"}",
         {R"(format: expected "quorvel-form", found ")" + std::string(40, 'a') + "...\""}},
    };
    return cases;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadCase.
// It makes test listings and failures show the label in place of a dump of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.label;
}

// The instantiated cases run in a suite called Inputs/Malformed. The plain TEST(Malformed, ...)
// tests further down belong to a separate suite, Malformed, and so don't clash with this fixture
// class.
class Malformed : public ::testing::TestWithParam<BadCase> {};

TEST_P(Malformed, IsRefusedWithPlaceAndExpectation) {
    const BadCase& c = GetParam();
    auto r = formfile::parse(c.text, "t.json");
    // Stops here if the text loaded, since there is then no error whose message could be examined.
    ASSERT_FALSE(r.ok()) << "loaded: " << c.text;
    // All fragments must occur, and EXPECT lets one run report every missing one. A fragment can
    // also pin a shortened echo: for a format of 100 letters, the message must show 40 of them
    // followed by three dots.
    for (const auto& f : c.fragments)
        EXPECT_NE(r.error().message.find(f), std::string::npos)
            << "message: " << r.error().message << "\nwanted: " << f;
}

// GoogleTest accepts only letters, digits and underscores in a parameter name and requires names
// to be unique. "integer -32769" becomes "integer__32769". Two labels that differ only in
// punctuation would collide, so new labels must still differ after this step.
INSTANTIATE_TEST_SUITE_P(Inputs, Malformed, ::testing::ValuesIn(badCases()), [](const auto& info) {
    std::string n = info.param.label;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// The place of an error deep in the file is the full path to the value.
TEST(Malformed, PathLeadsToTheValueInTheThirdControl) {
    // Five valid entries, K0 to K4, come before the bad one, and two empty controls come before
    // this one. Both indices in the path are thus nonzero and differ, so a swapped or constant
    // index would show.
    std::string bag = "[";
    for (int i = 0; i < 5; ++i)
        bag += entry("Integer", "1", "K" + std::to_string(i)) + ",";
    // 40000 is above 32767, the largest Integer. The key differs from the others, so the duplicate
    // key check can't be what refuses the bag.
    bag += entry("Integer", "40000", "K5") + "]";
    auto r = formfile::parse(
        doc("[" + control("[]", "A") + "," + control("[]", "B") + "," + control(bag, "C") + "]"),
        "deep.json");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message, "deep.json: controls[2].bag[5].value: expected an integer from "
                                 "-32768 to 32767, found 40000");
}

TEST(Malformed, EveryTruncationOfAValidFileIsRefused) {
    formfile::Form f;
    host::memory::Bag bag;
    // In UTF-8, ö and ß take two bytes each, so where the text holds them unescaped, some cuts
    // fall in the middle of a character.
    bag.set("Caption", Variant::string("Größe"));
    bag.set("Font", Variant::font(host::Font{}));
    // The value has its top bit set and is stored as -2147483633, so the text also holds a
    // negative number with many digits to cut through.
    bag.set("BackColor", Variant::long32(static_cast<int32_t>(0x8000000F)));
    f.controls.push_back(formfile::FormControl{"Q1", 0, 0, 100, 100, bag});
    const std::string text = formfile::serialize(f);
    // The uncut text must load first; only then does a refusal in the loop prove that the cut
    // caused it.
    ASSERT_TRUE(formfile::parse(text, "full").ok());
    // Prefixes run from 0 bytes, the empty text, to end - 1, which lacks just the last brace. A
    // prefix of end bytes is already a whole document without its newline and would load, so the
    // loop must stop before it.
    const std::size_t end = text.rfind('}') + 1; // what follows is the closing newline
    for (std::size_t n = 0; n < end; ++n) {
        auto r = formfile::parse(std::string_view(text).substr(0, n), "cut.json");
        ASSERT_FALSE(r.ok()) << "prefix of " << n << " bytes loaded";
        // rfind with position 0 tests only the start of the message, so a result of 0 means that
        // it begins with the file name.
        ASSERT_EQ(r.error().message.rfind("cut.json:", 0), 0u) << r.error().message;
    }
}

// Single-byte damage anywhere: the reader either reads a form or says why not, and never
// crashes or returns an error without naming the file.
TEST(Malformed, DamagedBytesNeverCrashTheReader) {
    // The bag mixes several types so that the damage falls on numbers, a boolean, a nested object
    // and the quoted names around them.
    formfile::Form f;
    host::memory::Bag bag;
    bag.set("Cols", Variant::integer(3));
    bag.set("Single", Variant::single(8.25f));
    bag.set("On", Variant::booleanBits(-1));
    bag.set("Font", Variant::font(host::Font{}));
    f.controls.push_back(formfile::FormControl{"Q1", 0, 0, 100, 100, bag});
    const std::string text = formfile::serialize(f);
    // JSON punctuation, characters that alter a number, a backslash that starts an escape, 0xFF,
    // which never occurs in valid UTF-8, and a zero byte. As an array of char and not a string
    // literal, it has no terminator, so the zero byte is tried once, as an entry of its own.
    const char replacements[] = {'"', '{', '}', '[',  ']',    ',',  ':',
                                 '0', '-', 'e', '\\', '\xff', '\0', ' '};
    int refused = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (char ch : replacements) {
            // Each try starts from a fresh copy, so exactly one position is touched. Some tries
            // write the byte that was already there, and others only change a letter inside a
            // string; a successful parse is therefore not a failure here.
            std::string damaged = text;
            damaged[i] = ch;
            auto r = formfile::parse(damaged, "dmg.json");
            if (!r.ok()) {
                ++refused;
                ASSERT_EQ(r.error().message.rfind("dmg.json", 0), 0u) << r.error().message;
            }
        }
    }
    // Without this, the test would also pass if the reader accepted every damaged text and the
    // message check never ran.
    EXPECT_GT(refused, 0);
}

TEST(Limits, StringLongerThanOneMebibyteIsRefused) {
    // Exactly the limit must still load; the second parse adds one x, giving 1048576 + 1 = 1048577
    // bytes. The pair pins the limit as inclusive.
    const std::string fits(formfile::kMaxStringBytes, 'x');
    EXPECT_TRUE(formfile::parse(doc("[]", R"({"width":1,"height":1,"caption":")" + fits + "\"}"),
                                "big.json")
                    .ok());
    auto r = formfile::parse(doc("[]", R"({"width":1,"height":1,"caption":")" + fits + "x\"}"),
                             "big.json");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message,
              "big.json: form.caption: text of 1048577 bytes is longer than the 1 MiB limit");
}

TEST(Limits, TooManyValuesAreRefused) {
    // The loop writes kMaxJsonValues zeros and the last line one more, so the array's elements
    // alone pass the limit, however the values around them are counted.
    std::string many = "[";
    for (std::size_t i = 0; i < formfile::kMaxJsonValues; ++i)
        many += "0,";
    many += "0]";
    auto r = formfile::parse(doc("[]", kForm, kHead + R"(,"extra":)" + many), "many.json");
    ASSERT_FALSE(r.ok());
    // The index is left open because it depends on how many values before the array are counted.
    // extra is also an unknown member, yet the count must be what is reported, so the limit has to
    // act before member names are checked.
    EXPECT_NE(r.error().message.find("many.json: extra["), std::string::npos) << r.error().message;
    EXPECT_NE(r.error().message.find("more than 1048576 values"), std::string::npos)
        << r.error().message;
}

TEST(Limits, TextLargerThan64MebibytesIsRefusedUnread) {
    // One byte over: 64 x 1048576 + 1 = 67108865. The text is all spaces, so a reader that parsed
    // it first would complain of a missing document; the size message shows that the length is
    // checked before that.
    const std::string huge(formfile::kMaxFileBytes + 1, ' ');
    auto r = formfile::parse(huge, "huge.json");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message,
              "huge.json: text of 67108865 bytes is larger than the 64 MiB limit");
}

class LoadErrors : public TempDirTest {};

TEST_F(LoadErrors, MissingFileDirectoryAndOversizedFile) {
    // The system's own error text ends the message. A missing file fails at opening, whereas a
    // directory can be opened for reading and so must be reported as "cannot read".
    auto missing = formfile::load(dir_ / "none.json");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().message,
              (dir_ / "none.json").string() + ": cannot open: No such file or directory");

    auto directory = formfile::load(dir_);
    ASSERT_FALSE(directory.ok());
    EXPECT_EQ(directory.error().message, dir_.string() + ": cannot read: Is a directory");

    const auto big = dir_ / "big.json";
    int fd = ::open(big.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // 65 << 20 is 68157440 bytes, one MiB past the limit. The message expected below says "file
    // of" where parse() says "text of", so the refusal must come from the check on the file's
    // size.
    ASSERT_EQ(::ftruncate(fd, 65 << 20), 0); // sparse: costs no disk
    ::close(fd);
    auto oversized = formfile::load(big);
    ASSERT_FALSE(oversized.ok());
    EXPECT_EQ(oversized.error().message,
              big.string() + ": file of 68157440 bytes is larger than the 64 MiB limit");
}

TEST_F(LoadErrors, ParseErrorsNameThePathGiven) {
    const auto file = dir_ / "bad.json";
    // The text also lacks form and controls, but the version must be reported first: a file from a
    // newer program should not be described as damaged.
    writeBytes(file, "{\n  \"format\": \"quorvel-form\",\n  \"version\": 3\n}\n");
    auto r = formfile::load(file);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message,
              file.string() + ": version: version 3 is newer than this program reads (up to 2)");
}

// Loading a FIFO waited for a writer for ever (shell `bag load`, quorvel-form FILE and
// --screenshot). The file is opened without waiting, and only a regular file is read.
TEST_F(LoadErrors, SpecialFilesAreRefusedWithoutWaiting) {
    // Nothing ever opens this FIFO for writing, so a load that waited for a writer would hang the
    // test instead of failing it.
    const auto fifo = dir_ / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // The refusal must see through the link: the message names the link's path but gives the kind
    // of its target.
    std::filesystem::create_symlink("/dev/zero", dir_ / "zero.json");
    // /dev/null would read as an empty text and fail in the parser anyway. Expecting "a character
    // device" requires that the kind of file is checked before its content.
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {fifo, "a FIFO"},
        {dir_ / "zero.json", "a character device"}, // endless: a read would never stop
        {"/dev/null", "a character device"},
    };
    for (const auto& [file, kind] : cases) {
        auto r = formfile::load(file);
        ASSERT_FALSE(r.ok()) << file;
        EXPECT_EQ(r.error().message, file.string() + ": cannot read: " + kind +
                                         " is no form file (only regular files are read)");
    }
}

// 149,000 empty controls (a 9.7 MB file inside the size limits) exhausted memory once made, and
// so would a few dozen controls of 10,000 cells. A form now holds at most 1,000 controls and
// 200,000 grid cells in all, each control counting its stored Rows x Cols.
TEST(FormBudget, ControlsAndGridCellsPastItAreRefused) {
    // Makes n controls named Q0, Q1 and so on with the same bag. The names must differ, or the
    // duplicate name check would refuse the form before the budget matters.
    auto controls = [](int n, const std::string& bag) {
        std::string list = "[";
        for (int i = 0; i < n; ++i)
            list += (i ? "," : "") + control(bag, "Q" + std::to_string(i));
        return doc(list + "]");
    };
    // 100 x 100 is 10,000 cells, so 20 of these reach 200,000 exactly and must load, while the
    // 21st makes 210,000. The lower-case "cols" checks that the count finds the key whatever its
    // case, as the duplicate key check does.
    const std::string grid100 =
        "[" + entry("Integer", "100", "Rows") + "," + entry("Integer", "100", "cols") + "]";
    // Each grid counts as 32,767 cells, not 40,000. Six make 196,602, which still fits; the
    // seventh makes 229,369, so the error names controls[6]. Counted at 40,000, the sixth would
    // already be refused. Cols is text here, so a setting that converts to a number must count
    // too.
    const std::string bigGrid = "[" + entry("Integer", "200", "Rows") + "," +
                                entry("String", "\"200\"", "Cols") + "]"; // 40,000: 32,767 load
    // The last row uses a text that is no number and a negative number. At one cell each, 1,000
    // such controls stay far below the cell budget, so they load just as empty ones do.
    struct Case {
        const char* label;
        std::string text;
        std::string error; // empty: it loads
    } cases[] = {
        {"1,000 empty controls", controls(1000, "[]"), ""},
        {"1,001 empty controls", controls(1001, "[]"),
         "budget.json: controls: 1001 controls; a form holds at most 1000"},
        {"20 grids of 100 x 100", controls(20, grid100), ""},
        {"21 grids of 100 x 100", controls(21, grid100),
         "budget.json: controls[20].bag: the grids of controls[0] to controls[20] have 210000 "
         "cells; a form holds at most 200000 in all"},
        {"7 grids of 200 x 200", controls(7, bigGrid),
         "budget.json: controls[6].bag: the grids of controls[0] to controls[6] have 229369 "
         "cells; a form holds at most 200000 in all"},
        {"settings that do not convert count one cell",
         controls(1000, "[" + entry("String", "\"x\"", "Rows") + "," +
                            entry("Integer", "-5", "Cols") + "]"),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A failed check ends this row only.
        [&] {
            auto r = formfile::parse(c.text, "budget.json");
            if (c.error.empty()) {
                // The streamed part is evaluated only when the check fails, so error() isn't asked
                // of a form that loaded.
                EXPECT_TRUE(r.ok()) << r.error().message;
            } else {
                // On failure this macro returns from the enclosing function, which is the lambda,
                // so the loop goes on to the next row. It also requires that function to return
                // void.
                ASSERT_FALSE(r.ok());
                EXPECT_EQ(r.error().message, c.error);
            }
        }();
    }
}

} // namespace
} // namespace formfile_test
