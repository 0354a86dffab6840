// Random operation sequences on a control in the in-memory host: puts of any value to any
// property by name, clicks, keys, focus changes, resizes, property bags read and written,
// caption edits, failing child sets; the invariants are checked after every operation.
#include <chrono>
#include <cstdlib>
#include <string>

#include "harness/harness.h"
#include "harness/report.h"

namespace {
// One input runs at most this many operations, so that no input takes long even on a grid of
// 10,000 items.
constexpr long kMaxSteps = 48;

std::chrono::milliseconds slowLimit() {
    const char* env = std::getenv("QUORVEL_FUZZ_SLOW_MS");
    return std::chrono::milliseconds(env != nullptr ? std::atol(env) : 2000);
}

std::string history(const quorvel::fuzz::Harness& h) {
    std::string s = "operations, the last one broke it:";
    for (const std::string& op : h.recent())
        s += "\n  " + op;
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::chrono::milliseconds limit = slowLimit();
    quorvel::fuzz::BytesSource src(data, size);
    quorvel::fuzz::Options options;
    options.faults = true;
    // The first byte: the grid to start from, 1 to 4 rows of 1 to 4 columns, and whether a
    // backend observes the scene.
    const uint8_t first = src.byte();
    options.rows = static_cast<int16_t>(1 + (first & 3));
    options.cols = static_cast<int16_t>(1 + ((first >> 2) & 3));
    options.observe = (first & 0x10) != 0;
    quorvel::fuzz::Harness h(options);
    while (!src.exhausted() && h.steps() < kMaxSteps) {
        const auto before = h.slowestStep();
        std::string broken = h.step(src);
        if (!broken.empty()) quorvel::fuzz::finding(broken, history(h));
        if (h.slowestStep() != before && limit.count() > 0 && h.slowestStep() > limit)
            quorvel::fuzz::finding(
                "one operation took " +
                    std::to_string(
                        std::chrono::duration_cast<std::chrono::milliseconds>(h.slowestStep())
                            .count()) +
                    " ms",
                history(h));
    }
    return 0;
}
