// The control's design-time property page, "Quorvel Properties": the numeric layout settings and
// AutoAlign of the first selected control (written when the page is applied), and its captions,
// one grid column at a time (written as soon as an edit ends).
//
// The page reaches the control only by name (get, put and call through its dispatch interface),
// so every write runs the control's setter with all its effects.
#pragma once

#include "quorvel/core_export.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/dispatch.h"
#include "host/form_controls.h"
#include "host/page.h"

namespace quorvel {

using host::Result;
using host::Status;

// "Column 3": the title of grid column `column` (from 0).
QUORVEL_CORE_EXPORT host::Text columnTitle(int column);

class QUORVEL_CORE_EXPORT QuorvelPrprts final : public host::PropertyPageEvents {
public:
    // Page client area, twips: the two frames with their left margin on the right as well.
    static constexpr float kWidth = 4815;
    static constexpr float kHeight = 3805;

    // Creation with the design values of every child, then Initialize.
    QuorvelPrprts();
    QuorvelPrprts(const QuorvelPrprts&) = delete;
    QuorvelPrprts& operator=(const QuorvelPrprts&) = delete;

    // The host object: the container selects controls and applies the page through it.
    host::PropertyPage& page() { return page_; }
    const host::PropertyPage& page() const { return page_; }

    // Index, from 0, of the grid column whose list is shown.
    int16_t CurrentColumn() const { return CurrentColumn_; }

    // The status of the last page handler that ran (selection change, apply, a column button,
    // a key or an edit end in a list), so that a container can show a failure to the designer;
    // success when it succeeded. lastErrorMember names the control's member whose get, put or
    // call failed (empty when the failure was the page's own).
    Status lastError() const { return lastError_; }
    const std::string& lastErrorMember() const { return lastErrorMember_; }

    // ---- children ----------------------------------------------------------------------------
    host::ui::GroupFrame& Frame1() { return Frame1_; } // "Settings"
    host::ui::GroupFrame& Frame2() { return Frame2_; } // "Caption Names"
    // Text1 .. Text7; another k: Subscript.
    Result<host::ui::TextBox*> Text(int k);
    host::ui::CheckBox& Check1() { return Check1_; }
    host::ui::Label& Label7() { return Label7_; }
    host::ui::CommandButton& Command1() { return Command1_; } // next column
    host::ui::CommandButton& Command2() { return Command2_; } // previous column
    host::ui::IndexedControls<host::ui::ListView>& lvw() { return lvw_; }
    // The list of the current column, the visible one.
    host::ui::ListView& CurrentList() { return lvw_[CurrentColumn_]; }

    // ---- what the designer does: one call each, for containers and scripts ----------------------
    Status TypeText(int k, const std::string& text); // text box k receives `text`
    Status SetCheck(int16_t state);                  // Check1 becomes 0, 1 or 2
    Status SelectItem(int row);                      // row (from 1) of the visible list
    // A key goes down in the visible list; true when it started in-place editing.
    Result<bool> KeyDownInList(int16_t keyCode, int16_t shift);
    // The in-place edit of the visible list's selected item ends with `text`.
    Status EndEdit(const std::string& text);

private:
    // ---- handlers ----
    Status SelectionChanged() override;
    Status ApplyChanges() override;
    Status Command1_Click();
    Status Command2_Click();
    Status lvw_KeyDown(int16_t Index, int16_t& KeyCode, int16_t& Shift);
    Status lvw_AfterLabelEdit(int16_t Index, int16_t& Cancel, std::string& NewString);

    // ---- settings (proppage.cpp) ----
    Status Load();
    Status CheckAndCorrect(host::Dispatch& ctl);
    Status WriteSettings(host::Dispatch& ctl);

    // ---- caption editor (caption_editor.cpp) ----
    Status RebuildCaptionLists();
    void UpdateColumnButtons();
    Status NextColumn();
    Status PreviousColumn();
    Status ShowColumn(int16_t column);
    Status WriteBackCaptions(std::string& newString);

    // ---- the first selected control, by name ----
    Result<host::Dispatch*> FirstSelected() const;
    Result<host::Variant> Get(host::Dispatch& ctl, std::string_view name);
    Result<int16_t> GetInteger(host::Dispatch& ctl, std::string_view name);
    Status Put(host::Dispatch& ctl, std::string_view name, const host::Variant& v);
    Status Call(host::Dispatch& ctl, std::string_view name);
    // CaptionNames becomes its current value followed by `tail`.
    Status AppendCaptions(host::Dispatch& ctl, std::string_view tail);
    // Records a handler's outcome for lastError.
    Status Finish(Status st);

    void MarkChanged() { page_.SetChanged(true); }

    host::PropertyPage page_; // first: the children below register with its surface
    host::ui::GroupFrame Frame1_;
    host::ui::GroupFrame Frame2_;
    // The captions beside the boxes, in the settings frame's order (Label7 is the column title).
    host::ui::Label Label1_, Label2_, Label3_, Label4_, Label5_, Label6_, Label8_, Label9_;
    host::ui::TextBox Text1_, Text2_, Text3_, Text4_, Text5_, Text6_, Text7_;
    host::ui::CheckBox Check1_;
    host::ui::Label Label7_;
    host::ui::CommandButton Command2_, Command1_;
    host::ui::IndexedControls<host::ui::ListView> lvw_;

    int16_t CurrentColumn_ = 0;
    Status lastError_;
    std::string lastErrorMember_;
};

} // namespace quorvel
