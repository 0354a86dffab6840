// Scripts of the automation language on the in-memory host: any text runs to its end, every
// control it made keeps its invariants, and `bag save` / `bag load` go through form-file text
// kept in memory (never the disk).
#include <map>
#include <sstream>
#include <string>

#include "automation/headless.h"
#include "automation/interpreter.h"
#include "formfile/formfile.h"
#include "harness/harness.h"
#include "harness/report.h"

namespace {
using namespace quorvel;

// A script runs at most this many lines: with handlers 32 deep, each line can already make many
// calls on a grid of 10,000 items.
constexpr size_t kMaxLines = 48;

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
    automation::HeadlessDriver driver;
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
