// Forms written and read back: every value keeps its type and bits, bags keep their order and the
// keys no control knows.

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

#include "formfile/bagjson.h"
#include "host/bag.h"
#include "support.h"

namespace formfile_test {
namespace {

using formfile::Form;
using formfile::FormControl;
using formfile::Look;

// Builds a form with exactly one control, which is the count reread checks for before it takes the
// bag back out. The bag comes in by value and is moved into the control, so the caller's bag stays
// as it was and can be compared with the result.
Form withBag(host::memory::Bag bag) {
    Form f;
    f.controls.push_back(FormControl{"Quorvel1", 120, 240, 2100, 645, std::move(bag)});
    return f;
}

// Sends the bag through serialize and parse in memory, with no file involved. If the text does not
// parse, or the form does not come back with one control, it returns an empty bag instead of
// indexing into nothing, so a caller that put entries in fails its own comparison too.
host::memory::Bag reread(const host::memory::Bag& bag) {
    auto back = formfile::parse(formfile::serialize(withBag(bag)), "mem");
    EXPECT_TRUE(back.ok()) << back.error().message;
    if (!back.ok() || back.value().controls.size() != 1) return {};
    return back.value().controls[0].bag;
}

// One row of kValues. The label names the test case as well as describing it, so two labels must
// still differ once their punctuation has become underscores.
struct ValueCase {
    const char* label;
    Variant value;
    const char* json; // how the value is spelled in the file; nullptr: not checked
};

// Sets bold and underline but leaves italic and strikethrough off, so a writer or reader that
// mixes up neighbouring flags does not match the expected text.
host::Font sampleFont() {
    host::Font f;
    f.name = "Arial";
    f.size = 12.5;
    f.bold = true;
    f.underline = true;
    return f;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Each row pins a spelling that must bring back the same type and bits. Whole floating values lose
// their fraction (-645), but minus zero stays "-0.0" because "0" would drop its sign. JSON has no
// number for NaN or infinity, so those are strings. The colour 0x80000012 is 2147483666 unsigned,
// which as a signed 32-bit value is 2147483666 - 4294967296 = -2147483630. Booleans become true
// and false only for the bits -1 and 0; other patterns are written as numbers, so 0x7FFF gives
// 32767.
const ValueCase kValues[] = {
    {"empty", Variant(), "null"},
    {"integer zero", Variant::integer(0), "0"},
    {"integer min", Variant::integer(-32768), "-32768"},
    {"integer max", Variant::integer(32767), "32767"},
    {"long system colour", Variant::long32(static_cast<int32_t>(0x80000012u)), "-2147483630"},
    {"long max", Variant::long32(2147483647), "2147483647"},
    {"single 8.25", Variant::single(8.25f), "8.25"},
    {"single 0.1 in short form", Variant::single(0.1f), "0.1"},
    {"single minus zero", Variant::single(-0.0f), "-0.0"},
    {"single smallest subnormal", Variant::single(std::numeric_limits<float>::denorm_min()),
     "1e-45"},
    {"single max", Variant::single(FLT_MAX), nullptr},
    {"single whole number", Variant::single(-645.0f), "-645"},
    {"single nan", Variant::single(std::numeric_limits<float>::quiet_NaN()), "\"NaN\""},
    {"single minus infinity", Variant::single(-std::numeric_limits<float>::infinity()),
     "\"-Infinity\""},
    {"double 0.1", Variant::dbl(0.1), "0.1"},
    {"double whole number", Variant::dbl(1160.0), "1160"},
    {"double beyond exact whole numbers", Variant::dbl(1e20), "1e+20"},
    {"double just above one", Variant::dbl(std::nextafter(1.0, 2.0)), "1.0000000000000002"},
    {"double smallest subnormal", Variant::dbl(5e-324), "5e-324"},
    {"double max", Variant::dbl(DBL_MAX), "1.7976931348623157e+308"},
    {"double minus zero", Variant::dbl(-0.0), "-0.0"},
    {"double infinity", Variant::dbl(kInf), "\"Infinity\""},
    {"double nan", Variant::dbl(kNaN), "\"NaN\""},
    {"empty string", Variant::string(""), "\"\""},
    {"unicode string", Variant::string("Grüße — 日本語 😀"), "\"Grüße — 日本語 😀\""},
    {"string with escapes", Variant::string("a\"b\\c\n\t\x01;"), R"("a\"b\\c\n\t\u0001;")"},
    {"boolean true", Variant::booleanBits(-1), "true"},
    {"boolean false", Variant::booleanBits(0), "false"},
    {"boolean bits 1", Variant::booleanBits(1), "1"},
    {"boolean bits 0x7fff", Variant::booleanBits(0x7FFF), "32767"},
    {"boolean bits -32768", Variant::booleanBits(-32768), "-32768"},
    {"font", Variant::font(sampleFont()),
     R"({"name":"Arial","size":12.5,"bold":true,"italic":false,"underline":true,"strikethrough":false})"},
    {"default font", Variant::font(host::Font{}), nullptr},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ValueCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.label;
}

class ValueRoundTrip : public ::testing::TestWithParam<ValueCase> {};

// Checks the two halves separately: first the JSON entry that bagToJson makes, then the value
// after a full trip through text. A wrong spelling that still reads back correctly is therefore
// caught as well.
TEST_P(ValueRoundTrip, KeepsTypeAndBits) {
    const ValueCase& c = GetParam();
    host::memory::Bag bag;
    bag.set("Key", c.value);

    auto entries = formfile::bagToJson(bag);
    // An assertion that ends the test, since the lines below index entry 0.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["type"], std::string(host::typeName(c.value.type())));
    // The rows for the largest Single and the default font give no spelling; for them only the
    // type name and the round trip are checked.
    if (c.json != nullptr) {
        EXPECT_EQ(entries[0]["value"].dump(), c.json);
    }

    host::memory::Bag back = reread(bag);
    ASSERT_EQ(back.entries().size(), 1u);
    EXPECT_EQ(back.entries()[0].first, "Key");
    EXPECT_TRUE(sameValue(back.entries()[0].second, c.value))
        << "read back as " << host::typeName(back.entries()[0].second.type());
}

INSTANTIATE_TEST_SUITE_P(AllTypes, ValueRoundTrip, ::testing::ValuesIn(kValues),
                         [](const auto& info) {
                             std::string n = info.param.label;
                             // GoogleTest accepts only ASCII letters, digits and underscores in
                             // these names, so "single 8.25" becomes "single_8_25". The cast to
                             // unsigned char matters because isalnum is undefined for negative
                             // char values.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(RoundTrip, AllValuesTogetherKeepTheirOrder) {
    host::memory::Bag bag;
    // Keys out of alphabetical order, so that a sorted writer would show.
    int n = 0;
    // The 33 rows get the keys k99 down to k67. All have two digits, so falling numbers also fall
    // in text order.
    for (const auto& c : kValues)
        bag.set("k" + std::to_string(99 - n++), c.value);
    EXPECT_TRUE(sameBag(reread(bag), bag));
}

TEST(RoundTrip, RandomSinglesAndDoublesComeBackBitForBit) {
    std::mt19937_64 rng(20240611);
    host::memory::Bag bag;
    // The fixed seed makes every run draw the same values, so a failure can be repeated. Each draw
    // supplies a Double from all 64 bits and a Single from the low 32.
    for (int i = 0; i < 3000; ++i) {
        auto bits = rng();
        float f = std::bit_cast<float>(static_cast<uint32_t>(bits));
        double d = std::bit_cast<double>(bits);
        // Values of everyday size too, where short decimal forms are the rule.
        float g = static_cast<float>(static_cast<int>(bits % 200000) - 100000) / 64.0f / 10.0f;
        bag.set("s" + std::to_string(i), Variant::single(f));
        bag.set("d" + std::to_string(i), Variant::dbl(d));
        // The remainder is cast to int before 100000 is subtracted, as the unsigned type would
        // wrap below zero. The range is -100000 / 640 = -156.25 up to 99999 / 640, about 156.25.
        bag.set("g" + std::to_string(i), Variant::single(g));
    }
    EXPECT_TRUE(sameBag(reread(bag), bag));
}

TEST(RoundTrip, FormGeometryCaptionAndControlsThroughAFile) {
    Form f;
    f.width = 9000.5f;
    f.height = 0.1f;
    f.caption = "Réglages";
    host::memory::Bag a, b;
    a.set("Caption", Variant::string("Größe"));
    b.set("Cols", Variant::integer(3));
    f.controls.push_back(FormControl{"Quorvel1", -120.25f, 1e-3f, 0, 645, a});
    f.controls.push_back(FormControl{"Quorvel2", 3.4e38f, 7, 2100.75f, 1, b});

    char tmpl[] = "/tmp/qvform-XXXXXX";
    // mkdtemp writes the name it chose over the X characters, so tmpl must be a writable array,
    // and the path is built only afterwards.
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const std::filesystem::path file = std::filesystem::path(tmpl) / "form.json";
    auto saved = formfile::save(file, f);
    ASSERT_TRUE(saved.ok()) << saved.error().message;
    auto back = formfile::load(file);
    // The form is already in memory, so the directory goes before the next assertion, which would
    // otherwise return and leave it behind.
    std::filesystem::remove_all(tmpl);
    ASSERT_TRUE(back.ok()) << back.error().message;

    const Form& g = back.value();
    // Exact comparison is intended: 0.1f has no exact binary form, yet must come back as the same
    // Single.
    EXPECT_EQ(g.width, 9000.5f);
    EXPECT_EQ(g.height, 0.1f);
    EXPECT_EQ(g.caption, "Réglages");
    ASSERT_EQ(g.controls.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g.controls[i].name, f.controls[i].name);
        EXPECT_EQ(g.controls[i].left, f.controls[i].left);
        EXPECT_EQ(g.controls[i].top, f.controls[i].top);
        EXPECT_EQ(g.controls[i].width, f.controls[i].width);
        EXPECT_EQ(g.controls[i].height, f.controls[i].height);
        EXPECT_TRUE(sameBag(g.controls[i].bag, f.controls[i].bag));
    }
}

// A file from another program (or a newer control) holds a key this control never writes; the
// control's own writes update its keys in place, and the stranger survives the next save.
TEST(RoundTrip, KeysTheControlDoesNotKnowSurviveASave) {
    const std::string text = R"({
  "format": "quorvel-form", "version": 1,
  "form": {"width": 6000, "height": 4000, "caption": "Form1"},
  "controls": [{"name": "Quorvel1", "left": 0, "top": 0, "width": 2100, "height": 645,
    "bag": [
      {"key": "Cols", "type": "Integer", "value": 3},
      {"key": "Vendor_Extra", "type": "Double", "value": 0.1},
      {"key": "Rows", "type": "Integer", "value": 2}
    ]}]
})";
    auto loaded = formfile::parse(text, "in.json");
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    // A reference into the loaded form, so the writes below change what is serialized afterwards.
    host::memory::Bag& bag = loaded.value().controls[0].bag;
    ASSERT_TRUE(bag.WriteProperty("Cols", Variant::integer(4), Variant::integer(1)).ok());
    // The key differs in case from the stored "Rows" and still finds it. The value equals the
    // default passed as the third argument, so the entry disappears, which is why the expected bag
    // has no Rows.
    ASSERT_TRUE(bag.WriteProperty("rows", Variant::integer(1), Variant::integer(1)).ok());
    ASSERT_TRUE(
        bag.WriteProperty("Caption", Variant::string("T"), Variant::string("Quorvel")).ok());

