#include "model/readable_items.h"

#include "model/quorvel.h"

namespace quorvel::readable {

std::vector<int> hiddenItems(const Quorvel& q) {
    std::vector<int> out;
    const int count = q.Label1().Count();
    for (int i : q.itemStates().nonDefaultItems()) {
        if (i >= count) break;
        if (!q.itemStates().visible(i)) out.push_back(i);
    }
    return out;
}

int itemCount(const Quorvel& q) {
    return q.Label1().Count() - static_cast<int>(hiddenItems(q).size());
}

int childOfItem(const Quorvel& q, int item) {
    if (!q.itemStates().visible(item)) return -1;
    int child = item;
    for (int h : hiddenItems(q)) {
        if (h >= item) break;
        --child;
    }
    return child;
}

int itemOfChild(const Quorvel& q, int child) {
    int item = child;
    for (int h : hiddenItems(q)) {
        if (h > item) break;
        ++item;
    }
    return item;
}

} // namespace quorvel::readable
