// How a fuzz target reports a finding: what broke and the operations that led there, then an
// abort, which libFuzzer records as a crash together with the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quorvel::fuzz {

[[noreturn]] inline void finding(const std::string& what, const std::string& context = {}) {
    std::fprintf(stderr, "\n==== finding: %s\n", what.c_str());
    if (!context.empty()) std::fprintf(stderr, "%s\n", context.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace quorvel::fuzz
