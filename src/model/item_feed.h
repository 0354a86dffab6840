// Items from a list of rows kept elsewhere (a toolkit's model): the rows' captions and state
// fed to the control, the grid fitted to their number, and the choice kept on its row through
// the list's changes. A backend turns its model's notifications into the calls below; the feed
// decides which items change and where the choice goes.
//
// While a feed is attached, the items are the model's:
//  - Cols stays as set and Rows follows the number of rows: Rows = rows / Cols rounded up, at
//    least 1; the cells past the last row are hidden. The grid holds at most kMaxItems cells in
//    whole rows, and only as many rows as its 16-bit extent places (the rows' tops, and an
//    auto-aligned frame's height, up to 32,767 twips): a longer list shows its first rows and
//    truncated() says so.
//  - Value is the chosen row + 1. The choice follows its row through inserts, removals of other
//    rows, moves and reorders; when its row is removed, or leaves the rows shown, or the list is
//    reset, the control has no choice (Value 0) and reports it.
//  - CaptionNames reads the rows' captions in the joined form; setting CaptionNames or Rows,
//    CaptionsEdit, the item setters and reading settings are refused with Err::ReadOnly, since
//    the model says what they would. Writing settings saves the items as shown.
// Detaching leaves the items as they are, now the control's own.
#pragma once

#include "quorvel/core_export.h"

#include <string>
#include <string_view>

#include "host/status.h"

namespace quorvel {

class Quorvel;

// One row as the control shows it.
struct ItemRow {
    std::string caption;
    bool enabled = true;
    bool visible = true;
    std::string toolTip;
    std::string helpText;
};

// Where the rows come from; read while a change is applied.
class RowSource {
public:
    virtual int rowCount() const = 0;
    // `r` is from 0 to rowCount() - 1.
    virtual ItemRow row(int r) const = 0;

protected:
    ~RowSource() = default;
};

// What a change did, for a backend's own per-item state (icons) and its signals.
struct FeedChange {
    // The items whose row may be a different one or have new data, first to last (none when
    // last < first).
    int first = 0, last = -1;
    int valueBefore = 0, valueAfter = 0;
    int shownBefore = 0, shownAfter = 0;
    bool empty() const { return last < first; }
};

class QUORVEL_CORE_EXPORT ItemFeed {
public:
    // Told of every change applied, also of those a change of Cols brings about.
    class Listener {
    public:
        virtual void itemsChanged(const FeedChange& change) = 0;

    protected:
        ~Listener() = default;
    };

    explicit ItemFeed(Quorvel& control) : q_(control) {}
    ItemFeed(const ItemFeed&) = delete;
    ItemFeed& operator=(const ItemFeed&) = delete;
    // Detaches.
    ~ItemFeed();

    // Binds the control to `source` (which must outlive the binding) and reads every row; the
    // choice is cleared. Another feed attached to the control fails with InvalidCall.
    host::Result<FeedChange> attach(const RowSource& source);
    // The control keeps the items as they are: CaptionNames becomes their joined captions.
    void detach();
    bool attached() const { return source_ != nullptr; }
    // Not owned; nullptr for none.
    void setListener(Listener* listener) { listener_ = listener; }

    // The list's notifications, after the list changed. Rows are numbered from 0; a
    // notification that does not agree with the source's row count reads every row again.
    host::Result<FeedChange> rowsInserted(int first, int count);
    host::Result<FeedChange> rowsRemoved(int first, int count);
    // Rows first to first + count - 1 moved to before row `to`, numbered as before the move.
    host::Result<FeedChange> rowsMoved(int first, int count, int to);
    // The data of rows first to last changed.
    host::Result<FeedChange> rowsChanged(int first, int last);
    // The rows were reordered (a sort); the chosen row is now `choiceRow` (-1: it is gone).
    host::Result<FeedChange> rowsRelaid(int choiceRow);
    // Everything changed: every row read again, the choice cleared.
    host::Result<FeedChange> reset();

    // The rows of the list, the items that show them (at most kMaxItems), and the grid's cells
    // (the items and the empty cells after them).
    int rowCount() const { return rows_; }
    int shown() const { return shown_; }
    int cells() const { return paddedTo_; }
    bool truncated() const { return shown_ < rows_; }
    // The chosen row, -1 for none.
    int choiceRow() const;

    // For the control: fits the grid to the rows before a layout (Cols may have changed).
    host::Status fit();

private:
    // Reads rows [first, last] into the items, clears the items from `shown_` on that were
    // shown before, fits the grid and puts the choice on `choice` (-1 none).
    host::Result<FeedChange> apply(int first, int last, int choice);
    host::Result<FeedChange> applySteps(int first, int last, int choice);
    host::Status store(int first, int last, bool& captions, int& states);
    // Rows from the items shown, the cells past them hidden.
    host::Status fitGrid(int& states);
    void report(std::string_view name);
    int capacity() const;
    // The grid's cells for `shown` items at the current Cols.
    int cellsFor(int shown) const;

    Quorvel& q_;
    const RowSource* source_ = nullptr;
    Listener* listener_ = nullptr;
    int rows_ = 0;
    int shown_ = 0;
    // The cells past the rows that the feed hid, [shown_, paddedTo_).
    int paddedTo_ = 0;
    // The cells the grid has for the items shown (set before it is fitted).
    int cells_ = 1;
    bool fitting_ = false;
};

} // namespace quorvel
