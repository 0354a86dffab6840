// Keyboard: the arrows, Home and End move the focus mark; Enter selects or clears the item
// under it; ClearValueKey clears the selection. Every key then reaches the container.
#include <algorithm>
#include <array>
#include <iterator>

#include "host/arith.h"
#include "host/keys.h"
#include "model/quorvel.h"

namespace quorvel {

using namespace host::vk;

Status Quorvel::MoveFocus(int16_t KeyCode) {
    // The mark comes off first: a move redraws it even when it stays on the same item.
    QV_ASSIGN(host::Label * from, Label1_.member(FocusItem_));
    QV_TRY(from->SetBorderStyle(0));
    bool moved = false;
    int16_t to = 0;
    QV_TRY(NextFocus(KeyCode, moved, to));
    // Rows and Cols not yet laid out (read from a bag, or a rebuild that failed) can point past
    // the items: the cursor never leaves them.
    if (!Label1_.exists(to)) return Err::Subscript;
    FocusItem_ = to;
    return MarkCaption(FocusItem_);
}

Status Quorvel::FocusOn(int16_t Index) {
    if (!host_.Enabled()) return {};
    if (!Label1_.exists(Index)) return Err::Subscript;
    if (!items_.available(Index)) return {}; // the mark never rests on an unavailable item
    QV_ASSIGN(host::Label * from, Label1_.member(FocusItem_));
    QV_TRY(from->SetBorderStyle(0));
    FocusItem_ = Index;
    return MarkCaption(FocusItem_);
}

Status Quorvel::NextFocus(int16_t KeyCode, bool& moved, int16_t& to) {
    return NextFocusFrom(FocusItem_, KeyCode, moved, to);
}

Status Quorvel::NextFocusFrom(int16_t f, int16_t KeyCode, bool& moved, int16_t& to) {
    using host::add16;
    using host::mul16;
    using host::sub16;
    QV_ASSIGN(const int16_t last, host::to16(Image1_.Count() - 1));
    moved = true;
    switch (KeyCode) {
    case kRight:
        to = f < last ? static_cast<int16_t>(f + 1) : int16_t{0};
        return {};
    case kLeft:
        to = f != 0 ? static_cast<int16_t>(f - 1) : last;
        return {};
    case kHome:
        moved = f != 0;
        to = 0;
        return {};
    case kEnd:
        moved = f != last;
        to = last;
        return {};
    case kUp: {
        // Up and Down walk the grid column by column, cyclically.
        QV_ASSIGN(const int16_t c, Cols());
        QV_ASSIGN(const int16_t r, Rows());
        if (f == 0) {
            to = last;
            return {};
        }
        QV_ASSIGN(const int16_t above, sub16(f, c));
        if (above < 0) {
            QV_ASSIGN(const int16_t rowsLess1, sub16(r, 1));
            QV_ASSIGN(const int16_t span, mul16(rowsLess1, c));
            QV_ASSIGN(const int16_t bottom, add16(f, span));
            QV_ASSIGN(to, sub16(bottom, 1));
        } else {
            to = above;
        }
        return {};
    }
    case kDown: {
        QV_ASSIGN(const int16_t c, Cols());
        QV_ASSIGN(const int16_t r, Rows());
        if (f == last) {
            to = 0;
            return {};
        }
        QV_ASSIGN(const int16_t below, add16(f, c));
        if (below > last) {
            QV_ASSIGN(const int16_t rowsLess1, sub16(r, 1));
            QV_ASSIGN(const int16_t span, mul16(rowsLess1, c));
            QV_ASSIGN(const int16_t top, sub16(f, span));
            QV_ASSIGN(to, add16(top, 1));
        } else {
            to = below;
        }
        return {};
    }
    default:
        moved = false;
        return {};
    }
}

Status Quorvel::KeyDown(int16_t& KeyCode, int16_t& Shift) {
    if (!host_.Enabled()) return {};
    switch (KeyCode) {
    case kRight:
    case kLeft:
    case kHome:
    case kEnd:
    case kUp:
    case kDown: {
        if (!items_.allAvailable()) {
            // Disabled and hidden items are stepped over; with none to go to, nothing moves.
            bool moved = false;
            int16_t to = 0;
            QV_TRY(NextAvailableFocus(KeyCode, moved, to));
            if (!moved || !Label1_.exists(to)) break;
            QV_ASSIGN(host::Label * from, Label1_.member(FocusItem_));
            QV_TRY(from->SetBorderStyle(0));
            FocusItem_ = to;
            QV_TRY(MarkCaption(to));
            break;
        }
        // Home and End touch nothing when the mark is already there.
        if (KeyCode == kHome || KeyCode == kEnd) {
            bool moved = false;
            int16_t to = 0;
            QV_TRY(NextFocus(KeyCode, moved, to));
            if (!moved) break;
        }
        QV_TRY(MoveFocus(KeyCode));
        break;
    }
    case kEnter:
        QV_TRY(EnterKey());
        break;
    default:
        if (KeyCode == ClearValueKey_) QV_TRY(ClearKey());
        break;
    }
    // Shift is never examined; both arguments reach the container as the same storage.
    std::array<host::EventArg, 2> args{&KeyCode, &Shift};
    host_.RaiseEvent(host::EventId::KeyDown, args);
    return {};
}

const Quorvel::Reachable& Quorvel::ReachableItems(int rows, int cols) {
    Reachable& r = reachable_;
    const int n = Image1_.Count();
    if (r.count == n && r.rows == rows && r.cols == cols && r.revision == items_.revision())
        return r;
    r.revision = items_.revision();
    r.rows = rows;
    r.cols = cols;
    r.count = n;
    r.byIndex.clear();
    r.byColumn.clear();
    for (int i = 0; i < n; ++i)
        if (items_.available(i)) r.byIndex.push_back(static_cast<int16_t>(i));
    for (int c = 0; c < cols; ++c)
        for (int row = 0; row < rows; ++row)
            if (const int i = row * cols + c; items_.available(i))
                r.byColumn.push_back(static_cast<int16_t>(i));
    return r;
}

Status Quorvel::NextAvailableFocus(int16_t KeyCode, bool& moved, int16_t& to) {
    const int n = Image1_.Count();
    moved = false;
    to = FocusItem_;
    // Items that fill their grid: the next reachable one in the key's order, found by search
    // (with a check on every set, the plain walk below is the reference it must match).
    const Result<int16_t> rowsSet = Rows(), colsSet = Cols();
    const int rows = rowsSet.ok() ? *rowsSet : 0, cols = colsSet.ok() ? *colsSet : 0;
    if (!host_.scene().checked() && n > 0 && rows > 0 && cols > 0 && rows * cols == n &&
        Label1_.Count() == n) {
        const Reachable& r = ReachableItems(rows, cols);
        const bool vertical = KeyCode == kUp || KeyCode == kDown;
        const std::vector<int16_t>& order = vertical ? r.byColumn : r.byIndex;
        if (order.empty()) return {};
        // An item's place in that order: its index, or (Up and Down) column-major.
        auto place = [&](int i) { return vertical ? (i % cols) * rows + i / cols : i; };
        const int f = place(FocusItem_);
        auto before = [&](int16_t a, int b) { return place(a) < b; };
        int16_t next = 0;
        if (KeyCode == kHome) {
            next = order.front();
        } else if (KeyCode == kEnd) {
            next = order.back();
        } else if (KeyCode == kRight || KeyCode == kDown) {
            // The first past the focus, else round to the first.
            auto it = std::partition_point(order.begin(), order.end(),
                                           [&](int16_t a) { return place(a) <= f; });
            next = it != order.end() ? *it : order.front();
        } else if (KeyCode == kLeft || KeyCode == kUp) {
            auto it = std::partition_point(order.begin(), order.end(),
                                           [&](int16_t a) { return before(a, f); });
            next = it != order.begin() ? *std::prev(it) : order.back();
        } else {
            return {};
        }
        to = next;
        moved = KeyCode == kHome || KeyCode == kEnd ? to != FocusItem_ : true;
        return {};
    }
    if (KeyCode == kHome || KeyCode == kEnd) {
        // The first (or last) item the user can reach; nothing when the mark is already there.
        const bool home = KeyCode == kHome;
        for (int k = 0; k < n; ++k) {
            const int i = home ? k : n - 1 - k;
            if (!items_.available(i)) continue;
            to = static_cast<int16_t>(i);
            moved = to != FocusItem_;
            return {};
        }
        return {};
    }
    // Each step follows the key's own rule from where the last one landed, so the wrap-around
    // goes on to the next reachable item; n steps visit every item of a full grid.
    int16_t at = FocusItem_;
    for (int step = 0; step < n; ++step) {
        bool stepped = false;
        QV_TRY(NextFocusFrom(at, KeyCode, stepped, at));
        if (!stepped) return {};
        if (items_.available(at) && Label1_.exists(at)) {
            moved = true;
            to = at;
            return {};
        }
    }
    return {};
}

Status Quorvel::EnterKey() {
    const int16_t f = FocusItem_;
    if (!items_.available(f)) return {};
    QV_ASSIGN(const host::Image* selectedGlyph, std::as_const(Image2_).member(f));
    const int16_t look = selectedGlyph->Visible() ? host::kTrue : host::kFalse;
    if ((ClearValue_ & look) != 0) {
        QV_TRY(SetSelectedLook(f, false));
        Value_ = Variant::integer(0);
        return {};
    }
    QV_TRY(SetSelectedLook(CurrentItem_, false));
    // CurrentItem moves first, so that it names the item whose look is being drawn even when
    // drawing fails: a later click then takes that look off again.
    CurrentItem_ = f;
    QV_TRY(SetSelectedLook(f, true));
    QV_ASSIGN(const int16_t value, host::add16(CurrentItem_, 1));
    Value_ = Variant::integer(value);
    return {};
}

Status Quorvel::ClearKey() {
    // Clears whatever ClearValue says; CurrentItem, FocusItem and the marks stay.
    const int count = Label1_.Count();
    for (int i = 0; i < count; ++i)
        QV_TRY(SetSelectedLook(i, false));
    Value_ = Variant::integer(0);
    return {};
}

} // namespace quorvel
