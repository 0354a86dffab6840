// Runs full layouts of a shown control with callgrind collecting only around them.
// Usage: quorvel_callgrind_layout ROWS COLS LAYOUTS [full|moved|unchanged]
//   full       each layout follows a title change (the layout's inputs changed: it runs whole)
//   moved      each layout follows a new X_Distance: every item moves
//   unchanged  each layout follows a setter that changes nothing the layout reads
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common.h"

int main(int argc, char** argv) {
    using namespace quorvel;
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ROWS COLS LAYOUTS [full|moved|unchanged]\n", argv[0]);
        return 2;
    }
    const int rows = std::atoi(argv[1]);
    const int cols = std::atoi(argv[2]);
    const int layouts = std::atoi(argv[3]);
    const std::string mode = argc < 5 ? "full" : argv[4];

    bench::Control c(rows, cols);
    // One layout outside the count, so that the measured ones all start from the same state.
    bench::check(c.q.SetCaption("B"), "SetCaption");
    CALLGRIND_TOGGLE_COLLECT;
    for (int i = 0; i < layouts; ++i) {
        if (mode == "moved")
            bench::check(c.q.SetX_Distance(i % 2 == 0 ? 15 : 0), "SetX_Distance");
        else if (mode == "unchanged")
            bench::check(c.q.SetClearValueKey(113), "SetClearValueKey");
        else
            bench::check(c.q.SetCaption(i % 2 == 0 ? "A" : "B"), "SetCaption");
    }
    CALLGRIND_TOGGLE_COLLECT;
    std::printf("%d layouts of %d items, %ld reports\n", layouts, rows * cols, c.site.changes);
    return 0;
}
