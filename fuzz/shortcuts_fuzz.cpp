// The layout's shortcuts against the plain layout: the same operations on two controls, one of
// them with the shortcuts off, must give the same results, change reports, events, repaint
// notifications and the same scene after every operation. A difference means that a skipped
// layout would have changed something.
#include <string>

#include "harness/harness.h"
#include "harness/report.h"

namespace {
constexpr long kMaxSteps = 48;

std::string history(const quorvel::fuzz::Harness& h) {
    std::string s = "operations on the control with shortcuts:";
    for (const std::string& op : h.recent())
        s += "\n  " + op;
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte: the grid to start from, and whether a backend observes the scene.
    quorvel::fuzz::Options options;
    options.faults = true;
    options.rows = static_cast<int16_t>(1 + (data[0] & 3));
    options.cols = static_cast<int16_t>(1 + ((data[0] >> 2) & 3));
    options.observe = (data[0] & 0x10) != 0;
    quorvel::fuzz::Options plain = options;
    plain.shortcuts = false;
    quorvel::fuzz::Harness a(options), b(plain);
    quorvel::fuzz::BytesSource sa(data + 1, size - 1), sb(data + 1, size - 1);
    while (!sa.exhausted() && a.steps() < kMaxSteps) {
        std::string broken = a.step(sa);
        if (!broken.empty()) quorvel::fuzz::finding(broken, history(a));
        broken = b.step(sb);
        if (!broken.empty()) quorvel::fuzz::finding("without shortcuts: " + broken, history(b));
        const std::string& opA = a.recent().back();
        const std::string& opB = b.recent().back();
        if (opA != opB)
            quorvel::fuzz::finding("the two controls answered differently: \"" + opA +
                                       "\" and without shortcuts \"" + opB + "\"",
                                   history(a));
        if (a.site().trace != b.site().trace)
            quorvel::fuzz::finding("change reports or events differ", history(a));
        if (a.observer().trace != b.observer().trace)
            quorvel::fuzz::finding("repaint notifications differ", history(a));
        if (quorvel::fuzz::stateDigest(a.control()) != quorvel::fuzz::stateDigest(b.control()))
            quorvel::fuzz::finding("the controls differ after the operation", history(a));
    }
    return 0;
}
