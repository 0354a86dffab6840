// The per-item members: enabled, shown, tool tip and help text of one item.
#include <algorithm>

#include "model/quorvel.h"

namespace quorvel {

namespace {
// Each accessor below runs this before touching items_. The ItemStates getters answer an
// out-of-range index with defaults instead of an error, and the setters need an index in range.
Status checkIndex(int16_t Index) {
    return ItemStates::inRange(Index) ? Status{} : Status{Err::Subscript};
}
int16_t boolBits(bool v) {
    return v ? host::kTrue : host::kFalse;
}
} // namespace

Result<int16_t> Quorvel::ItemEnabled(int16_t Index) const {
    QV_TRY(checkIndex(Index));
    return boolBits(items_.enabled(Index));
}

Result<int16_t> Quorvel::ItemVisible(int16_t Index) const {
    QV_TRY(checkIndex(Index));
    return boolBits(items_.visible(Index));
}

Result<std::string> Quorvel::ItemToolTip(int16_t Index) const {
    QV_TRY(checkIndex(Index));
    return items_.toolTip(Index);
}

Result<std::string> Quorvel::ItemHelpText(int16_t Index) const {
    QV_TRY(checkIndex(Index));
    return items_.helpText(Index);
}

Status Quorvel::SetItemEnabled(int16_t Index, int16_t bits) {
    QV_TRY(checkIndex(Index));
    QV_TRY(RefuseWhileFed());
    items_.setEnabled(Index, bits != 0);
    QV_TRY(AfterStore("ItemEnabled"));
    return KeepFocusAvailable();
}

Status Quorvel::SetItemVisible(int16_t Index, int16_t bits) {
    QV_TRY(checkIndex(Index));
    QV_TRY(RefuseWhileFed());
    items_.setVisible(Index, bits != 0);
    QV_TRY(AfterStore("ItemVisible"));
    return KeepFocusAvailable();
}

Status Quorvel::SetItemToolTip(int16_t Index, const std::string& v) {
    QV_TRY(checkIndex(Index));
    QV_TRY(RefuseWhileFed());
    items_.setToolTip(Index, v);
    ++reports_;
    host_.PropertyChanged("ItemToolTip");
    return {};
}

Status Quorvel::SetItemHelpText(int16_t Index, const std::string& v) {
    QV_TRY(checkIndex(Index));
    QV_TRY(RefuseWhileFed());
    items_.setHelpText(Index, v);
    ++reports_;
    host_.PropertyChanged("ItemHelpText");
    return {};
}

Status Quorvel::KeepFocusAvailable() {
    const int n = Label1_.Count();
    if (!items_.available(FocusItem_)) {
        for (int step = 1; step < n; ++step) {
            const int to = (FocusItem_ + step) % n;
            if (!items_.available(to)) continue;
            FocusItem_ = static_cast<int16_t>(to);
            break;
        }
    }
    // A mark showing on an item the user can no longer reach moves to the cursor, or goes
    // when no item can take it. Only the captions that may carry a mark are looked at, in the
    // order of a walk over the items.
    bool moveMark = false;
    auto unmark = [&](int i) -> Status {
        if (i < 0 || i >= n || items_.available(i) || Label1_[i].BorderStyle() == 0) return {};
        QV_TRY(Label1_[i].SetBorderStyle(0));
        moveMark = true;
        return {};
    };
    if (!host_.scene().checked() && marksKnown_) {
        std::vector<int> candidates = marked_;
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (int i : candidates)
            QV_TRY(unmark(i));
    } else {
        for (int i : items_.nonDefaultItems()) {
            if (i >= n) break;
            QV_TRY(unmark(i));
        }
    }
    if (moveMark && items_.available(FocusItem_)) return MarkCaption(FocusItem_);
    return {};
}

} // namespace quorvel
