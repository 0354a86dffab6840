// Items for a shown QuorvelWidget of 100 columns, counted by callgrind (collecting only around
// the step named):
//   captions     the captions given as a caption list: rows, then setCaptions
//   model        the same captions as the rows of a QStringListModel: setModel
//   datachanged  one row's text changed in the model set before (setData)
//   tooltip      one item's tool tip set by the program, without a model (setItemToolTip)
// Usage: quorvel_callgrind_model ITEMS [captions|model|datachanged|tooltip]
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QStringListModel>
#include <QuorvelWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ITEMS [captions|model|datachanged|tooltip]\n", argv[0]);
        return 2;
    }
    const int items = std::atoi(argv[1]);
    const std::string mode = argv[2];
    constexpr int kCols = 100;
    QApplication app(argc, argv);
    QuorvelWidget widget;
    widget.setCols(kCols);
    widget.show();
    QCoreApplication::processEvents();
    QStringList captions;
    for (int i = 0; i < items; ++i)
        captions << QStringLiteral("c%1").arg(i);
    QStringListModel list(captions);
    if (mode == "datachanged" || mode == "tooltip") {
        if (mode == "datachanged") {
            widget.setModel(&list);
            // Once outside the count: the list's first write copies the strings it shares
            // with `captions`, and the calls' symbols are bound.
            list.setData(list.index(0), QStringLiteral("first"));
        } else {
            widget.setRows((items + kCols - 1) / kCols);
            widget.setCaptions(captions);
            widget.setItemToolTip(0, QStringLiteral("first"));
        }
        QCoreApplication::processEvents();
    }
    const QModelIndex middle = list.index(items / 2);
    CALLGRIND_TOGGLE_COLLECT;
    if (mode == "captions") {
        widget.setRows((items + kCols - 1) / kCols);
        widget.setCaptions(captions);
    } else if (mode == "model") {
        widget.setModel(&list);
    } else if (mode == "datachanged") {
        list.setData(middle, QStringLiteral("changed"));
    } else if (mode == "tooltip") {
        widget.setItemToolTip(items / 2, QStringLiteral("changed"));
    }
    CALLGRIND_TOGGLE_COLLECT;
    QCoreApplication::processEvents();
    std::printf("%s: %d items, %d rows shown\n", mode.c_str(), items,
                static_cast<int>(widget.captions().size()));
    return 0;
}
