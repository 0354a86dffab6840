// Atomic save: a failure at any step leaves the previous file byte for byte, removes the
// temporary file, and says which step failed and why.

#include <sys/stat.h>

#include "host/memory/bag.h"
#include "support.h"

namespace formfile_test {
namespace {

using Log = std::vector<std::string>;

formfile::Form sampleForm() {
    formfile::Form f;
    f.caption = "Form1";
    host::memory::Bag bag;
    bag.set("Cols", Variant::integer(2));
    bag.set("Caption", Variant::string("Options"));
    f.controls.push_back(formfile::FormControl{"Quorvel1", 120, 120, 2100, 645, bag});
    return f;
}

// Not a form at all: save never reads what it replaces.
const std::string kOldBytes = std::string("previous contents\n\0\xff\r\n", 23);

struct FailCase {
    const char* label;
    std::vector<std::pair<int, int>> failures; // (call number, errno)
    Log calls;
    std::vector<std::string> fragments;
};

const FailCase kFailCases[] = {
    {"open", {{1, EACCES}}, {"open"}, {"open failed (temporary file '", "): Permission denied"}},
    {"write",
     {{2, ENOSPC}},
     {"open", "write", "close", "remove"},
     {"write failed (temporary file '", "): No space left on device"}},
    {"flush",
     {{3, EIO}},
     {"open", "write", "flush", "close", "remove"},
     {"flush failed (temporary file '", "): Input/output error"}},
    {"fsync",
     {{4, EIO}},
     {"open", "write", "flush", "fsync", "close", "remove"},
     {"fsync failed (temporary file '", "): Input/output error"}},
    {"close",
     {{5, EDQUOT}},
     {"open", "write", "flush", "fsync", "close", "remove"},
     {"close failed (temporary file '", "): Disk quota exceeded"}},
    {"rename",
     {{6, EBUSY}},
     {"open", "write", "flush", "fsync", "close", "rename", "remove"},
     {"rename failed ('", "' over '", "form.json'): Device or resource busy"}},
};

void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.label;
}

class SaveFailure : public TempDirTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(SaveFailure, LeavesThePreviousFileByteForByte) {
    const FailCase& c = GetParam();
    const auto file = dir_ / "form.json";
    writeBytes(file, kOldBytes);

    FailingFileOps ops(c.failures);
    auto r = formfile::save(file, sampleForm(), &ops);
    ASSERT_FALSE(r.ok());
    const std::string& m = r.error().message;
    EXPECT_EQ(m.rfind(file.string() + ": cannot save: ", 0), 0u) << m;
    for (const auto& f : c.fragments)
        EXPECT_NE(m.find(f), std::string::npos) << m;
    EXPECT_TRUE(m.ends_with("; the file is unchanged")) << m;
    EXPECT_EQ(ops.log, c.calls);
    EXPECT_EQ(readBytes(file), kOldBytes);
    EXPECT_EQ(listing(), Log{"form.json"});
}

TEST_P(SaveFailure, WithNoPreviousFileLeavesNoFile) {
    FailingFileOps ops(GetParam().failures);
    EXPECT_FALSE(formfile::save(dir_ / "new.json", sampleForm(), &ops).ok());
    EXPECT_EQ(listing(), Log{});
}

INSTANTIATE_TEST_SUITE_P(EachStep, SaveFailure, ::testing::ValuesIn(kFailCases),
                         [](const auto& info) { return std::string(info.param.label); });

class Save : public TempDirTest {};

TEST_F(Save, ReportsATemporaryFileThatCouldNotBeRemoved) {
    const auto file = dir_ / "form.json";
    writeBytes(file, kOldBytes);
    FailingFileOps ops({{2, ENOSPC}, {4, EPERM}});
    auto r = formfile::save(file, sampleForm(), &ops);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error().message.ends_with(
        "No space left on device; the file is unchanged; the temporary file could not be "
        "removed: Operation not permitted"))
        << r.error().message;
    EXPECT_EQ(readBytes(file), kOldBytes);
    Log names = listing();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].rfind(".form.json.tmp-", 0), 0u) << names[0];
    EXPECT_EQ(names[1], "form.json");
}

TEST_F(Save, TriesAnotherTemporaryNameWhenOneIsTaken) {
    const auto file = dir_ / "form.json";
    FailingFileOps ops({{1, EEXIST}});
    auto r = formfile::save(file, sampleForm(), &ops);
    ASSERT_TRUE(r.ok()) << r.error().message;
    EXPECT_EQ(ops.log, (Log{"open", "open", "write", "flush", "fsync", "close", "rename"}));
    EXPECT_EQ(readBytes(file), formfile::serialize(sampleForm()));
    EXPECT_EQ(listing(), Log{"form.json"});
}

TEST_F(Save, ReplacesTheFileAndKeepsItsPermissions) {
    const auto file = dir_ / "form.json";
    writeBytes(file, kOldBytes);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    auto r = formfile::save(file, sampleForm());
    ASSERT_TRUE(r.ok()) << r.error().message;
    EXPECT_EQ(readBytes(file), formfile::serialize(sampleForm()));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(listing(), Log{"form.json"});
}

TEST_F(Save, ThroughALinkReplacesTheFileItPointsTo) {
    const auto real = dir_ / "real.json", link = dir_ / "link.json";
    writeBytes(real, kOldBytes);
    std::filesystem::create_symlink(real, link);
    ASSERT_TRUE(formfile::save(link, sampleForm()).ok());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readBytes(real), formfile::serialize(sampleForm()));
}

TEST_F(Save, RealFailureCarriesTheSystemMessage) {
    auto r = formfile::save(dir_ / "missing" / "form.json", sampleForm());
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().message.find("open failed (temporary file '"), std::string::npos);
    EXPECT_NE(r.error().message.find("): No such file or directory"), std::string::npos)
        << r.error().message;
}

// A form the reader would refuse is not written at all: nothing touches the disk.
TEST_F(Save, RefusesAFormThatWouldNotLoadBack) {
    struct Case {
        const char* label;
        formfile::Form form;
        std::string expected;
    };
    formfile::Form twins = sampleForm();
    twins.controls.push_back(twins.controls[0]);
    twins.controls[1].name = "QUORVEL1";
    formfile::Form badText = sampleForm();
    badText.controls[0].bag.set("Caption", Variant::string("caf\xe9"));
    formfile::Form nanLeft = sampleForm();
    nanLeft.controls[0].left = std::nanf("");

    const auto file = dir_ / "form.json";
    const std::string refused = file.string() + ": cannot save: ";
    const Case cases[] = {
        {"duplicate names", twins,
         refused + R"(controls[1].name: duplicate control name "QUORVEL1" (controls[0] has )"
                   R"("Quorvel1"))"},
        {"text not UTF-8", badText, refused + "controls[0].bag[1].value: text is not valid UTF-8"},
        {"geometry not a number", nanLeft,
         refused + R"(controls[0].left: expected a number of at least -3.4028235e+38 that fits )"
                   R"(a Single, found "NaN")"},
    };
    writeBytes(file, kOldBytes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        FailingFileOps ops({});
        auto r = formfile::save(file, c.form, &ops);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().message, c.expected);
        EXPECT_EQ(ops.log, Log{});
        EXPECT_EQ(readBytes(file), kOldBytes);
    }
}

} // namespace
} // namespace formfile_test
