// The caption list editor: one list per grid column, only the current column's shown; each
// finished edit rewrites the control's whole caption list and has the control show it.
#include <vector>

#include "host/arith.h"
#include "host/keys.h"
#include "model/caption_list.h"
#include "proppage/quorvel_prprts.h"

namespace quorvel {

using host::Variant;
namespace ui = host::ui;

host::Text columnTitle(int column) {
    return {host::Msg::ColumnTitle, {host::Text::number(column + 1)}};
}

// Fills one list per grid column from the control's caption list, completing the list on the
// control first when it has fewer records than cells.
//
// Missing records: a cell without a record shows the default caption, and the control's list
// grows by the default record, one put per cell. Text behind the last ';' (a caption without
// its terminator, which the control's split ignores) would otherwise end up glued to the front
// of the first appended record, so that the control showed the tail glued to the default
// caption where the editor shows the default caption alone. Instead, when such a tail falls on a
// cell that is counted, it is terminated in place (one put appending ";") and shown as that cell's
// caption: no text the designer typed is lost, and the captions the editor shows are exactly those
// the control's split gives. A tail behind all the cells is not counted and is left alone, like any
// record beyond them.
Status QuorvelPrprts::RebuildCaptionLists() {
    QV_ASSIGN(host::Dispatch * ctl, FirstSelected());
    QV_ASSIGN(const int16_t rows, GetInteger(*ctl, "Rows"));
    QV_ASSIGN(const int16_t cols, GetInteger(*ctl, "Cols"));
    QV_ASSIGN(const int16_t cells, host::mul16(rows, cols));
    const int n = cells > 0 ? cells : 0;

    std::vector<std::string> slot(n + 1); // slot 0 unused
    QV_ASSIGN(const Variant stored, Get(*ctl, "CaptionNames"));
    QV_ASSIGN(const std::string list, stored.toString());
    QV_TRY(forEachCell(list, n, [&](int k, std::string_view text, CaptionRecord r) -> Status {
        switch (r) {
        case CaptionRecord::Terminated:
            slot[k] = text;
            return {};
        case CaptionRecord::Unterminated:
            slot[k] = text;
            return AppendCaptions(*ctl, ";");
        case CaptionRecord::Missing:
            break;
        }
        slot[k] = kDefaultCaption;
        return AppendCaptions(*ctl, std::string(kDefaultCaptionNames));
    }));
    // The control shows the (completed) list; for a grid beyond its caption capacity this fails
    // and the lists stay as they were.
    QV_TRY(Call(*ctl, "CaptionsEdit"));

    // One member per grid column; member 0 always stays.
    const int want = cols > 1 ? cols : 1;
    for (int i = lvw_.Count(); i < want; ++i)
        QV_TRY(lvw_.Load(i));
    for (int i = want, count = lvw_.Count(); i < count; ++i)
        QV_TRY(lvw_.Unload(i));

    const int count = lvw_.Count();
    if (CurrentColumn_ + 1 > count) CurrentColumn_ = 0;
    for (int j = 0; j < count; ++j) {
        QV_ASSIGN(ui::ListView * member, lvw_.member(j));
        member->ClearColumnHeaders();
        member->AddColumnHeader(columnTitle(j), member->Width() - 100);
        member->SetHideColumnHeaders(true);
        member->ClearItems();
        std::vector<std::string> column;
        column.reserve(rows > 0 ? static_cast<size_t>(rows) : 0);
        Status st;
        for (int i = 1; i <= rows; ++i) {
            const int k = (j + 1) + (i - 1) * cols;
            if (k < 1 || k > n) {
                st = host::Err::Subscript; // the items before it stay
                break;
            }
            column.push_back(slot[k]);
        }
        member->AddItems(std::move(column));
        QV_TRY(st);
        member->SetVisible(j == CurrentColumn_);
    }
    Label7_.SetCaption(columnTitle(CurrentColumn_));
    UpdateColumnButtons();
    return {};
}

void QuorvelPrprts::UpdateColumnButtons() {
    const int n = lvw_.Count();
    const int c = CurrentColumn_;
    bool next = true, previous = true;
    if (n == 1) {
        next = previous = false;
    } else if (c != 0 && c != n - 1) {
        next = previous = true;
    } else if (c == n - 1) {
        next = false;
    } else { // c == 0
        previous = false;
    }
    Command1_.SetEnabled(next);
    Command2_.SetEnabled(previous);
}

Status QuorvelPrprts::ShowColumn(int16_t column) {
    QV_ASSIGN(ui::ListView * shown, lvw_.member(CurrentColumn_));
    QV_ASSIGN(ui::ListView * next, lvw_.member(column));
    shown->SetVisible(false);
    CurrentColumn_ = column;
    next->SetVisible(true);
    Label7_.SetCaption(columnTitle(CurrentColumn_));
    return {};
}

Status QuorvelPrprts::NextColumn() {
    Status st;
    if (CurrentColumn_ + 1 <= lvw_.Count() - 1)
        st = ShowColumn(static_cast<int16_t>(CurrentColumn_ + 1));
    UpdateColumnButtons();
    return st;
}

Status QuorvelPrprts::PreviousColumn() {
    Status st;
    if (CurrentColumn_ - 1 >= 0) st = ShowColumn(static_cast<int16_t>(CurrentColumn_ - 1));
    UpdateColumnButtons();
    return st;
}

Status QuorvelPrprts::Command1_Click() {
    lastErrorMember_.clear();
    return Finish(NextColumn());
}

Status QuorvelPrprts::Command2_Click() {
    lastErrorMember_.clear();
    return Finish(PreviousColumn());
}

// Only the key code counts, and the current column's list acts whatever list got the key. The
// key is not consumed: the list still handles it (the arrows move its selection).
Status QuorvelPrprts::lvw_KeyDown(int16_t, int16_t& KeyCode, int16_t&) {
    lastErrorMember_.clear();
    auto handle = [&]() -> Status {
        switch (KeyCode) {
        case host::vk::kRight:
            return NextColumn();
        case host::vk::kLeft:
            return PreviousColumn();
        case host::vk::kDown:
        case host::vk::kUp:
        case host::vk::kEscape:
            return {};
        default: {
            // Any other key edits the selected caption in place (nothing when none is selected).
            QV_ASSIGN(ui::ListView * list, lvw_.member(CurrentColumn_));
            list->StartLabelEdit();
            return {};
        }
        }
    };
    return Finish(handle());
}

// Every end of an edit carries the new text; the edit is never cancelled.
Status QuorvelPrprts::lvw_AfterLabelEdit(int16_t, int16_t&, std::string& NewString) {
    lastErrorMember_.clear();
    return Finish(WriteBackCaptions(NewString));
}

// The edited caption goes into its list (a ';' typed becomes a blank), then the control's list
// is rewritten from all lists, one put per caption in row-major order, and shown. Records the
// stored list held beyond the grid are dropped.
Status QuorvelPrprts::WriteBackCaptions(std::string& newString) {
    QV_ASSIGN(ui::ListView * list, lvw_.member(CurrentColumn_));
    // The edit belongs to the selected item; a list without one has nothing to write back.
    const int selected = list->SelectedIndex();
    if (selected == 0) return host::Err::ObjectRequired;
    QV_TRY(list->SetItemText(selected, sanitizeCaption(newString)));

    QV_ASSIGN(host::Dispatch * ctl, FirstSelected());
    QV_TRY(Put(*ctl, "CaptionNames", Variant::string("")));
    QV_ASSIGN(const int16_t rows, GetInteger(*ctl, "Rows"));
    const int count = lvw_.Count();
    for (int i = 1; i <= rows; ++i) {
        for (int j = 0; j < count; ++j) {
            QV_ASSIGN(const ui::ListView* member, lvw_.member(j));
            QV_ASSIGN(const std::string caption, member->ItemText(i));
            QV_TRY(AppendCaptions(*ctl, caption + ";"));
        }
    }
    return Call(*ctl, "CaptionsEdit");
}

} // namespace quorvel
