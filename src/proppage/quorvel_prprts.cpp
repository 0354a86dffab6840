// The property page as a whole and its settings frame: creation, load on a selection change,
// and the apply (check and correct the boxes, write them, rebuild the caption lists).
#include "proppage/quorvel_prprts.h"

#include <cmath>

#include "host/arith.h"
#include "model/properties.h"

namespace quorvel {

using host::Variant;
namespace ui = host::ui;

namespace {
constexpr float kBoxWidth = 855, kBoxHeight = 285, kLabelHeight = 255;

ui::Bounds box(float left, float top) {
    return {left, top, kBoxWidth, kBoxHeight};
}
ui::Bounds label(float left, float top, float width) {
    return {left, top, width, kLabelHeight};
}

// A label that shows a member's name, which is never translated.
host::Text member(const char* name) {
    return host::Text::literal(name);
}

// The properties shown in Text1 .. Text7, in box order.
constexpr std::array<QuorvelMember, 7> kBoxMember{
    QuorvelMember::Cols,       QuorvelMember::Rows,  QuorvelMember::ColWidth,
    QuorvelMember::RowHeight,  QuorvelMember::Value, QuorvelMember::X_Distance,
    QuorvelMember::Y_Distance,
};
std::string_view boxProperty(int k) {
    return property(kBoxMember[static_cast<size_t>(k - 1)]).name;
}

// Boxes 1 to 5 hold properties with a floor, the least of their range: a box below it gets
// its text, as does a box that holds no number. The distances' floors depend on the cell.
int16_t leastOf(int k) {
    return property(kBoxMember[static_cast<size_t>(k - 1)]).range.least;
}
std::string notANumber(int k) {
    return k <= 5 ? std::to_string(leastOf(k)) : "0";
}
} // namespace

QuorvelPrprts::QuorvelPrprts()
    : page_(*this, host::Msg::PageTitle, kWidth, kHeight),
      Frame1_(page_.surface(), nullptr, "Frame1", {120, 60, 4575, 1700}, host::Msg::SettingsFrame),
      Frame2_(page_.surface(), nullptr, "Frame2", {120, 1870, 4575, 1875},
              host::Msg::CaptionNamesFrame),
      Label1_(page_.surface(), &Frame1_, "Label1", label(240, 240, 375), member("Cols")),
      Label2_(page_.surface(), &Frame1_, "Label2", label(240, 600, 495), member("Rows")),
      Label3_(page_.surface(), &Frame1_, "Label3", label(2400, 240, 975), member("ColWidth")),
      Label4_(page_.surface(), &Frame1_, "Label4", label(2400, 600, 975), member("RowHeight")),
      Label5_(page_.surface(), &Frame1_, "Label5", label(240, 1320, 615), member("Value")),
      Label6_(page_.surface(), &Frame1_, "Label6", label(240, 960, 855), member("X_Distance")),
      Label8_(page_.surface(), &Frame1_, "Label8", label(2400, 960, 855), member("Y_Distance")),
      Label9_(page_.surface(), &Frame1_, "Label9", label(2760, 1320, 1575),
              host::Text(host::Msg::AutoAlignLabel, {member("AutoAlign")})),
      Text1_(page_.surface(), &Frame1_, "Text1", box(1300, 200), "Text1"),
      Text2_(page_.surface(), &Frame1_, "Text2", box(1300, 560), "Text1"),
      Text3_(page_.surface(), &Frame1_, "Text3", box(3480, 200), "Text1"),
      Text4_(page_.surface(), &Frame1_, "Text4", box(3480, 560), "Text1"),
      Text5_(page_.surface(), &Frame1_, "Text5", box(1300, 1280), "Text1"),
      Text6_(page_.surface(), &Frame1_, "Text6", box(1300, 920), "Text1"),
      Text7_(page_.surface(), &Frame1_, "Text7", box(3480, 920), "Text1"),
      Check1_(page_.surface(), &Frame1_, "Check1", {2400, 1280, 255, 255}),
      Label7_(page_.surface(), &Frame2_, "Label7", {1785, 150, 1095, 255}, columnTitle(0)),
      Command2_(page_.surface(), &Frame2_, "Command2", {2950, 140, 700, 220}, {}),
      Command1_(page_.surface(), &Frame2_, "Command1", {3720, 140, 700, 220}, {}),
      lvw_(std::make_unique<ui::ListView>(page_.surface(), &Frame2_, "lvw",
                                          ui::Bounds{120, 360, 4335, 1455})) {
    // Keyboard order: the first five boxes and the check box, the caption editor's list and its
    // buttons, then the two distances.
    int tab = 0;
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Text1_, &Text2_, &Text3_, &Text4_, &Text5_, &Check1_,
                                             &lvw_[0], &Command1_, &Command2_, &Text6_, &Text7_})
        c->SetTabIndex(tab++);

    Label7_.SetFont({"MS Sans Serif", 8.25, true, false, false, false});
    Command1_.SetPicture(host::Picture::ArrowNextRed);
    Command1_.SetDisabledPicture(host::Picture::ArrowNextBlue);
    Command2_.SetPicture(host::Picture::ArrowPrevRed);
    Command2_.SetDisabledPicture(host::Picture::ArrowPrevBlue);

    // Every change of a box or of the check box marks the page changed, the page's own writes
    // included: the page does not tell them from the designer's.
    for (ui::TextBox* t : {&Text1_, &Text2_, &Text3_, &Text4_, &Text5_, &Text6_, &Text7_})
        t->onChange([this] { MarkChanged(); });
    Check1_.onClick([this] { MarkChanged(); });
    Command1_.onClick([this] { return Command1_Click(); });
    Command2_.onClick([this] { return Command2_Click(); });
    // Members created later copy member 0's handlers.
    lvw_[0].onKeyDown([this](int16_t Index, int16_t& KeyCode, int16_t& Shift) {
        return lvw_KeyDown(Index, KeyCode, Shift);
    });
    lvw_[0].onAfterLabelEdit([this](int16_t Index, int16_t& Cancel, std::string& NewString) {
        return lvw_AfterLabelEdit(Index, Cancel, NewString);
    });

    // Initialize: the first column, which has no previous one.
    CurrentColumn_ = 0;
    Command2_.SetEnabled(false);
}

