// The keys on a 3 x 3 grid, as every Qt backend's tests press them: where the focus mark lies
// after each press, from item 0. The widget and the Qt Quick item walk the same table, so that
// both follow the same key rules.
#pragma once

#include <Qt>

#include <vector>

namespace quorvel::testsupport {

struct KeyWalk {
    Qt::Key key;
    std::vector<int> path; // the mark after each press, from item 0
};

inline const std::vector<KeyWalk>& gridKeyWalks() {
    static const std::vector<KeyWalk> walks = {
        // Down goes down a column and on to the top of the next; Up is the reverse.
        {Qt::Key_Down, {3, 6, 1, 4, 7, 2, 5, 8, 0}},
        {Qt::Key_Up, {8, 5, 2, 7, 4, 1, 6, 3, 0}},
        {Qt::Key_Right, {1, 2, 3, 4, 5, 6, 7, 8, 0}},
        {Qt::Key_Left, {8, 7}},
        {Qt::Key_End, {8, 8}},
        {Qt::Key_Home, {0}},
    };
    return walks;
}

// The key a mirrored (right-to-left) control takes for `key`: the arrows follow the screen.
inline Qt::Key mirroredKey(Qt::Key key) {
    return key == Qt::Key_Left ? Qt::Key_Right : key == Qt::Key_Right ? Qt::Key_Left : key;
}

} // namespace quorvel::testsupport
