// Scripts of the automation language on the in-memory host: any text runs to its end, every
// control it made keeps its invariants, and `bag save` / `bag load` go through form-file text
// kept in memory (never the disk).
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

#include "automation/headless.h"
#include "automation/interpreter.h"
#include "formfile/fileops.h"
#include "formfile/formfile.h"
#include "harness/harness.h"
#include "harness/platform_driver.h"
#include "harness/report.h"
#include "host/bag.h"
#include "proppage/quorvel_prprts.h"

namespace {
using namespace quorvel;

// A script runs at most this many lines: with handlers 32 deep, each line can already make many
// calls on a grid of 10,000 items.
constexpr size_t kMaxLines = 48;
constexpr size_t kMaxPlatformLines = 12;

// The property page puts CaptionNames once per caption when it loads a control whose list is
// short and whenever a caption edit ends, and each put copies the growing list: the work grows
// with the square of the cells. Loading a one-record list on 100 x 100 cells took 69 ms in a
// release build and 0.7 s under the sanitizers here (before the layout skipped unchanged
// rebuilds, each put also laid out the whole grid, and the load took 8 s; see
// docs/reliability.md). So that no input runs past the time limit, an input gets only a few
// page loads, applies and edits on grids of more than kBigPage cells.
constexpr long kBigPage = 2500;
constexpr int kBigPageCommands = 3;
int g_bigPageCommandsLeft = 0;

long cellsOf(Quorvel& q) {
    auto rows = q.Rows(), cols = q.Cols();
    if (!rows.ok() || !cols.ok()) return 0;
    return long{std::max<int16_t>(*rows, 1)} * long{std::max<int16_t>(*cols, 1)};
}

class BoundedPage final : public automation::PlacedPage {
public:
    QuorvelPrprts& page() override { return inner_->page(); }
    automation::Reply select(const std::vector<automation::PlacedControl*>& controls) override {
        if (!controls.empty() && !allowed(cellsOf(controls[0]->control()))) return refused();
        first_ = controls.empty() ? nullptr : controls[0];
        return inner_->select(controls);
    }
    automation::Reply typeText(int k, const std::string& text) override {
        return inner_->typeText(k, text);
    }
    automation::Reply setCheck(int16_t state) override { return inner_->setCheck(state); }
    automation::Reply apply() override {
        // The grid the apply writes comes from the first two boxes.
        auto box = [this](int k) -> double {
            auto t = inner_->page().Text(k);
            if (!t.ok()) return 1;
            auto v = host::parseNumber((*t)->Text());
            return v.ok() ? std::max(1.0, std::floor(*v)) : 1;
        };
        if (!allowed(std::max<double>(static_cast<double>(cells()), box(1) * box(2))))
            return refused();
        return inner_->apply();
    }
    automation::Reply click(automation::ColumnButton button) override {
        return inner_->click(button);
    }
    automation::Reply selectItem(int row) override { return inner_->selectItem(row); }
    automation::ListKeyReply keyDown(int16_t code, int16_t shift) override {
        return inner_->keyDown(code, shift);
    }
    automation::Reply endEdit(const std::string& text) override {
        if (!allowed(cells())) return refused();
        return inner_->endEdit(text);
    }

private:
    // What a load or an edit writes: Rows x Cols captions, or Rows x (lists) for an edit.
    long cells() {
        if (first_ == nullptr) return 0;
        Quorvel& q = first_->control();
        auto rows = q.Rows();
        const long lists = inner_->page().lvw().Count();
        return std::max(cellsOf(q), (rows.ok() ? long{std::max<int16_t>(*rows, 1)} : 1) * lists);
    }
    static bool allowed(double cells) {
        if (cells <= kBigPage) return true;
        return g_bigPageCommandsLeft-- > 0;
    }
    static automation::Reply refused() {
        return automation::Reply::failure("no more page commands on large grids in this input");
    }
    std::unique_ptr<automation::PlacedPage> inner_ = automation::makeMemoryPage();
    automation::PlacedControl* first_ = nullptr;
};

// The headless container with the bounded page; with `platform`, its surface clicks bring the
// events a platform raises with them, so that handlers fan out.
class Driver final : public automation::Driver {
public:
    explicit Driver(bool platform) {
        if (platform)
            inner_ = std::make_unique<fuzz::PlatformDriver>();
        else
            inner_ = std::make_unique<automation::HeadlessDriver>();
    }
    std::unique_ptr<automation::PlacedControl> place(host::Site& site) override {
        return inner_->place(site);
    }
    automation::Reply screenshot(const std::string& path) override {
        return inner_->screenshot(path);
    }
    std::unique_ptr<automation::PlacedPage> openPage() override {
        return std::make_unique<BoundedPage>();
    }

private:
    std::unique_ptr<automation::Driver> inner_;
};

// The form-file save's file operations on a map in memory: the real save runs (its refusals,
// its read-back check, the temporary file and the rename) and nothing touches the disk.
class MemoryFileOps final : public formfile::FileOps {
public:
    int open(const std::filesystem::path& path, int, Handle& out) override {
        if (files.count(path.string()) != 0 || open_.count(path.string()) != 0) return EEXIST;
        auto [it, added] = open_.emplace(path.string(), std::string());
        // The save hands the handle back and never looks inside it.
        out = reinterpret_cast<Handle>(&*it);
        return 0;
    }
    int write(Handle h, std::string_view data) override {
        entry(h).second += data;
        return 0;
    }
    int flush(Handle) override { return 0; }
    int fsync(Handle) override { return 0; }
    int close(Handle h) override {
        auto& e = entry(h);
        files[e.first] = std::move(e.second);
        open_.erase(e.first);
        return 0;
    }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        auto it = files.find(from.string());
        if (it == files.end()) return ENOENT;
        files[to.string()] = std::move(it->second);
        files.erase(from.string());
        return 0;
    }
    int remove(const std::filesystem::path& path) override {
        return files.erase(path.string()) + open_.erase(path.string()) != 0 ? 0 : ENOENT;
    }
    // Every file is a regular one that this process may write.
    int status(const std::filesystem::path& path, struct stat& out) override {
        if (files.count(path.string()) == 0 && open_.count(path.string()) == 0) return ENOENT;
        out = {};
        out.st_mode = S_IFREG | 0644;
        return 0;
    }
    int readLink(const std::filesystem::path&, std::string&) override { return EINVAL; }
    int writable(const std::filesystem::path&) override { return 0; }
    int list(const std::filesystem::path& dir, std::vector<std::string>& out) override {
        for (const auto& [name, text] : files)
            if (std::filesystem::path(name).parent_path() == dir)
                out.push_back(std::filesystem::path(name).filename().string());
        return 0;
    }
    bool running(long) override { return true; }
    void own(Handle, unsigned, unsigned, int) override {}