Result<ui::TextBox*> QuorvelPrprts::Text(int k) {
    std::array<ui::TextBox*, 7> boxes{&Text1_, &Text2_, &Text3_, &Text4_,
                                      &Text5_, &Text6_, &Text7_};
    if (k < 1 || k > 7) return host::Err::Subscript;
    return boxes[k - 1];
}

// ---- handlers ------------------------------------------------------------------------------

Status QuorvelPrprts::SelectionChanged() {
    lastErrorMember_.clear();
    return Finish(Load());
}

Status QuorvelPrprts::ApplyChanges() {
    lastErrorMember_.clear();
    // A failure while checking the boxes ends the apply silently: nothing is written, and the
    // corrections made so far stay in the boxes. With nothing selected there is nothing to
    // apply to.
    Result<host::Dispatch*> selected = FirstSelected();
    if (!selected.ok()) return Finish({});
    host::Dispatch* ctl = *selected;
    if (CheckAndCorrect(*ctl).failed()) {
        lastErrorMember_.clear();
        return Finish({});
    }
    Status st = WriteSettings(*ctl);
    if (st.ok()) st = RebuildCaptionLists();
    return Finish(st);
}

Status QuorvelPrprts::Finish(Status st) {
    lastError_ = st;
    if (st.ok()) lastErrorMember_.clear();
    return st;
}

// ---- load ----------------------------------------------------------------------------------

Status QuorvelPrprts::Load() {
    QV_ASSIGN(host::Dispatch * ctl, FirstSelected());
    for (int k = 1; k <= 7; ++k) {
        QV_ASSIGN(const Variant v, Get(*ctl, boxProperty(k)));
        QV_ASSIGN(const std::string text, v.toString());
        QV_ASSIGN(ui::TextBox * t, Text(k));
        t->SetText(text);
    }
    QV_ASSIGN(const Variant autoAlign, Get(*ctl, "AutoAlign"));
    QV_ASSIGN(const int16_t on, autoAlign.toBoolean());
    QV_TRY(Check1_.SetValue(on != 0 ? 1 : 0));
    return RebuildCaptionLists();
}

// ---- apply ---------------------------------------------------------------------------------

// Box by box, Text1 to Text7: a text that is no number gets the box's default; a number whose
// floor breaks the box's bound gets the bound's text; anything else stays as typed. Fails only
// on a number beyond a double or on a failure reading the grid size.
Status QuorvelPrprts::CheckAndCorrect(host::Dispatch& ctl) {
    // The floor of the number in the box, or nothing when the box holds no number.
    struct Floor {
        bool number = false;
        double value = 0;
    };
    auto floorOf = [](const ui::TextBox& t) -> Result<Floor> {
        Result<double> r = host::parseNumber(t.Text());
        if (r.status() == host::Err::TypeMismatch) return Floor{};
        if (!r.ok()) return r.status();
        return Floor{true, std::floor(*r)};
    };
    // Checks one box against "at least `minimum`"; a failing number gets `fallback`.
    auto atLeast = [&](int k, double minimum, const std::string& fallback) -> Status {
        QV_ASSIGN(ui::TextBox * t, Text(k));
        QV_ASSIGN(const Floor f, floorOf(*t));
        if (!f.number)
            t->SetText(notANumber(k));
        else if (f.value < minimum)
            t->SetText(fallback);
        return {};
    };

    for (int k = 1; k <= 4; ++k)
        QV_TRY(atLeast(k, leastOf(k), std::to_string(leastOf(k))));

    // Value: at most the cell count, read from the control now (before any write), then at
    // least 0; the second test reads the box as the first one left it.
    {
        QV_ASSIGN(const Floor f, floorOf(Text5_));
        if (!f.number) {
            Text5_.SetText(notANumber(5));
        } else {
            QV_ASSIGN(const int16_t rows, GetInteger(ctl, "Rows"));
            QV_ASSIGN(const int16_t cols, GetInteger(ctl, "Cols"));
            QV_ASSIGN(const int16_t cells, host::mul16(rows, cols));
            if (f.value > cells) Text5_.SetText(std::to_string(cells));
            QV_ASSIGN(const Floor g, floorOf(Text5_));
            if (g.number && g.value < leastOf(5)) Text5_.SetText(notANumber(5));
        }
    }

    // The distances may overlap a whole cell, no more: the bounds come from the width and height
    // boxes as corrected above (each of those now holds a number).
    QV_ASSIGN(const Floor colWidth, floorOf(Text3_));
    QV_TRY(atLeast(6, -colWidth.value, "0"));
    QV_ASSIGN(const Floor rowHeight, floorOf(Text4_));
    QV_TRY(atLeast(7, -rowHeight.value, "0"));
    return {};
}

