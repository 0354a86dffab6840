#include "model/item_feed.h"

#include <algorithm>
#include <climits>

#include "host/arith.h"
#include "model/quorvel.h"

namespace quorvel {

using host::Result;
using host::Status;

namespace {
constexpr int kAll = INT_MAX;

// What store() found changed, as the item members report it.
enum StateBits : int { kEnabled = 1, kVisible = 2, kToolTip = 4, kHelpText = 8 };
} // namespace

ItemFeed::~ItemFeed() {
    detach();
}

int ItemFeed::choiceRow() const {
    const auto v = q_.Value();
    return v.ok() && *v > 0 ? *v - 1 : -1;
}

namespace {
// Whether a grid of `rows` rows keeps the layout's 16-bit arithmetic in range: the rows' tops,
// and when auto-aligned the frame's height.
bool rowsFit(long rows, long rowHeight, long yDistance, bool autoAlign) {
    auto in16 = [](long v) { return v >= -32768 && v <= 32767; };
    const long step = rowHeight + yDistance;
    if (!in16(step) || !in16((rows - 1) * step)) return false;
    if (!autoAlign) return true;
    const long gaps = (rows - 1) * yDistance, bands = (rows + 1) * rowHeight;
    return in16(rows + 1) && in16(gaps) && in16(bands) && in16(gaps + bands);
}
} // namespace

int ItemFeed::capacity() const {
    const auto c = q_.Cols();
    const int cols = c.ok() && *c > 0 ? *c : 1;
    if (cols > kMaxItems) return 0;
    // As many rows as the cells allow and the grid's extent holds.
    const long rowHeight = q_.RowHeight().value(), yDistance = q_.Y_Distance().value();
    const bool autoAlign = q_.AutoAlign().value() != 0;
    long rows = std::max<long>(1, std::min<long>(kMaxItems / cols, (rows_ + cols - 1) / cols));
    // The style's cells are placed without the properties' 16-bit arithmetic.
    if (q_.measures_.styled) return static_cast<int>(rows) * cols;
    if (!rowsFit(rows, rowHeight, yDistance, autoAlign)) {
        long lo = 1, hi = rows; // lo fits (or nothing does), hi does not
        while (hi - lo > 1) {
            const long mid = lo + (hi - lo) / 2;
            (rowsFit(mid, rowHeight, yDistance, autoAlign) ? lo : hi) = mid;
        }
        rows = lo;
    }
    return static_cast<int>(rows) * cols;
}

Result<FeedChange> ItemFeed::attach(const RowSource& source) {
    if (q_.feed_ != nullptr && q_.feed_ != this) return Err::InvalidCall;
    q_.feed_ = this;
    source_ = &source;
    // The control's own captions and item state give way to the rows.
    q_.ItemCaptions_ = ItemCaptionTable();
    (void)q_.items_.load(SavedItemStates{});
    ++q_.captionsRevision_;
    q_.placed_.reset();
    const auto cells = host::mul16(q_.Rows().value(), q_.Cols().value());
    shown_ = 0;
    paddedTo_ = cells.ok() ? std::clamp<int>(*cells, 0, kMaxItems) : 0;
    return apply(0, kAll, -1);
}

void ItemFeed::detach() {
    if (source_ == nullptr) return;
    const auto joined = q_.CaptionNames();
    if (joined.ok()) q_.CaptionNames_ = *joined;
    source_ = nullptr;
    if (q_.feed_ == this) q_.feed_ = nullptr;
}

Result<FeedChange> ItemFeed::rowsInserted(int first, int count) {
    if (source_ == nullptr) return Err::InvalidCall;
    if (count < 1 || first < 0 || first > rows_ || source_->rowCount() != rows_ + count)
        return reset();
    int c = choiceRow();
    if (c >= first) c += count;
    return apply(first, kAll, c);
}

Result<FeedChange> ItemFeed::rowsRemoved(int first, int count) {
    if (source_ == nullptr) return Err::InvalidCall;
    if (count < 1 || first < 0 || first + count > rows_ || source_->rowCount() != rows_ - count)
        return reset();
    int c = choiceRow();
    if (c >= first + count)
        c -= count;
    else if (c >= first)
        c = -1;
    return apply(first, kAll, c);
}

Result<FeedChange> ItemFeed::rowsMoved(int first, int count, int to) {
    if (source_ == nullptr) return Err::InvalidCall;
    const int end = first + count; // one past the block
    if (count < 1 || first < 0 || end > rows_ || to < 0 || to > rows_ ||
        source_->rowCount() != rows_)
        return reset();
    if (to >= first && to <= end) return apply(0, -1, choiceRow()); // stays where it is
    int c = choiceRow();
    if (to > end) {
        // The block lands before `to`; the rows between move up by its length.
        if (c >= first && c < end)
            c += to - end;
        else if (c >= end && c < to)
            c -= count;
        return apply(first, to - 1, c);
    }
    // The block lands at `to`; the rows from there to the block move down by its length.
    if (c >= first && c < end)
        c -= first - to;
    else if (c >= to && c < first)
        c += count;
    return apply(to, end - 1, c);
}

Result<FeedChange> ItemFeed::rowsChanged(int first, int last) {
    if (source_ == nullptr) return Err::InvalidCall;
    if (source_->rowCount() != rows_) return reset();
    return apply(std::max(first, 0), last, choiceRow());
}

Result<FeedChange> ItemFeed::rowsRelaid(int choiceRow) {
    if (source_ == nullptr) return Err::InvalidCall;
    return apply(0, kAll, choiceRow);
}

Result<FeedChange> ItemFeed::reset() {
    if (source_ == nullptr) return Err::InvalidCall;
    return apply(0, kAll, -1);
}

Status ItemFeed::store(int first, int last, bool& captions, int& states) {
    ItemStates& items = q_.items_;
    for (int i = first; i <= last; ++i) {
        ItemRow row;
        if (i < shown_)
            row = source_->row(i);
        else
            row.visible = i >= cells_; // an empty cell, or one that leaves the grid
        const bool enabled = items.setEnabled(i, row.enabled);
        const bool visible = items.setVisible(i, row.visible);
        if (enabled) states |= kEnabled;
        if (visible) states |= kVisible;
        if (items.setToolTip(i, std::move(row.toolTip))) states |= kToolTip;
        if (items.setHelpText(i, std::move(row.helpText))) states |= kHelpText;
        if (enabled || visible) q_.ItemLookChanged(i);
        if (q_.ItemCaptions_[i + 1] == row.caption) continue;
        captions = true;
        // Straight to the caption as the item loop would set it, so that the loop need not run.
        if (auto label = q_.Label1_.member(i); label.ok())
            QV_TRY((*label)->SetCaption(row.caption));
        q_.ItemCaptions_.set(i + 1, std::move(row.caption));
    }
    return {};
}

Result<FeedChange> ItemFeed::apply(int first, int last, int choice) {
    // The layouts the steps below run see the grid fitted by these steps, not by fit().
    const bool wasFitting = std::exchange(fitting_, true);
    const Result<FeedChange> r = applySteps(first, last, choice);
    fitting_ = wasFitting;
    if (r.ok() && listener_ != nullptr) listener_->itemsChanged(*r);
    return r;
}

Result<FeedChange> ItemFeed::applySteps(int first, int last, int choice) {
    FeedChange change;
    change.valueBefore = std::max(choiceRow() + 1, 0);
    change.shownBefore = shown_;
    rows_ = std::max(source_->rowCount(), 0);
    shown_ = std::min(rows_, capacity());
    cells_ = cellsFor(shown_);
    last = std::min(last, shown_ - 1);
    // The items that no longer show a row become empty cells.
    const int gone = change.shownBefore - 1;

    // Captions stored on the labels as well leave the items as the last loop placed them.
    const bool placed = q_.placed_ && q_.placed_->captionsRevision == q_.captionsRevision_;
    const uint64_t revision = ++q_.captionsRevision_;
    bool captions = false;
    int states = 0;
    QV_TRY(store(first, last, captions, states));
    QV_TRY(store(shown_, gone, captions, states));
    if (placed && q_.placed_ && q_.captionsRevision_ == revision)
        q_.placed_->captionsRevision = revision;
    if (first <= last) change.first = first, change.last = last;
    if (shown_ <= gone) {
        change.first = change.empty() ? shown_ : std::min(change.first, shown_);
        change.last = std::max(change.last, gone);
    }

    // The choice is stored before the grid shrinks or grows around it, so that no layout in
    // between moves it; it is reported with the rest.
    const int value = choice >= 0 && choice < shown_ ? choice + 1 : 0;
    const bool valueChanged = q_.Value().value() != value;
    if (valueChanged) q_.Value_ = Variant::integer(static_cast<int16_t>(value));

    if (captions) report("CaptionNames");
    static constexpr std::pair<int, std::string_view> kNames[] = {{kEnabled, "ItemEnabled"},
                                                                  {kVisible, "ItemVisible"},
                                                                  {kToolTip, "ItemToolTip"},
                                                                  {kHelpText, "ItemHelpText"}};
    for (const auto& [bit, name] : kNames)
        if ((states & bit) != 0) report(name);
    QV_TRY(fitGrid(states));
    if (valueChanged) report("Value");
    // New texts alone are on the labels already: nothing to lay out.
    if (valueChanged || (states & (kEnabled | kVisible)) != 0 || change.shownBefore != shown_ ||
        !q_.placed_) {
        QV_TRY(q_.Layout());
        if ((states & (kEnabled | kVisible)) != 0) QV_TRY(q_.KeepFocusAvailable());
    }
    change.valueAfter = std::max(choiceRow() + 1, 0);
    change.shownAfter = shown_;
    return change;
}

void ItemFeed::report(std::string_view name) {
    ++q_.reports_;
    q_.host_.PropertyChanged(name);
}

int ItemFeed::cellsFor(int shown) const {
    const auto c = q_.Cols();
    const int cols = c.ok() && *c > 0 ? *c : 1;
    return std::max(1, (shown + cols - 1) / cols) * cols;
}

Status ItemFeed::fitGrid(int& states) {
    const auto c = q_.Cols();
    if (!c.ok() || *c < 1) return {}; // the layout raises Cols first, then fits
    const int cols = *c;
    const int cells = cellsFor(shown_);
    const int rows = cells / cols;
    // Cells past the rows are hidden; cells that left the grid go back to the defaults.
    bool visible = false;
    for (int i = shown_; i < std::min(cells, kMaxItems); ++i)
        visible = q_.items_.setVisible(i, false) || visible;
    bool cleared = false;
    for (int i = std::max(cells, shown_); i < std::min(paddedTo_, kMaxItems); ++i) {
        visible = q_.items_.setVisible(i, true) || visible;
        if (q_.ItemCaptions_[i + 1].empty()) continue;
        q_.ItemCaptions_.set(i + 1, std::string());
        cleared = true;
    }
    if (cleared) ++q_.captionsRevision_;
    paddedTo_ = cells;
    if (visible && (states & kVisible) == 0) report("ItemVisible");
    if (visible) states |= kVisible;
    if (q_.Rows().value() != rows) QV_TRY(q_.PutRows(static_cast<int16_t>(rows)));
    return {};
}

Status ItemFeed::fit() {
    if (source_ == nullptr || fitting_) return {};
    const int shown = std::min(rows_, capacity());
    const int cells = cellsFor(shown);
    const auto c = q_.Cols();
    const int rows = cells / (c.ok() && *c > 0 ? *c : 1);
    if (shown == shown_ && cells == paddedTo_ && q_.Rows().value() == rows) return {};
    // Cols changed: the rows that now show, or no longer show, and the grid around them.
    return apply(std::min(shown, shown_), kAll, choiceRow()).status();
}

} // namespace quorvel
