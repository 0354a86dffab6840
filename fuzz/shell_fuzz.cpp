// Scripts of the automation language on the in-memory host: any text runs to its end, every
// control it made keeps its invariants, and `bag save` / `bag load` go through form-file text
// kept in memory (never the disk).
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "automation/headless.h"
#include "automation/interpreter.h"
#include "formfile/formfile.h"
#include "harness/harness.h"
#include "harness/report.h"
#include "proppage/quorvel_prprts.h"

namespace {
using namespace quorvel;

// A script runs at most this many lines: with handlers 32 deep, each line can already make many
// calls on a grid of 10,000 items.
constexpr size_t kMaxLines = 48;

// The property page puts CaptionNames once per caption when it loads a control whose list is
// short and whenever a caption edit ends, and every put lays out the whole grid: on 100 x 100
// items one page command takes seconds (a finding of its own, see docs/reliability.md). So that
// no input takes minutes here, the page refuses to load, apply or edit captions for more than
// this many cells.
constexpr long kMaxPageCells = 400;

long cellsOf(Quorvel& q) {
    auto rows = q.Rows(), cols = q.Cols();
    if (!rows.ok() || !cols.ok()) return 0;
    return long{std::max<int16_t>(*rows, 1)} * long{std::max<int16_t>(*cols, 1)};
}

class BoundedPage final : public automation::PlacedPage {
public:
    QuorvelPrprts& page() override { return inner_->page(); }
    automation::Reply select(const std::vector<automation::PlacedControl*>& controls) override {
        if (!controls.empty() && cellsOf(controls[0]->control()) > kMaxPageCells) return refused();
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
        if (tooBig() || box(1) * box(2) > kMaxPageCells) return refused();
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
        if (tooBig()) return refused();
        return inner_->endEdit(text);
    }

private:
    // The edit writes Rows x (lists) captions; the load writes up to Rows x Cols.
    bool tooBig() {
        if (first_ == nullptr) return false;
        Quorvel& q = first_->control();
        auto rows = q.Rows();
        const long lists = inner_->page().lvw().Count();
        return cellsOf(q) > kMaxPageCells ||
               (rows.ok() ? long{std::max<int16_t>(*rows, 1)} : 1) * lists > kMaxPageCells;
    }
    static automation::Reply refused() {
        return automation::Reply::failure("the fuzz target loads no page of more than " +
                                          std::to_string(kMaxPageCells) + " cells");
    }
    std::unique_ptr<automation::PlacedPage> inner_ = automation::makeMemoryPage();
    automation::PlacedControl* first_ = nullptr;
};

// The headless container with the bounded page.
class Driver final : public automation::Driver {
public:
    std::unique_ptr<automation::PlacedControl> place(host::Site& site) override {
        return headless_.place(site);
    }
    automation::Reply screenshot(const std::string& path) override {
        return headless_.screenshot(path);
    }
    std::unique_ptr<automation::PlacedPage> openPage() override {
        return std::make_unique<BoundedPage>();
    }

private:
    automation::HeadlessDriver headless_;
};

class MemoryFiles final : public automation::BagFiles {
public:
    automation::Reply save(const host::MemoryBag& bag, const std::string& path) override {
        formfile::Form form;
        form.controls.push_back({"Quorvel1", 0, 0, 2100, 645, bag});
        std::string text = formfile::serialize(form);
        // As saving to disk does: what would not load back is refused.
        auto back = formfile::parse(text, path);
        if (!back.ok()) return automation::Reply::failure(back.error().message);
        if (std::string d = fuzz::bagDifference(bag, back.value().controls[0].bag); !d.empty())
            fuzz::finding("bag save would lose a setting: " + d, text);
        files_[path] = std::move(text);
        return automation::Reply::ok();
    }
    automation::Reply load(const std::string& path, host::MemoryBag& bag) override {
        auto it = files_.find(path);
        if (it == files_.end()) return automation::Reply::failure(path + ": no such file");
        auto form = formfile::parse(it->second, path);
        if (!form.ok()) fuzz::finding("a saved bag does not load: " + form.error().message);
        bag = form.value().controls[0].bag;
        return automation::Reply::ok();
    }

private:
    std::map<std::string, std::string> files_;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string script(reinterpret_cast<const char*>(data), size);
    size_t lines = 0;
    for (size_t i = 0; i < script.size(); ++i) {
        if (script[i] == '\n' && ++lines == kMaxLines) {
            script.resize(i + 1);
            break;
        }
    }
    Driver driver;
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
