// Atomic save: a failure at any step leaves the previous file byte for byte, removes the
// temporary file, and says which step failed and why.

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "host/bag.h"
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

// The system reads a path up to a NUL: "x.json\0.txt" would write x.json. Neither save nor load
// goes near the file.
TEST_F(Save, PathWithANulIsRefusedAndNamesNoFile) {
    const std::string raw = (dir_ / "x.json").string() + std::string("\0.txt", 5);
    const std::filesystem::path path(raw);
    auto saved = formfile::save(path, sampleForm());
    ASSERT_FALSE(saved.ok());
    EXPECT_NE(saved.error().message.find("x.json\\0.txt: cannot save: the path holds a NUL"),
              std::string::npos)
        << saved.error().message;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "x.json"));
    EXPECT_TRUE(std::filesystem::is_empty(dir_));

    writeBytes(dir_ / "x.json", formfile::serialize(sampleForm()));
    auto loaded = formfile::load(path);
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().message.find("x.json\\0.txt: cannot open: the path holds a NUL"),
              std::string::npos)
        << loaded.error().message;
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
        // A failed check ends this row only.
        [&] {
            FailingFileOps ops({});
            auto r = formfile::save(file, c.form, &ops);
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error().message, c.expected);
            EXPECT_EQ(ops.log, Log{});
            EXPECT_EQ(readBytes(file), kOldBytes);
        }();
    }
}

// A 0444 file of another owner in a writable directory was replaced and the shell printed ok;
// a FIFO or a device became a regular file. Now a save refuses, as editors do, a file it may
// not write or that has no write permission at all, and anything that is not a regular file;
// nothing is written and the file stays what it was.
TEST_F(Save, RefusesAReadOnlyTargetAndAnythingButARegularFile) {
    const auto file = dir_ / "form.json";
    const std::string refused = file.string() + ": cannot save: ";
    struct Case {
        const char* label;
        std::function<void()> make;
        std::string expected;
        bool rootOnly = false;
    } cases[] = {
        {"read-only file",
         [&] {
             writeBytes(file, kOldBytes);
             ::chmod(file.c_str(), 0444);
         },
         refused + "the file is read-only (Permission denied); the file is unchanged"},
        {"read-only file of another owner",
         [&] {
             writeBytes(file, kOldBytes);
             ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
             ::chmod(file.c_str(), 0444);
         },
         refused + "the file is read-only (Permission denied); the file is unchanged", true},
        {"read-only file through a link",
         [&] {
             writeBytes(dir_ / "real.json", kOldBytes);
             ::chmod((dir_ / "real.json").c_str(), 0400);
             std::filesystem::create_symlink("real.json", file);
         },
         refused + "'" + (dir_ / "real.json").string() +
             "' (where the link points) is read-only (Permission denied); the file is unchanged"},
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
         refused + "the file is a FIFO, not a regular file; nothing was written"},
        {"device through a link", [&] { std::filesystem::create_symlink("/dev/null", file); },
         refused + "'/dev/null' (where the link points) is a character device, not a regular file; "
                   "nothing was written"},
        {"directory", [&] { std::filesystem::create_directory(file); },
         refused + "the file is a directory, not a regular file; nothing was written"},
        {"links in a loop",
         [&] {
             std::filesystem::create_symlink("b.json", file);
             std::filesystem::create_symlink("form.json", dir_ / "b.json");
         },
         // After 40 links, an even number, the save is back at the first.
         refused + "cannot follow the link '" + file.string() +
             "': Too many levels of symbolic links; the file is unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.rootOnly && ::geteuid() != 0) continue; // only the superuser gives files away
        // A failed check ends this row only.
        [&] {
            std::filesystem::remove_all(dir_);
            std::filesystem::create_directory(dir_);
            c.make();
            const Log before = listing();
            struct stat was {};
            ASSERT_EQ(::lstat(file.c_str(), &was), 0);
            auto r = formfile::save(file, sampleForm());
            ASSERT_FALSE(r.ok());
            EXPECT_EQ(r.error().message, c.expected);
            EXPECT_EQ(listing(), before);
            struct stat now {};
            ASSERT_EQ(::lstat(file.c_str(), &now), 0);
            EXPECT_EQ(now.st_mode, was.st_mode);
            EXPECT_EQ(now.st_ino, was.st_ino);
            if (S_ISREG(now.st_mode)) {
                EXPECT_EQ(readBytes(file), kOldBytes);
            }
        }();
    }
}

// A save through a dangling link replaced the link with a regular file. Now every link is
// followed to the file it names, which the save creates when it does not exist; the links stay.
TEST_F(Save, ThroughADanglingLinkOrAChainCreatesTheTargetAndKeepsTheLinks) {
    const auto link = dir_ / "link.json", hop = dir_ / "sub" / "hop.json";
    std::filesystem::create_directory(dir_ / "sub");
    std::filesystem::create_symlink("sub/hop.json", link); // relative to the link's directory
    std::filesystem::create_symlink("../real.json", hop);
    ASSERT_TRUE(formfile::save(link, sampleForm()).ok());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_symlink(hop));
    EXPECT_EQ(readBytes(dir_ / "real.json"), formfile::serialize(sampleForm()));
    EXPECT_EQ(listing(), (Log{"link.json", "real.json", "sub"}));
}

// The replacement kept the permissions but took the saving process's owner and group. Now it
// keeps the group and, where the process may give it, the owner.
TEST_F(Save, KeepsTheOwnerAndGroupOfTheFileItReplaces) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can make a file of another owner";
    const auto file = dir_ / "form.json";
    writeBytes(file, kOldBytes);
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(file.c_str(), 02664), 0);
    ASSERT_TRUE(formfile::save(file, sampleForm()).ok());
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 02664u); // the set-group-id bit too, which chown clears
    EXPECT_EQ(readBytes(file), formfile::serialize(sampleForm()));
}

// File operations that kill the process once the temporary file holds the form: a save killed
// at its worst moment.
class KilledAtWrite final : public formfile::PosixFileOps {
public:
    int write(Handle h, std::string_view data) override {
        (void)PosixFileOps::write(h, data);
        (void)PosixFileOps::flush(h);
        ::raise(SIGKILL);
        return EIO;
    }
};

// Saves killed part way leave temporary files beside the form. The next save of the same file
// removes those of processes that no longer run, and only those: the temporaries of a running
// process, of other files and names that only look alike stay.
TEST_F(Save, RemovesTheTemporaryFilesThatKilledSavesLeft) {
    const auto file = dir_ / "form.json";
    writeBytes(file, kOldBytes);
    for (int kill = 0; kill < 3; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KilledAtWrite ops;
            (void)formfile::save(file, sampleForm(), &ops);
            ::_exit(0); // not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    // Each killed save already removed the one before it left: one temporary file remains.
    Log left = listing();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].rfind(".form.json.tmp-", 0), 0u) << left[0];
    EXPECT_EQ(readBytes(file), kOldBytes);
    const std::string mine = ".form.json.tmp-" + std::to_string(::getpid()) + "-999999";
    const Log kept{".form.json.tmp-1-2-3", ".form.json.tmp-x-1", ".other.json.tmp-999999999-1",
                   mine};
    for (const auto& name : kept)
        writeBytes(dir_ / name, "kept");

    ASSERT_TRUE(formfile::save(file, sampleForm()).ok());
    Log expected = kept;
    expected.push_back("form.json");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listing(), expected);
    EXPECT_EQ(readBytes(file), formfile::serialize(sampleForm()));
}

} // namespace
} // namespace formfile_test
