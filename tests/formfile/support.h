// Helpers shared by the form-file tests.
#pragma once

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formfile/fileops.h"
#include "formfile/formfile.h"
#include "host/bag.h"

namespace formfile_test {

using namespace quorvel;
using host::Variant;
using host::VarType;

// Same type and the same bits: -0.0 differs from 0.0, any NaN equals any NaN.
inline bool sameValue(const Variant& a, const Variant& b) {
    // The type check comes first, so the raw accessors below read both values as the same type.
    if (a.type() != b.type()) return false;
    if (a.type() == VarType::Single) {
        if (std::isnan(a.rawSingle())) return std::isnan(b.rawSingle());
        // Comparing bits tells the zeros apart: 0.0f is 0x00000000 and -0.0f is 0x80000000, though
        // == calls them equal. A NaN in b alone also ends here and fails, since its bits match no
        // ordinary number.
        return std::bit_cast<uint32_t>(a.rawSingle()) == std::bit_cast<uint32_t>(b.rawSingle());
    }
    if (a.type() == VarType::Double) {
        if (std::isnan(a.rawDouble())) return std::isnan(b.rawDouble());
        return std::bit_cast<uint64_t>(a.rawDouble()) == std::bit_cast<uint64_t>(b.rawDouble());
    }
    return a == b;
}

// Entries are compared by position, so the same pairs in another order count as different. The
// result carries the sizes or the first differing index, which EXPECT_TRUE then prints.
inline ::testing::AssertionResult sameBag(const host::memory::Bag& a, const host::memory::Bag& b) {
    // Equal sizes keep the index into b within range in the loop below.
    if (a.entries().size() != b.entries().size())
        return ::testing::AssertionFailure()
               << a.entries().size() << " entries against " << b.entries().size();
    for (std::size_t i = 0; i < a.entries().size(); ++i) {
        const auto& [ka, va] = a.entries()[i];
        const auto& [kb, vb] = b.entries()[i];
        if (ka != kb || !sameValue(va, vb))
            return ::testing::AssertionFailure()
                   << "entry " << i << " differs: " << ka << " / " << kb;
    }
    return ::testing::AssertionSuccess();
}

// Binary mode keeps line endings as stored. A file that cannot be opened gives an empty string,
// just as an empty file does.
inline std::string readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces what the file held. The stream closes on return, so a following read sees the bytes; a
// failed open or write is not reported.
inline void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A fresh directory per test, removed afterwards.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X characters in place, so it needs this
        // writable string, and dir_ is copied from it afterwards.
        std::string tmpl = (std::filesystem::temp_directory_path() / "qvform-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        // A directory left without write permission would keep its entries from being removed, so
        // the owner's rights come back first. The error codes keep a failed cleanup from throwing.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    std::vector<std::string> listing() const {
        // Directory iteration has no defined order; the set sorts the names, so a test can compare
        // against a fixed list.
        std::set<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_))
            names.insert(e.path().filename().string());
        return {names.begin(), names.end()};
    }
    std::filesystem::path dir_;
};

// The real file system, except that chosen calls (counted from 1 across all operations) fail
// with a chosen error. A failing close still closes, as close(2) does; every other failing call
// does nothing. Each call is logged by name.
class FailingFileOps : public formfile::FileOps {
public:
    // Each pair is a call number and the error it returns: {3, EIO} makes the third call fail,
    // whichever operation that is. The error must not be 0, which means success.
    explicit FailingFileOps(std::vector<std::pair<int, int>> failures)
        : failures_(std::move(failures)) {}

    std::vector<std::string> log;

    int open(const std::filesystem::path& p, int mode, Handle& out) override {
        if (int e = step("open")) return e;
        return real_.open(p, mode, out);
    }
    int write(Handle h, std::string_view d) override {
        if (int e = step("write")) return e;
        return real_.write(h, d);
    }
    int flush(Handle h) override {
        if (int e = step("flush")) return e;
        return real_.flush(h);
    }
    int fsync(Handle h) override {
        if (int e = step("fsync")) return e;
        return real_.fsync(h);
    }
    int close(Handle h) override {
        // The real close runs even when a failure is due, so the handle does not leak; the chosen
        // error then takes precedence over the real result.
        int e = step("close");
        int r = real_.close(h);
        return e != 0 ? e : r;
    }
    int rename(const std::filesystem::path& a, const std::filesystem::path& b) override {
        if (int e = step("rename")) return e;
        return real_.rename(a, b);
    }
    int remove(const std::filesystem::path& p) override {
        if (int e = step("remove")) return e;
        return real_.remove(p);
    }

private:
    int step(const char* name) {
        // The log doubles as the call counter. The name goes in before the size is read, so the
        // first call is number 1, and clearing the log would restart the count.
        log.emplace_back(name);
        int n = static_cast<int>(log.size());
        for (auto [at, err] : failures_)
            if (at == n) return err;
        return 0;
    }
    std::vector<std::pair<int, int>> failures_;
    formfile::PosixFileOps real_;
};

} // namespace formfile_test