    auto again = formfile::parse(formfile::serialize(loaded.value()), "out.json");
    ASSERT_TRUE(again.ok()) << again.error().message;
    // Cols keeps its first place with the new value, Vendor_Extra follows untouched, and Caption,
    // which was not there before, comes last.
    host::memory::Bag expected;
    expected.set("Cols", Variant::integer(4));
    expected.set("Vendor_Extra", Variant::dbl(0.1));
    expected.set("Caption", Variant::string("T"));
    EXPECT_TRUE(sameBag(again.value().controls[0].bag, expected));
}

// The version depends on the content: a classic form is written as version 1 without a look key,
// and a native one as version 2 with it.
TEST(Serialize, TheLookIsKeptAndAClassicFormStaysVersion1) {
    struct Case {
        Look look;
        const char* head; // the text the file starts with
        bool hasLook;
    };
    for (const Case& c :
         {Case{Look::Classic, "{\n  \"format\": \"quorvel-form\",\n  \"version\": 1,", false},
          Case{Look::Native, "{\n  \"format\": \"quorvel-form\",\n  \"version\": 2,", true}}) {
        Form form;
        form.look = c.look;
        const std::string text = formfile::serialize(form);
        EXPECT_TRUE(text.starts_with(c.head)) << text;
        // Compares two booleans, so it fails both when the key is missing and when it appears in a
        // classic form.
        EXPECT_EQ(text.find("\"look\": \"native\"") != std::string::npos, c.hasLook) << text;
        auto back = formfile::parse(text, "t.json");
        ASSERT_TRUE(back.ok()) << back.error().message;
        EXPECT_EQ(back.value().look, c.look);
    }
    // A version 2 file may name the classic look too.
    auto classic = formfile::parse(R"({"format":"quorvel-form","version":2,)"
                                   R"("form":{"width":1,"height":1,"caption":"","look":"classic"},)"
                                   R"("controls":[]})",
                                   "t.json");
    ASSERT_TRUE(classic.ok()) << classic.error().message;
    EXPECT_EQ(classic.value().look, Look::Classic);
}

TEST(Serialize, WritesTheFormatIdentifierAndVersionFirst) {
    std::string text = formfile::serialize(Form{});
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that yields 0 on success.
    EXPECT_EQ(text.rfind("{\n  \"format\": \"quorvel-form\",\n  \"version\": 1,\n", 0), 0u) << text;
    EXPECT_TRUE(text.ends_with("}\n"));
}

} // namespace
} // namespace formfile_test