// The boxes' texts as they stand, converted by the control's property interface (halves to
// even); Value after the distances. The first failing write ends the apply; what was written
// before it stays.
Status QuorvelPrprts::WriteSettings(host::Dispatch& ctl) {
    QV_TRY(Put(ctl, "Cols", Variant::string(Text1_.Text())));
    QV_TRY(Put(ctl, "Rows", Variant::string(Text2_.Text())));
    QV_TRY(Put(ctl, "ColWidth", Variant::string(Text3_.Text())));
    QV_TRY(Put(ctl, "RowHeight", Variant::string(Text4_.Text())));
    QV_TRY(Put(ctl, "X_Distance", Variant::string(Text6_.Text())));
    QV_TRY(Put(ctl, "Y_Distance", Variant::string(Text7_.Text())));
    QV_TRY(Put(ctl, "Value", Variant::string(Text5_.Text())));
    // A greyed box counts as ticked.
    return Put(ctl, "AutoAlign", Variant::boolean(Check1_.Value() != 0));
}

// ---- the first selected control --------------------------------------------------------------

Result<host::Dispatch*> QuorvelPrprts::FirstSelected() const {
    const auto& selected = page_.SelectedControls();
    if (selected.empty() || selected.front() == nullptr) return host::Err::Subscript;
    return selected.front();
}

Result<Variant> QuorvelPrprts::Get(host::Dispatch& ctl, std::string_view name) {
    Result<Variant> r = host::getByName(ctl, name);
    if (!r.ok() && lastErrorMember_.empty()) lastErrorMember_ = name;
    return r;
}

Result<int16_t> QuorvelPrprts::GetInteger(host::Dispatch& ctl, std::string_view name) {
    QV_ASSIGN(const Variant v, Get(ctl, name));
    Result<int16_t> r = v.toInteger();
    if (!r.ok() && lastErrorMember_.empty()) lastErrorMember_ = name;
    return r;
}

Status QuorvelPrprts::Put(host::Dispatch& ctl, std::string_view name, const Variant& v) {
    Status st = host::putByName(ctl, name, v);
    if (st.failed() && lastErrorMember_.empty()) lastErrorMember_ = name;
    return st;
}

Status QuorvelPrprts::Call(host::Dispatch& ctl, std::string_view name) {
    Status st = host::callByName(ctl, name);
    if (st.failed() && lastErrorMember_.empty()) lastErrorMember_ = name;
    return st;
}

Status QuorvelPrprts::AppendCaptions(host::Dispatch& ctl, std::string_view tail) {
    QV_ASSIGN(const Variant current, Get(ctl, "CaptionNames"));
    QV_ASSIGN(std::string list, current.toString());
    list += tail;
    return Put(ctl, "CaptionNames", Variant::string(std::move(list)));
}

// ---- what the designer does ------------------------------------------------------------------

Status QuorvelPrprts::TypeText(int k, const std::string& text) {
    QV_ASSIGN(ui::TextBox * t, Text(k));
    t->SetText(text);
    return {};
}

Status QuorvelPrprts::SetCheck(int16_t state) {
    return Check1_.SetValue(state);
}

Status QuorvelPrprts::SelectItem(int row) {
    return CurrentList().SetSelectedIndex(row);
}

Result<bool> QuorvelPrprts::KeyDownInList(int16_t keyCode, int16_t shift) {
    ui::ListView& list = CurrentList();
    const bool before = list.LabelEditing();
    QV_TRY(list.KeyDown(keyCode, shift));
    // A key that starts editing does not change the column, so `list` is still the current one.
    return !before && list.LabelEditing();
}

Status QuorvelPrprts::EndEdit(const std::string& text) {
    return CurrentList().EndLabelEdit(text);
}

} // namespace quorvel
