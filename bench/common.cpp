/*
 * Builds the caption lists and controls the benchmarks run on, stops the run on a failed status,
 * and reads the process's memory figures.
 */
#include "common.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace quorvel::bench {

std::string captionList(int n, std::string_view tag) {
    std::string s;
    // Eight bytes a record hold a one-letter tag and up to six digits; longer records only make
    // the string grow.
    s.reserve(static_cast<size_t>(n) * 8);
    for (int i = 1; i <= n; ++i) {
        s += tag;
        s += std::to_string(i);
        s += ';';
    }
    return s;
}

void check(host::Status st, const char* what) {
    if (st.ok()) return;
    std::fprintf(stderr, "%s failed with error %d\n", what, st.code());
    std::abort();
}

Control::Control(int rows, int cols) {
    check(q.userControl().SetSize(kDesignWidth, kDesignHeight), "SetSize");
    check(q.Show(), "Show");
    check(q.SetCols(static_cast<int16_t>(cols)), "SetCols");
    check(q.SetRows(static_cast<int16_t>(rows)), "SetRows");
    check(q.SetCaptionNames(captionList(rows * cols, "c")), "SetCaptionNames");
    check(q.CaptionsEdit(), "CaptionsEdit");
}

size_t heapInUse() {
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

size_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t size = 0, resident = 0;
    statm >> size >> resident;
    // statm counts in pages; if it cannot be read, both counts stay 0 and so does the result.
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

Figures& Figures::get() {
    static Figures f;
    return f;
}

} // namespace quorvel::bench