    std::map<std::string, std::string> files;

private:
    static std::pair<const std::string, std::string>& entry(Handle h) {
        return *reinterpret_cast<std::pair<const std::string, std::string>*>(h);
    }
    std::map<std::string, std::string> open_;
};

class MemoryFiles final : public automation::BagFiles {
public:
    automation::Reply save(const host::memory::Bag& bag, const std::string& path) override {
        formfile::Form form;
        form.controls.push_back({"Quorvel1", 0, 0, 2100, 645, bag});
        auto saved = formfile::save(path, form, &ops_);
        if (!saved) return automation::Reply::failure(saved.error().message);
        // What was saved loads back as the very bag.
        auto it = ops_.files.find(path);
        if (it == ops_.files.end()) return automation::Reply::ok(); // saved under a link's target
        auto back = formfile::parse(it->second, path);
        if (!back.ok()) fuzz::finding("a saved bag does not load: " + back.error().message);
        if (std::string d = fuzz::bagDifference(bag, back.value().controls[0].bag); !d.empty())
            fuzz::finding("bag save lost a setting: " + d, it->second);
        return automation::Reply::ok();
    }
    automation::Reply load(const std::string& path, host::memory::Bag& bag) override {
        auto it = ops_.files.find(path);
        if (it == ops_.files.end()) return automation::Reply::failure(path + ": no such file");
        auto form = formfile::parse(it->second, path);
        if (!form.ok()) fuzz::finding("a saved bag does not load: " + form.error().message);
        bag = form.value().controls[0].bag;
        return automation::Reply::ok();
    }

private:
    MemoryFileOps ops_;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_bigPageCommandsLeft = kBigPageCommands;
    std::string script(reinterpret_cast<const char*>(data), size);
    // Inputs whose first byte is odd run on the platform's events: a line can then run
    // kMaxHandlerRuns handlers rather than 32, so they get fewer lines.
    const bool platform = size > 0 && (data[0] & 1) != 0;
    const size_t maxLines = platform ? kMaxPlatformLines : kMaxLines;
    size_t lines = 0;
    for (size_t i = 0; i < script.size(); ++i) {
        if (script[i] == '\n' && ++lines == maxLines) {
            script.resize(i + 1);
            break;
        }
    }
    Driver driver(platform);
    std::ostringstream out;
    automation::Interpreter interp(driver, out);
    MemoryFiles files;
    interp.setBagFiles(&files);
    std::istringstream in(script);
    interp.run(in);
    for (int n = 1; n <= interp.instanceCount(); ++n) {
        if (std::string broken = fuzz::checkControl(interp.instance(n)->control()); !broken.empty())
            fuzz::finding("control " + std::to_string(n) + ": " + broken,
                          "script:\n" + script + "\ntranscript:\n" + out.str());
    }
    return 0;
}
