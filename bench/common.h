// Shared pieces of the benchmarks: a container that records nothing, controls of a given grid,
// the grid shapes, heap and resident-size probes, and the figures kept for the ratio table.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/memory/site.h"
#include "model/quorvel.h"

namespace quorvel::bench {

// A container that only counts what it is told, so that the control's own work is measured.
using QuietSite = host::memory::Site;

// The grid shapes every size-dependent benchmark runs at: 1, 100, 1,024 and 10,000 items.
inline void gridShapes(benchmark::internal::Benchmark* b) {
    for (int side : {1, 10, 32, 100})
        b->Args({side, side});
    b->ArgNames({"rows", "cols"});
}

// "c1;c2;...;cN;" with a tag, so that two lists differ in every record.
std::string captionList(int n, std::string_view tag);

// A shown control of rows x cols items captioned from captionList(n, "c").
struct Control {
    QuietSite site;
    Quorvel q{site};
    Control(int rows, int cols);
};

// Aborts the benchmark run with a message when a status is a failure.
void check(host::Status st, const char* what);

// Bytes the allocator has handed out and not taken back (arena and mmapped blocks).
size_t heapInUse();
// The process's resident size in bytes.
size_t residentBytes();

// Per-iteration real times (ns) of named figures, one a repetition, kept for the ratio tables.
struct Figures {
    std::map<std::string, std::vector<double>> ns;
    static Figures& get();
};

} // namespace quorvel::bench
