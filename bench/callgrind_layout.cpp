// Runs layouts of a shown control with callgrind collecting only around them, on the in-memory
// host or (built with QUORVEL_BENCH_QT) inside a shown QuorvelWidget, whose scene observer then
// hears every change.
// Usage: quorvel_callgrind_layout ROWS COLS LAYOUTS [full|title|moved|value|unchanged]
//   full       every item visited, none changed: the control forgets its last placement before
//              each title change, outside the count, so that the item loop runs whole
//   title      a title change as a program makes it: only the frame changed
//   moved      a new X_Distance moves every item
//   value      a new Value: the selection moves between the first and the last item
//   unchanged  a setter that changes nothing the layout reads
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common.h"
#include "testing/seams.h"

#ifdef QUORVEL_BENCH_QT
#include <QApplication>
#include <QuorvelWidget>
#endif

int main(int argc, char** argv) {
    using namespace quorvel;
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ROWS COLS LAYOUTS [full|title|moved|value|unchanged]\n",
                     argv[0]);
        return 2;
    }
    const int rows = std::atoi(argv[1]);
    const int cols = std::atoi(argv[2]);
    const int layouts = std::atoi(argv[3]);
    const std::string mode = argc < 5 ? "full" : argv[4];

#ifdef QUORVEL_BENCH_QT
    QApplication app(argc, argv);
    QuorvelWidget widget;
    widget.setCols(cols);
    widget.setRows(rows);
    widget.setCaptionNames(QString::fromStdString(bench::captionList(rows * cols, "c")));
    widget.captionsEdit();
    widget.show();
    QCoreApplication::processEvents();
    Quorvel& q = widget.control();
    auto setValue = [&widget](int v) { widget.setValue(v); };
#else
    bench::Control c(rows, cols);
    Quorvel& q = c.q;
    auto setValue = [&q](int v) { bench::check(q.SetValue(static_cast<int16_t>(v)), "SetValue"); };
#endif
    // One layout outside the count, so that the measured ones all start from the same state.
    bench::check(q.SetCaption("B"), "SetCaption");
    setValue(1);
    for (int i = 0; i < layouts; ++i) {
        if (mode == "full") seams::QuorvelCaches::forgetPlacement(q);
        CALLGRIND_TOGGLE_COLLECT;
        if (mode == "moved")
            bench::check(q.SetX_Distance(i % 2 == 0 ? 15 : 0), "SetX_Distance");
        else if (mode == "value")
            setValue(i % 2 == 0 ? rows * cols : 1);
        else if (mode == "unchanged")
            bench::check(q.SetClearValueKey(113), "SetClearValueKey");
        else
            bench::check(q.SetCaption(i % 2 == 0 ? "A" : "B"), "SetCaption");
        CALLGRIND_TOGGLE_COLLECT;
#ifdef QUORVEL_BENCH_QT
        // The repaint the layout asked for, outside the count.
        QCoreApplication::processEvents();
#endif
    }
    std::printf("%d layouts of %d items\n", layouts, rows * cols);
    return 0;
}
