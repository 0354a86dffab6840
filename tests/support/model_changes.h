// The changes of a model of the rows A B C D with C chosen, as every Qt backend's tests make
// them: where the choice goes, what the signals say and which items change. The widget and the
// Qt Quick item run the same table, so that both follow the same rules.
#pragma once

#include <QSortFilterProxyModel>
#include <QStringListModel>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel::testsupport {

struct ModelChange {
    const char* name;
    bool proxy; // the control shows a sort and filter proxy of the list
    std::function<void(QStringListModel&, QSortFilterProxyModel&)> change;
    std::string captions; // the items' captions after it, comma-separated
    int value;            // Value after it: the chosen item + 1, 0 for none
    // The value and current-value signals it brings: "value 4", "currentValue none".
    std::vector<std::string> signalLines;
    // The items painted again (their captions changed) and those left alone.
    std::vector<int> repainted, untouched;
};

// How a test's listing shows a change: by its name.
inline void PrintTo(const ModelChange& c, std::ostream* os) {
    *os << c.name;
}

// A test name of the change's name: "insert before the choice" -> "InsertBeforeTheChoice".
inline std::string modelChangeName(const ModelChange& c) {
    std::string out;
    bool up = true;
    for (const char* p = c.name; *p != 0; ++p) {
        const char ch = *p;
        const bool alnum =
            (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
        if (!alnum) {
            up = true;
            continue;
        }
        out += up && ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
        up = false;
    }
    return out;
}

inline const std::vector<ModelChange>& modelChanges() {
    using M = QStringListModel;
    using P = QSortFilterProxyModel;
    static const std::vector<ModelChange> changes = {
        {"insert before the choice",
         false,
         [](M& m, P&) {
             m.insertRows(0, 1);
             m.setData(m.index(0), "X");
         },
         "X,A,B,C,D",
         4,
         {"value 4"},
         {0, 1, 2, 3, 4},
         {}},
        {"insert after the choice",
         false,
         [](M& m, P&) {
             m.insertRows(4, 1);
             m.setData(m.index(4), "E");
         },
         "A,B,C,D,E",
         3,
         {},
         {4},
         {0, 1, 2, 3}},
        {"remove the chosen row",
         false,
         [](M& m, P&) { m.removeRows(2, 1); },
         "A,B,D",
         0,
         {"value 0", "currentValue none"},
         {2, 3},
         {0, 1}},
        {"remove a row after the choice",
         false,
         [](M& m, P&) { m.removeRows(3, 1); },
         "A,B,C",
         3,
         {},
         {3},
         {0, 1, 2}},
        {"move the chosen row to the front",
         false,
         [](M& m, P&) { m.moveRows({}, 2, 1, {}, 0); },
         "C,A,B,D",
         1,
         {"value 1"},
         {0, 1, 2},
         {3}},
        {"move a row from after the choice to before it",
         false,
         [](M& m, P&) { m.moveRows({}, 3, 1, {}, 0); },
         "D,A,B,C",
         4,
         {"value 4"},
         {0, 1, 2, 3},
         {}},
        {"new text for the chosen row",
         false,
         [](M& m, P&) { m.setData(m.index(2), "Cc"); },
         "A,B,Cc,D",
         3,
         {"currentValue Cc"},
         {2},
         {0, 1, 3}},
        {"a layout change: the list sorted",
         false,
         [](M& m, P&) { m.sort(0, Qt::DescendingOrder); },
         "D,C,B,A",
         2,
         {"value 2"},
         {0, 1, 2, 3},
         {}},
        {"the proxy sorted",
         true,
         [](M&, P& p) { p.sort(0, Qt::DescendingOrder); },
         "D,C,B,A",
         2,
         {"value 2"},
         {0, 1, 2, 3},
         {}},
        {"the proxy filters the chosen row out",
         true,
         [](M&, P& p) { p.setFilterRegularExpression(QStringLiteral("^[ABD]$")); },
         "A,B,D",
         0,
         {"value 0", "currentValue none"},
         {2, 3},
         {0, 1}},
        {"the proxy filters a row before the choice out",
         true,
         [](M&, P& p) { p.setFilterRegularExpression(QStringLiteral("^[BCD]$")); },
         "B,C,D",
         2,
         {"value 2"},
         {0, 1, 2, 3},
         {}},
        {"reset",
         false,
         [](M& m, P&) {
             m.setStringList({"W", "X"});
         },
         "W,X",
         0,
         {"value 0", "currentValue none"},
         {0, 1, 2, 3},
         {}},
    };
    return changes;
}

} // namespace quorvel::testsupport
