// Runs full layouts of a shown control with callgrind collecting only around them.
// Usage: quorvel_callgrind_layout ROWS COLS LAYOUTS [full|unchanged]
//   full       each layout follows a title change (the layout's inputs changed: it runs whole)
//   unchanged  each layout follows a setter that changes nothing the layout reads
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common.h"

int main(int argc, char** argv) {
    using namespace quorvel;
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ROWS COLS LAYOUTS [full|unchanged]\n", argv[0]);
        return 2;
    }
    const int rows = std::atoi(argv[1]);
    const int cols = std::atoi(argv[2]);
    const int layouts = std::atoi(argv[3]);
    const bool full = argc < 5 || std::strcmp(argv[4], "unchanged") != 0;

    bench::Control c(rows, cols);
    // One layout outside the count, so that the measured ones all start from the same state.
    bench::check(c.q.SetCaption("B"), "SetCaption");
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < layouts; ++i) {
        if (full)
            bench::check(c.q.SetCaption(i % 2 == 0 ? "A" : "B"), "SetCaption");
        else
            bench::check(c.q.SetClearValueKey(113), "SetClearValueKey");
    }
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("%d layouts of %d items, %ld reports\n", layouts, rows * cols, c.site.changes);
    return 0;
}
