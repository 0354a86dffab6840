#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "proppage/quorvel_prprts.h"
#include "support.h"

namespace {
using namespace quorvel;
using host::Variant;
using quorvel::testing::RecordingSite;
using Log = std::vector<std::string>;
namespace ui = host::ui;

// Gives the text of a value as it stands in the log. Strings are quoted so that an empty one still
// shows, as in put CaptionNames "", and blanks at either end stay visible. A Boolean is True for
// any nonzero bits, not just for the usual -1.
std::string show(const Variant& v) {
    switch (v.type()) {
    case host::VarType::String:
        return "\"" + v.rawString() + "\"";
    case host::VarType::Boolean:
        return v.rawBoolean() != 0 ? "True" : "False";
    default:
        return v.toString().value();
    }
}

// Stands between the page and the real control: logs every put and call in the control's own
// log (so they interleave with its change reports), and can make one get or call fail.
class Proxy final : public host::Dispatch {
public:
    // Keeps references to the control and the log and owns neither, so both have to outlive the
    // proxy.
    Proxy(Quorvel& target, Log& log) : target_(target), log_(log) {}

    // The control's own member table is passed on, so a caller that looks up an id by name gets
    // the same ids here as on the control itself.
    std::span<const host::MemberInfo> Members() const override { return target_.Members(); }
    // Reads leave no line in the log; an empty log therefore means no put and no call, not that
    // nothing was read. The failure is chosen by member name, and the control is not asked when it
    // strikes.
    Result<Variant> GetProperty(int id) override {
        if (name(id) == failGet) return failWith;
        return target_.GetProperty(id);
    }
    // The line is written before the put is passed on, which places it ahead of the "changed" line
    // that the control adds while it handles the put. A value the page cannot convert never gets
    // here and leaves no line.
    Status PutProperty(int id, const Variant& v) override {
        log_.push_back("put " + name(id) + " " + show(v));
        return target_.PutProperty(id, v);
    }
    // Logged before the failure check, so a call that is made to fail still appears in the log.
    // The tests use this to tell a call that failed from one that was never made.
    Status CallMethod(int id) override {
        log_.push_back("call " + name(id));
        if (name(id) == failCall) return failWith;
        return target_.CallMethod(id);
    }

    // Member names, not ids. While they are empty no named member matches, and clearing one ends
    // the failure.
    std::string failGet, failCall;
    Status failWith = host::Err::Overflow;

private:
    // Searches the member table for the id on each use. An id that is not in the table becomes "?"
    // so that it shows up in a log comparison instead of stopping the test.
    std::string name(int id) const {
        for (const auto& m : target_.Members())
            if (m.dispid == id) return std::string(m.name);
        return "?";
    }
    Quorvel& target_;
    Log& log_;
};

// A shown control of `rows` x `cols` with the caption list `captions`, and a page for it.
struct Rig {
    // The order of these members matters: the control takes the site, the proxy takes the control
    // and the site's log, and the page is given a pointer to the proxy. They are destroyed in
    // reverse, so the page goes first, while what it points to still exists.
    RecordingSite site;
    Quorvel q{site};
    Proxy ctl{q, site.log};
    QuorvelPrprts prp;

    // Sets up the control directly, not through the proxy. The checks are EXPECT because a fatal
    // ASSERT returns from the function and cannot be used in a constructor.
    explicit Rig(int16_t rows = 1, int16_t cols = 1, const std::string& captions = "RadioButton;") {
        (void)q.userControl().SetSize(kDesignWidth, kDesignHeight);
        EXPECT_TRUE(q.Show().ok());
        EXPECT_TRUE(q.SetCaptionNames(captions).ok());
        EXPECT_TRUE(q.SetCols(cols).ok());
        EXPECT_TRUE(q.SetRows(rows).ok());
        // Drops the change reports of the setup, so that the log a test reads begins with its own
        // actions.
        site.take();
    }
    // Selecting the control is what loads the page. Calling it again reloads the boxes and
    // rebuilds the lists, which several tests use as a refresh.
    Status open() { return prp.page().Select({&ctl}); }
    Log take() { return site.take(); }
    std::string text(int k) { return prp.Text(k).value()->Text(); }
    // Asks the control itself, past the proxy, so a read that failGet makes fail for the page
    // still works for the test.
    int16_t prop(std::string_view name) {
        return host::getByName(q, name).value().toInteger().value();
    }
    std::string captionNames() { return q.CaptionNames().value(); }
    // The captions as the control shows them, in row-major order: on 2 rows x 3 columns, index 4
    // is the second row, second column. This is the order of the stored list, while the page's
    // lists are split by column.
    std::vector<std::string> shownCaptions() {
        std::vector<std::string> out;
        for (int i = 0; i < q.Label1().Count(); ++i)
            out.push_back(q.Label1()[i].Caption());
        return out;
    }
};

// List items count from 1 up to and including ItemCount, whereas the members of the list array
// count from 0.
std::vector<std::string> items(const ui::ListView& l) {
    std::vector<std::string> out;
    for (int i = 1; i <= l.ItemCount(); ++i)
        out.push_back(l.ItemText(i).value());
    return out;
}

// Indexed by column first and row second. On a 2x2 grid "A;B;C;D;" gives {A, C} and {B, D}.
std::vector<std::vector<std::string>> lists(QuorvelPrprts& p) {
    std::vector<std::vector<std::string>> out;
    for (int j = 0; j < p.lvw().Count(); ++j)
        out.push_back(items(p.lvw()[j]));
    return out;
}

// Returns the index of the visible list, -1 when none is visible and -2 when there are several.
// Comparing the result with a column thus checks two things at once: that the list of that column
// shows, and that no other does.
int visibleList(QuorvelPrprts& p) {
    int shown = -1;
    for (int j = 0; j < p.lvw().Count(); ++j) {
        if (!p.lvw()[j].Visible()) continue;
        if (shown != -1) return -2; // more than one
        shown = j;
    }
    return shown;
}

// ---- the page as created ---------------------------------------------------------------------

TEST(PropertyPageDesign, ChildrenSitWhereTheDesignPutsThem) {
    // No control is selected here, so the boxes still hold their design text. Text2 to Text7 all
    // read "Text1" at this point, which later lets a test see that a box was never filled.
    QuorvelPrprts p;
    EXPECT_EQ(p.page().Caption(), "Quorvel Properties");
    struct Case {
        const char* name;
        const char* parent;
        ui::Bounds bounds;
        const char* caption; // text of a box, caption of a frame or label; nullptr: none
    } cases[] = {
        {"Frame1", nullptr, {120, 60, 4575, 1700}, "Settings"},
        {"Frame2", nullptr, {120, 1870, 4575, 1875}, "Caption Names"},
        {"Text1", "Frame1", {1300, 200, 855, 285}, "Text1"},
        {"Text2", "Frame1", {1300, 560, 855, 285}, "Text1"},
        {"Text3", "Frame1", {3480, 200, 855, 285}, "Text1"},
        {"Text4", "Frame1", {3480, 560, 855, 285}, "Text1"},
        {"Text5", "Frame1", {1300, 1280, 855, 285}, "Text1"},
        {"Text6", "Frame1", {1300, 920, 855, 285}, "Text1"},
        {"Text7", "Frame1", {3480, 920, 855, 285}, "Text1"},
        {"Check1", "Frame1", {2400, 1280, 255, 255}, nullptr},
        {"Label1", "Frame1", {240, 240, 375, 255}, "Cols"},
        {"Label2", "Frame1", {240, 600, 495, 255}, "Rows"},
        {"Label3", "Frame1", {2400, 240, 975, 255}, "ColWidth"},
        {"Label4", "Frame1", {2400, 600, 975, 255}, "RowHeight"},
        {"Label5", "Frame1", {240, 1320, 615, 255}, "Value"},
        {"Label6", "Frame1", {240, 960, 855, 255}, "X_Distance"},
        {"Label8", "Frame1", {2400, 960, 855, 255}, "Y_Distance"},
        {"Label9", "Frame1", {2760, 1320, 1575, 255}, "AutoAlign control"},
        {"Label7", "Frame2", {1785, 150, 1095, 255}, "Column 1"},
        {"Command2", "Frame2", {2950, 140, 700, 220}, ""},
        {"Command1", "Frame2", {3720, 140, 700, 220}, ""},
    };
    // The text lies in a different class for each kind of control, so the kind is tested before
    // the cast. Kinds without a text give "(none)", the same word a row with a null caption is
    // compared with; an empty caption, as on the two buttons, stays distinct from that.
    auto captionOf = [](const ui::Control& c) -> std::string {
        switch (c.kind()) {
        case ui::Kind::Frame:
            return static_cast<const ui::GroupFrame&>(c).Caption();
        case ui::Kind::Label:
            return static_cast<const ui::Label&>(c).Caption();
        case ui::Kind::TextBox:
            return static_cast<const ui::TextBox&>(c).Text();
        case ui::Kind::CommandButton:
            return static_cast<const ui::CommandButton&>(c).Caption();
        default:
            return "(none)";
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            const ui::Control* ctl = p.page().surface().find(c.name);
            ASSERT_NE(ctl, nullptr) << c.name;
            EXPECT_EQ(ctl->bounds(), c.bounds) << c.name;
            // A control that sits directly on the page has a null parent. Both sides turn null
            // into an empty name, so one comparison covers both cases.
            EXPECT_EQ(ctl->Parent() ? ctl->Parent()->Name() : "", c.parent ? c.parent : "")
                << c.name;
            EXPECT_EQ(captionOf(*ctl), c.caption ? c.caption : "(none)") << c.name;
        }();
    }
    // The list belongs to a control array and is looked up by name and index. Member 0 is the one
    // the design creates; those for further columns are loaded later.
    const ui::Control* list = p.page().surface().find("lvw", 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->bounds(), (ui::Bounds{120, 360, 4335, 1455}));
    EXPECT_EQ(list->Parent(), &p.Frame2());
    EXPECT_EQ(p.Label7().FontValue(),
              (host::Font{"MS Sans Serif", 8.25, true, false, false, false}));
}

TEST(PropertyPageDesign, KeyboardOrderAndInitialState) {
    QuorvelPrprts p;
    std::vector<const ui::Control*> stops;
    // Controls without a tab stop are left out before sorting, so the expected order lists only
    // what the keyboard reaches.
    for (const ui::Control* c : p.page().surface().controls())
        if (c->TabIndex() != ui::kNoTabStop) stops.push_back(c);
    std::sort(stops.begin(), stops.end(),
              [](auto* a, auto* b) { return a->TabIndex() < b->TabIndex(); });
    std::vector<std::string> order;
    for (const ui::Control* c : stops)
        order.push_back(c->Name());
    EXPECT_EQ(order,
              (std::vector<std::string>{"Text1", "Text2", "Text3", "Text4", "Text5", "Check1",
                                        "lvw", "Command1", "Command2", "Text6", "Text7"}));

    // The state before any control is selected: column 0, a single empty list, and a page not
    // marked as changed. The load tests rely on this starting point.
    EXPECT_EQ(p.CurrentColumn(), 0);
    EXPECT_FALSE(p.page().Changed());
    EXPECT_EQ(p.Check1().Value(), 0);
    EXPECT_EQ(p.lvw().Count(), 1);
    EXPECT_EQ(p.lvw()[0].ItemCount(), 0);
    // Next enabled as designed, previous disabled by Initialize; red when enabled, blue when not.
    EXPECT_TRUE(p.Command1().Enabled());
    EXPECT_FALSE(p.Command2().Enabled());
    // shownPicture is what the button displays in its present state. The two checks after it read
    // the stored pictures, which stay the same whichever one is displayed.
    EXPECT_EQ(p.Command1().shownPicture(), host::Picture::ArrowNextRed);
    EXPECT_EQ(p.Command2().shownPicture(), host::Picture::ArrowPrevBlue);
    EXPECT_EQ(p.Command1().DisabledPicture(), host::Picture::ArrowNextBlue);
    EXPECT_EQ(p.Command2().PictureId(), host::Picture::ArrowPrevRed);
}

// ---- load --------------------------------------------------------------------------------------

TEST(PropertyPageLoad, FillsBoxesAndOneListPerColumn) {
    // Four captions for four cells, so the load has nothing to complete. The values set below
    // differ from those of a fresh rig, so a box that was skipped or filled from the wrong
    // property would show.
    Rig r(2, 2, "A;B;C;D;");
    ASSERT_TRUE(r.q.SetColWidth(900).ok());
    ASSERT_TRUE(r.q.SetX_Distance(-300).ok());
    ASSERT_TRUE(r.q.SetY_Distance(15).ok());
    ASSERT_TRUE(r.q.SetValue(3).ok());
    ASSERT_TRUE(r.q.SetAutoAlign(host::kTrue).ok());
    r.take();

    ASSERT_TRUE(r.open().ok());
    EXPECT_EQ(r.take(), (Log{"call CaptionsEdit"})); // nothing missing: no puts
    // Text1 to Text7 in order: Cols, Rows, ColWidth, RowHeight, Value, X_Distance, Y_Distance.
    // RowHeight is the one not set above, and 250 is what the control starts with.
    const std::vector<std::string> boxes{"2", "2", "900", "250", "3", "-300", "15"};
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(r.text(k), boxes[k - 1]) << "Text" << k;
    EXPECT_EQ(r.prp.Check1().Value(), 1);

    // Record k of the stored list belongs to row k / Cols and column k % Cols. With two columns, C
    // is record 2 and so lands in row 1 of column 0, below A.
    EXPECT_EQ(lists(r.prp), (std::vector<std::vector<std::string>>{{"A", "C"}, {"B", "D"}}));
    EXPECT_EQ(visibleList(r.prp), 0);
    EXPECT_EQ(r.prp.Label7().Caption(), "Column 1");
    EXPECT_TRUE(r.prp.Command1().Enabled());
    EXPECT_FALSE(r.prp.Command2().Enabled());
    for (int j = 0; j < 2; ++j) {
        const ui::ListView& l = r.prp.lvw()[j];
        EXPECT_EQ(
            l.ColumnHeaders(),
            (std::vector<ui::ListView::ColumnHeader>{
                {"Column " + std::to_string(j + 1),
                 host::Text(host::Msg::ColumnTitle, {host::Text::literal(std::to_string(j + 1))}),
                 4235}}));
        EXPECT_TRUE(l.HideColumnHeaders());
        // The lists lie exactly on top of one another, so visibility alone decides which column
        // the user sees. That is why one list at most may be visible.
        EXPECT_EQ(l.bounds(), r.prp.lvw()[0].bounds());
        // Index 0 means no item is selected; a fresh load selects nothing.
        EXPECT_EQ(l.SelectedIndex(), 0);
    }
    // The first load always changes the boxes, so the page is marked changed.
    EXPECT_TRUE(r.prp.page().Changed());
    EXPECT_TRUE(r.prp.lastError().ok());
}

TEST(PropertyPageLoad, CheckBoxFollowsAutoAlign) {
    // The value 1 is neither of the two named Booleans. It has to tick the box as well, since the
    // load asks for nonzero rather than for one particular bit pattern.
    for (int16_t bits : {host::kFalse, host::kTrue, int16_t{1}}) {
        SCOPED_TRACE("AutoAlign " + std::to_string(bits));
        // A failed check ends this row only.
        [&] {
            Rig r;
            ASSERT_TRUE(r.q.SetAutoAlign(bits).ok());
            // The box starts greyed, which is neither possible result. A load that left the box
            // alone would fail for each of the three values.
            ASSERT_TRUE(r.prp.SetCheck(2).ok());
            ASSERT_TRUE(r.open().ok());
            EXPECT_EQ(r.prp.Check1().Value(), bits != 0 ? 1 : 0);
        }();
    }
}

// The second control is given a different grid and column width, so reading from it or writing to
// it by mistake would change a number checked below.
TEST(PropertyPageLoad, OnlyTheFirstSelectedControlIsReadAndWritten) {
    Rig r(1, 2, "A;B;");
    RecordingSite site2;
    Quorvel q2(site2);
    ASSERT_TRUE(q2.Show().ok());
    ASSERT_TRUE(q2.SetCols(3).ok());
    ASSERT_TRUE(q2.SetColWidth(700).ok());
    site2.take();
    Proxy other(q2, site2.log);

    ASSERT_TRUE(r.prp.page().Select({&r.ctl, &other}).ok());
    EXPECT_EQ(r.text(1), "2");
    EXPECT_EQ(r.text(3), "2000");
    ASSERT_TRUE(r.prp.TypeText(3, "1200").ok());
    ASSERT_TRUE(r.prp.page().Apply().ok());
    EXPECT_EQ(r.prop("ColWidth"), 1200);
    EXPECT_EQ(*q2.ColWidth(), 700);
    EXPECT_EQ(*q2.Cols(), 3);
    // The second proxy logs puts and calls only, and the log was emptied after the setup. An empty
    // log shows that the apply wrote nothing to the second control and made no call on it.
    EXPECT_TRUE(site2.log.empty());
}

// A failed load returns its error and also keeps it, with the name of the member, until a handler
// succeeds. The load fills the boxes one by one and does not undo what it filled: when RowHeight
// cannot be read, Text3 already holds 2000 and Text4 still has its design text.
TEST(PropertyPageLoad, FailuresAreReturnedAndKept) {
    {
        QuorvelPrprts p; // nothing selected
        EXPECT_EQ(p.page().Select({}), host::Err::Subscript);
        EXPECT_EQ(p.lastError(), host::Err::Subscript);
        EXPECT_TRUE(p.page().Apply().ok()); // nothing to apply to
    }
    Rig r;
    r.ctl.failGet = "RowHeight";
    EXPECT_EQ(r.open(), host::Err::Overflow);
    EXPECT_EQ(r.prp.lastError(), host::Err::Overflow);
    EXPECT_EQ(r.prp.lastErrorMember(), "RowHeight");
    EXPECT_EQ(r.text(3), "2000"); // the boxes before it were filled
    EXPECT_EQ(r.text(4), "Text1");
    r.ctl.failGet.clear();
    ASSERT_TRUE(r.open().ok());
    EXPECT_TRUE(r.prp.lastError().ok());
    EXPECT_EQ(r.prp.lastErrorMember(), "");
}

// ---- apply: stage 1 corrections and the values written ------------------------------------------

TEST(PropertyPageApply, ChecksCorrectsAndWritesEachBox) {
    // The check and the write treat a number differently. The check takes the floor: 2.7 gives 2,
    // which is at least 1, so the text stays; 0.5 gives 0, so the box becomes "1". The write
    // rounds to nearest with halves to even: 2.7 is stored as 3, 2.5 as 2 and 3.5 as 4. Text that
    // is no number becomes the least value allowed for the grid boxes, and 0 for Value and the
    // distances.
    struct Case {
        const char* name;
        // The grid size sets the upper bound of Value. On 2x3, 7 is cut to 6, while 6.6 has the
        // floor 6 and passes; it is then written as 7, and the layout lowers it to 6.
        int16_t rows, cols;
        std::vector<std::pair<int, std::string>> typed;
        std::vector<std::pair<int, std::string>> boxes;     // box texts after the apply
        // These can differ from the boxes, because rounding and the layout act after the text has
        // been checked. For a distance the lower bound is minus the cell size as corrected in the
        // same apply: with ColWidth 300, -300 passes, while -300.5 has the floor -301 and becomes
        // 0.
        std::vector<std::pair<const char*, int16_t>> props; // the control after the apply
    } cases[] = {
        {"Cols 2.7 keeps its text, rounds to 3", 1, 1, {{1, "2.7"}}, {{1, "2.7"}}, {{"Cols", 3}}},
        {"Cols 0.5 floors below 1", 1, 1, {{1, "0.5"}}, {{1, "1"}}, {{"Cols", 1}}},
        {"Cols letters", 1, 1, {{1, "abc"}}, {{1, "1"}}, {{"Cols", 1}}},
        {"Cols empty", 1, 1, {{1, ""}}, {{1, "1"}}, {{"Cols", 1}}},
        {"Cols blanks kept", 1, 1, {{1, " 2 "}}, {{1, " 2 "}}, {{"Cols", 2}}},
        {"Cols half to even down", 1, 1, {{1, "2.5"}}, {{1, "2.5"}}, {{"Cols", 2}}},
        {"Cols half to even up", 1, 1, {{1, "3.5"}}, {{1, "3.5"}}, {{"Cols", 4}}},
        {"Cols exponent", 1, 1, {{1, "1e1"}}, {{1, "1e1"}}, {{"Cols", 10}}},
        {"Rows negative", 1, 1, {{2, "-3"}}, {{2, "1"}}, {{"Rows", 1}}},
        {"ColWidth floor 299", 1, 1, {{3, "299.9"}}, {{3, "300"}}, {{"ColWidth", 300}}},
        {"ColWidth letters", 1, 1, {{3, "wide"}}, {{3, "300"}}, {{"ColWidth", 300}}},
        {"ColWidth 300.5 to even", 1, 1, {{3, "300.5"}}, {{3, "300.5"}}, {{"ColWidth", 300}}},
        {"RowHeight 199", 1, 1, {{4, "199"}}, {{4, "200"}}, {{"RowHeight", 200}}},
        {"RowHeight letters", 1, 1, {{4, "x"}}, {{4, "200"}}, {{"RowHeight", 200}}},
        {"Value 7 on 2x3", 2, 3, {{5, "7"}}, {{5, "6"}}, {{"Value", 6}}},
        {"Value -0.5", 2, 3, {{5, "-0.5"}}, {{5, "0"}}, {{"Value", 0}}},
        {"Value letters", 2, 3, {{5, "none"}}, {{5, "0"}}, {{"Value", 0}}},
        {"Value 6.6 passes, the layout lowers 7", 2, 3, {{5, "6.6"}}, {{5, "6.6"}}, {{"Value", 6}}},
        {"Value 5.5 to even", 2, 3, {{5, "5.5"}}, {{5, "5.5"}}, {{"Value", 6}}},
        {"Value 7 on 2x3 while Rows goes to 1",
         2,
         3,
         {{5, "7"}, {2, "1"}},
         {{5, "6"}, {2, "1"}},
         {{"Rows", 1}, {"Value", 3}}},
        {"X_Distance -300 with ColWidth 300",
         1,
         1,
         {{3, "300"}, {6, "-300"}},
         {{6, "-300"}},
         {{"X_Distance", -300}}},
        {"X_Distance -301 with ColWidth 300",
         1,
         1,
         {{3, "300"}, {6, "-301"}},
         {{6, "0"}},
         {{"X_Distance", 0}}},
        {"X_Distance -300.5 floors to -301",
         1,
         1,
         {{3, "300"}, {6, "-300.5"}},
         {{6, "0"}},
         {{"X_Distance", 0}}},
        {"X_Distance bound from corrected ColWidth",
         1,
         1,
         {{3, "abc"}, {6, "-300"}},
         {{3, "300"}, {6, "-300"}},
         {{"ColWidth", 300}, {"X_Distance", -300}}},
        {"X_Distance bound follows a wide ColWidth",
         1,
         1,
         {{3, "1000.7"}, {6, "-1000"}},
         {{6, "-1000"}},
         {{"ColWidth", 1001}, {"X_Distance", -1000}}},
        {"X_Distance letters", 1, 1, {{6, "x"}}, {{6, "0"}}, {{"X_Distance", 0}}},
        {"Y_Distance bound from corrected RowHeight",
         1,
         1,
         {{4, "abc"}, {7, "-200"}},
         {{4, "200"}, {7, "-200"}},
         {{"RowHeight", 200}, {"Y_Distance", -200}}},
        {"Y_Distance -201 with RowHeight 200",
         1,
         1,
         {{4, "200"}, {7, "-201"}},
         {{7, "0"}},
         {{"Y_Distance", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            // Six captions fill the largest starting grid, 2x3, so opening the page puts nothing
            // to the control before the values are typed.
            Rig r(c.rows, c.cols, "1;2;3;4;5;6;");
            ASSERT_TRUE(r.open().ok()) << c.name;
            for (const auto& [k, text] : c.typed)
                ASSERT_TRUE(r.prp.TypeText(k, text).ok()) << c.name;
            ASSERT_TRUE(r.prp.page().Apply().ok()) << c.name;
            for (const auto& [k, text] : c.boxes)
                EXPECT_EQ(r.text(k), text) << c.name << ": Text" << k;
            for (const auto& [name, value] : c.props)
                EXPECT_EQ(r.prop(name), value) << c.name << ": " << name;
        }();
    }
}

TEST(PropertyPageApply, WritesInOrderValueAfterTheDistances) {
    // N is taken before the writes: Value 7 becomes 6 although Rows drops to 1, and the layout
    // then lowers Value to 3 inside its setter.
    Rig r(2, 3, "A;B;C;D;E;F;");
    ASSERT_TRUE(r.open().ok());
    ASSERT_TRUE(r.prp.TypeText(5, "7").ok());
    ASSERT_TRUE(r.prp.TypeText(2, "1").ok());
    ASSERT_TRUE(r.prp.TypeText(6, "-10").ok());
    r.take();
    ASSERT_TRUE(r.prp.page().Apply().ok());
    // The whole log is compared because the order is part of the rule. Each property is written
    // even when its box was not touched. Value reports a change twice, once for 6 and once when
    // the layout lowers it to 3. CaptionNames is not put, since six captions are more than the
    // three cells left.
    EXPECT_EQ(r.take(), (Log{
                            "put Cols 3",
                            "changed Cols",
                            "put Rows 1",
                            "changed Rows",
                            "put ColWidth 2000",
                            "changed ColWidth",
                            "put RowHeight 250",
                            "changed RowHeight",
                            "put X_Distance -10",
                            "changed X_Distance",
                            "put Y_Distance 0",
                            "changed Y_Distance",
                            "put Value 6",
                            "changed Value",
                            "changed Value",
                            "put AutoAlign False",
                            "changed AutoAlign",
                            "call CaptionsEdit",
                        }));
    // The box keeps the 6 that passed the check. The page does not read Value back after writing,
    // so box and control differ until the next load.
    EXPECT_EQ(r.text(5), "6");
    EXPECT_EQ(r.prop("Value"), 3);
    // The rebuild saw the new grid.
    EXPECT_EQ(lists(r.prp), (std::vector<std::vector<std::string>>{{"A"}, {"B"}, {"C"}}));
}

TEST(PropertyPageApply, CheckStateWritesAutoAlign) {
    struct Case {
        int16_t state;
        const char* written;
        int16_t autoAlign;
    } cases[] = {{0, "put AutoAlign False", host::kFalse},
                 {1, "put AutoAlign True", host::kTrue},
                 {2, "put AutoAlign True", host::kTrue}}; // greyed counts as ticked
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(&c - &*std::begin(cases)));
        // A failed check ends this row only.
        [&] {
            Rig r;
            ASSERT_TRUE(r.open().ok());
            ASSERT_TRUE(r.prp.SetCheck(c.state).ok());
            r.take();
            ASSERT_TRUE(r.prp.page().Apply().ok());
            Log log = r.take();
            // Looks for a single line instead of comparing the whole log, because the other
            // properties are written in the same apply and do not matter here.
            EXPECT_NE(std::find(log.begin(), log.end(), c.written), log.end()) << c.state;
            EXPECT_EQ(*r.q.AutoAlign(), c.autoAlign) << c.state;
        }();
    }
    QuorvelPrprts p;
    // A state outside 0 to 2 is refused and the box keeps its old state.
    EXPECT_EQ(p.SetCheck(3), host::Err::InvalidPropertyValue);
    EXPECT_EQ(p.Check1().Value(), 0);
}

// The mark is set by a change of a box, no matter whether the user or the page's own correction
// made it, and an apply does not clear it. The tests clear it themselves, as the container would.
TEST(PropertyPageApply, ChangedComesFromEveryBoxChangeAndIsNeverCleared) {
    Rig r;
    EXPECT_FALSE(r.prp.page().Changed());
    ASSERT_TRUE(r.open().ok());
    EXPECT_TRUE(r.prp.page().Changed());

    // The container may clear it; then an apply that corrects nothing leaves it clear (the same
    // text set again is no change) ...
    std::vector<bool> told;
    // Registered after the load, so the change to true that the load caused is not in the list.
    r.prp.page().onChangedChanged([&](bool v) { told.push_back(v); });
    r.prp.page().SetChanged(false);
    ASSERT_TRUE(r.prp.page().Apply().ok());
    ASSERT_TRUE(r.open().ok()); // same values again
    EXPECT_FALSE(r.prp.page().Changed());
    // ... while the page's own correction of a box marks it, like the designer's typing.
    ASSERT_TRUE(r.prp.TypeText(1, "0.5").ok());
    r.prp.page().SetChanged(false);
    ASSERT_TRUE(r.prp.page().Apply().ok());
    EXPECT_TRUE(r.prp.page().Changed());
    r.prp.page().SetChanged(false);
    ASSERT_TRUE(r.prp.SetCheck(2).ok());
    EXPECT_TRUE(r.prp.page().Changed());
    // Six reports, in pairs: the test clears the mark, then the typed 0.5, the correction to "1"
    // and the greyed box each set it again. The first apply and the reload change no text and add
    // nothing.
    EXPECT_EQ(told, (std::vector<bool>{false, true, false, true, false, true}));
}

TEST(PropertyPageApply, NumbersFollowTheLocaleSeparator) {
    // Declared before the rig, so it is in force for the load and the apply and is destroyed last.
    host::ScopedDecimalSeparator comma(',');
    Rig r;
    ASSERT_TRUE(r.open().ok());
    ASSERT_TRUE(r.prp.TypeText(1, "2,7").ok());
    ASSERT_TRUE(r.prp.TypeText(2, "2.7").ok()); // not a number here
    ASSERT_TRUE(r.prp.page().Apply().ok());
    EXPECT_EQ(r.text(1), "2,7");
    EXPECT_EQ(r.text(2), "1");
    EXPECT_EQ(r.prop("Cols"), 3);
    EXPECT_EQ(r.prop("Rows"), 1);
}

// The apply stops at the first failed write without undoing earlier ones. 32768 is one more than a
// 16-bit integer holds; the check only looks for values below 1, so it passes there and fails when
// it is converted for the put.
TEST(PropertyPageApply, FailedWriteStopsAndIsReported) {
    Rig r(1, 1, "A;B;C;");
    ASSERT_TRUE(r.open().ok());
    ASSERT_TRUE(r.prp.TypeText(1, "2").ok());
    ASSERT_TRUE(r.prp.TypeText(2, "32768").ok()); // passes the check, overflows the write
    ASSERT_TRUE(r.prp.TypeText(3, "900").ok());
    r.take();
    EXPECT_EQ(r.prp.page().Apply(), host::Err::Overflow);
    // There is no put line for Rows: the conversion failed before the control was reached.
    EXPECT_EQ(r.take(), (Log{"put Cols 2", "changed Cols"}));
    EXPECT_EQ(r.prp.lastError(), host::Err::Overflow);
    EXPECT_EQ(r.prp.lastErrorMember(), "Rows");
    EXPECT_EQ(r.prop("Cols"), 2);        // written before the failure
    EXPECT_EQ(r.prop("ColWidth"), 2000); // not written
    EXPECT_EQ(r.text(2), "32768");
    // A rebuild would have made two lists, as Cols is already 2 on the control.
    EXPECT_EQ(r.prp.lvw().Count(), 1); // no rebuild
}

// A failure while the boxes are being checked differs from a failed write: the apply ends, returns
// success and keeps no error. Corrections made before that point stay in their boxes, and the
// boxes after it keep what was typed.
TEST(PropertyPageApply, OtherCheckFailuresEndTheApplySilently) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> typed;
        const char* failGet;
        std::vector<std::pair<int, std::string>> boxes;
    } cases[] = {
        // Text2 was corrected before Text4's number proved beyond a double; Text6 never checked.
        {"number beyond a double",
         {{2, "x"}, {4, "1e400"}, {6, "x"}},
         "",
         {{2, "1"}, {4, "1e400"}, {6, "x"}}},
        {"grid size unreadable", {{5, "2"}, {6, "x"}}, "Cols", {{5, "2"}, {6, "x"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            Rig r;
            ASSERT_TRUE(r.open().ok()) << c.name;
            for (const auto& [k, text] : c.typed)
                ASSERT_TRUE(r.prp.TypeText(k, text).ok()) << c.name;
            // Set only after the page has been opened, because the load reads Cols too and would
            // fail first. In the apply the grid size is needed for the bound of Value, so the
            // check of Text5 ends it, leaving the "x" in Text6.
            r.ctl.failGet = c.failGet;
            r.take();
            EXPECT_TRUE(r.prp.page().Apply().ok()) << c.name;
            EXPECT_TRUE(r.take().empty()) << c.name; // nothing written, no rebuild
            EXPECT_TRUE(r.prp.lastError().ok()) << c.name;
            for (const auto& [k, text] : c.boxes)
                EXPECT_EQ(r.text(k), text) << c.name << ": Text" << k;
        }();
    }
}

// ---- caption lists ---------------------------------------------------------------------------

TEST(CaptionEditorRebuild, CompletesShortListsOnTheControl) {
    // The rebuild fills up the stored list until each cell has a record. Each missing record costs
    // one put of the whole list: "A;" on 1x3 becomes "A;RadioButton;" and then
    // "A;RadioButton;RadioButton;". Surplus records are left alone, and CaptionsEdit comes last,
    // once the list is long enough.
    struct Case {
        const char* name;
        int16_t rows, cols;
        const char* stored;
        std::vector<std::vector<std::string>> lists;
        Log log;
        const char* storedAfter;
    } cases[] = {
        {"one record on 1x3",
         1,
         3,
         "A;",
         {{"A"}, {"RadioButton"}, {"RadioButton"}},
         {"put CaptionNames \"A;RadioButton;\"", "changed CaptionNames",
          "put CaptionNames \"A;RadioButton;RadioButton;\"", "changed CaptionNames",
          "call CaptionsEdit"},
         "A;RadioButton;RadioButton;"},
        {"extra records stay", 1, 2, "A;B;C;", {{"A"}, {"B"}}, {"call CaptionsEdit"}, "A;B;C;"},
        {"empty list on 2x1",
         2,
         1,
         "",
         {{"RadioButton", "RadioButton"}},
         {"put CaptionNames \"RadioButton;\"", "changed CaptionNames",
          "put CaptionNames \"RadioButton;RadioButton;\"", "changed CaptionNames",
          "call CaptionsEdit"},
         "RadioButton;RadioButton;"},
        // An unterminated tail on a counted cell is terminated in place and shown as it is.
        {"tail on the last cell",
         1,
         2,
         "A;B",
         {{"A"}, {"B"}},
         {"put CaptionNames \"A;B;\"", "changed CaptionNames", "call CaptionsEdit"},
         "A;B;"},
        {"tail then a missing cell",
         1,
         3,
         "A;B",
         {{"A"}, {"B"}, {"RadioButton"}},
         {"put CaptionNames \"A;B;\"", "changed CaptionNames",
          "put CaptionNames \"A;B;RadioButton;\"", "changed CaptionNames", "call CaptionsEdit"},
         "A;B;RadioButton;"},
        {"tail behind all cells is not counted",
         1,
         2,
         "A;B;C",
         {{"A"}, {"B"}},
         {"call CaptionsEdit"},
         "A;B;C"},
        {"empty records and blanks kept",
         3,
         1,
         " A ;; B;",
         {{" A ", "", " B"}},
         {"call CaptionsEdit"},
         " A ;; B;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            Rig r(c.rows, c.cols, c.stored);
            ASSERT_TRUE(r.open().ok()) << c.name;
            EXPECT_EQ(r.take(), c.log) << c.name;
            EXPECT_EQ(lists(r.prp), c.lists) << c.name;
            EXPECT_EQ(r.captionNames(), c.storedAfter) << c.name;
            // What the editor shows is what the control shows.
            std::vector<std::string> rowMajor;
            // Walks the expected lists row by row, because the control numbers its captions that
            // way while the lists are kept by column.
            for (int i = 0; i < c.rows; ++i)
                for (int j = 0; j < c.cols; ++j)
                    rowMajor.push_back(c.lists[j][i]);
            EXPECT_EQ(r.shownCaptions(), rowMajor) << c.name;
        }();
    }
}

TEST(CaptionEditorRebuild, ColumnsFollowColsThroughApply) {
    // The column shown is kept if it still exists after the apply, otherwise the page returns to
    // column 0. From 3 columns to 2, the second one (index 1) stays and the third (index 2) does
    // not.
    struct Case {
        const char* name;
        int16_t colsBefore;
        int clicksNext; // column shown before the apply
        const char* colsTyped;
        int lists;
        int16_t column;
        const char* title;
        bool next, previous;
    } cases[] = {
        {"3 to 2 while the third is shown", 3, 2, "2", 2, 0, "Column 1", true, false},
        {"1 to 3", 1, 0, "3", 3, 0, "Column 1", true, false},
        {"2 to 3 keeps the second", 2, 1, "3", 3, 1, "Column 2", true, true},
        {"3 to 2 keeps the second", 3, 1, "2", 2, 1, "Column 2", false, true},
        {"3 to 1", 3, 1, "1", 1, 0, "Column 1", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            Rig r(2, c.colsBefore, "a;b;c;d;e;f;");
            ASSERT_TRUE(r.open().ok()) << c.name;
            for (int i = 0; i < c.clicksNext; ++i)
                ASSERT_TRUE(r.prp.Command1().Click().ok()) << c.name;
            ASSERT_TRUE(r.prp.TypeText(1, c.colsTyped).ok()) << c.name;
            ASSERT_TRUE(r.prp.page().Apply().ok()) << c.name;
            EXPECT_EQ(r.prp.lvw().Count(), c.lists) << c.name;
            EXPECT_EQ(r.prp.CurrentColumn(), c.column) << c.name;
            EXPECT_EQ(visibleList(r.prp), c.column) << c.name;
            EXPECT_EQ(r.prp.Label7().Caption(), c.title) << c.name;
            EXPECT_EQ(r.prp.Command1().Enabled(), c.next) << c.name;
            EXPECT_EQ(r.prp.Command2().Enabled(), c.previous) << c.name;
            // Each list has one item per row, so the count stays 2 whatever Cols becomes. The
            // header is checked as well, to see that lists kept from before and newly loaded ones
            // are numbered alike.
            for (int j = 0; j < c.lists; ++j) {
                EXPECT_EQ(r.prp.lvw()[j].ItemCount(), 2) << c.name;
                EXPECT_EQ(r.prp.lvw()[j].ColumnHeaders().at(0).text,
                          "Column " + std::to_string(j + 1))
                    << c.name;
            }
        }();
    }
}

TEST(CaptionEditorRebuild, CaptionsEditFailureStopsTheRebuild) {
    // 101 x 100 cells: more than the control holds captions for. The list is complete, so the
    // rebuild writes nothing and fails in CaptionsEdit; the lists stay as they were.
    std::string many;
    for (int i = 0; i < 10100; ++i)
        many += "c;";
    Rig r;
    ASSERT_TRUE(r.q.SetCaptionNames(many).ok());
    (void)r.q.SetCols(100);
    (void)r.q.SetRows(101);
    // The results of the two setters above are ignored, so the log is emptied here whatever they
    // reported.
    r.take();
    EXPECT_EQ(r.open(), host::Err::Subscript);
    EXPECT_EQ(r.take(), (Log{"call CaptionsEdit"}));
    EXPECT_EQ(r.prp.lastError(), host::Err::Subscript);
    EXPECT_EQ(r.prp.lastErrorMember(), "CaptionsEdit");
    // The grid has 100 columns by now. A single empty list shows that the rebuild stopped before
    // it loaded or filled any list.
    EXPECT_EQ(r.prp.lvw().Count(), 1);
    EXPECT_EQ(r.prp.lvw()[0].ItemCount(), 0);
    EXPECT_EQ(r.text(1), "100"); // the boxes were loaded before
}

// ---- columns, buttons and keys -----------------------------------------------------------------

TEST(CaptionEditorColumns, ButtonsFollowTheColumn) {
    // With n columns the index runs from 0 to n - 1. Next is enabled below the last column and
    // previous above the first, so with one column both are disabled.
    struct Case {
        int16_t cols;
        int clicksNext;
        int16_t column;
        bool next, previous;
    } cases[] = {
        {1, 0, 0, false, false}, {1, 2, 0, false, false}, // one column: nothing moves
        {3, 0, 0, true, false},  {3, 1, 1, true, true},
        {3, 2, 2, false, true},  {3, 5, 2, false, true}, // the last column stays the last
        {2, 1, 1, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(&c - &*std::begin(cases)));
        // A failed check ends this row only.
        [&] {
            Rig r(1, c.cols, "a;b;c;");
            ASSERT_TRUE(r.open().ok());
            // Clicks beyond the last column still return success. With three columns the button is
            // disabled after two clicks, and the other three of five do nothing.
            for (int i = 0; i < c.clicksNext; ++i)
                ASSERT_TRUE(r.prp.Command1().Click().ok());
            EXPECT_EQ(r.prp.CurrentColumn(), c.column) << c.cols << "/" << c.clicksNext;
            EXPECT_EQ(visibleList(r.prp), c.column);
            EXPECT_EQ(r.prp.Label7().Caption(), "Column " + std::to_string(c.column + 1));
            EXPECT_EQ(r.prp.Command1().Enabled(), c.next) << c.cols << "/" << c.clicksNext;
            EXPECT_EQ(r.prp.Command2().Enabled(), c.previous) << c.cols << "/" << c.clicksNext;
            EXPECT_EQ(r.prp.Command1().shownPicture(),
                      c.next ? host::Picture::ArrowNextRed : host::Picture::ArrowNextBlue);
            EXPECT_EQ(r.prp.Command2().shownPicture(),
                      c.previous ? host::Picture::ArrowPrevRed : host::Picture::ArrowPrevBlue);
        }();
    }
    // Back again with the previous button.
    Rig r(1, 3, "a;b;c;");
    ASSERT_TRUE(r.open().ok());
    // Opening the page has logged its CaptionsEdit call; that line must go before the check that
    // moving writes nothing.
    r.take();
    ASSERT_TRUE(r.prp.Command1().Click().ok());
    ASSERT_TRUE(r.prp.Command1().Click().ok());
    ASSERT_TRUE(r.prp.Command2().Click().ok());
    EXPECT_EQ(r.prp.CurrentColumn(), 1);
    ASSERT_TRUE(r.prp.Command2().Click().ok());
    EXPECT_EQ(r.prp.CurrentColumn(), 0);
    EXPECT_FALSE(r.prp.Command2().Enabled());
    EXPECT_EQ(r.take(), (Log{})); // moving between columns touches nothing on the control
}

// The left and right arrows change the column, with shift or without. Up, down and escape start no
// edit, and the other keys tried here do. The page begins on the middle of three columns, so both
// arrows have somewhere to go.
TEST(CaptionEditorKeys, ArrowsMoveColumnsOtherKeysStartEditing) {
    struct Case {
        const char* name;
        int16_t key, shift;
        int16_t column; // after the key, starting on column 1 of 0..2 with row 1 selected
        bool editing;
        int selected;
    } cases[] = {
        {"right", 39, 0, 2, false, 1},   {"right with shift", 39, 1, 2, false, 1},
        {"left", 37, 0, 0, false, 1},    {"down moves the list's selection", 40, 0, 1, false, 2},
        {"up", 38, 0, 1, false, 1},      {"escape", 27, 0, 1, false, 1},
        {"a letter", 65, 0, 1, true, 1}, {"F2", 113, 0, 1, true, 1},
        {"Enter", 13, 0, 1, true, 1},    {"a digit with control", 49, 2, 1, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            Rig r(2, 3, "a;b;c;d;e;f;");
            ASSERT_TRUE(r.open().ok());
            ASSERT_TRUE(r.prp.Command1().Click().ok());
            ASSERT_TRUE(r.prp.SelectItem(1).ok());
            // Taken before the key is sent. After a left or right arrow this is still the list of
            // the old column, and the selection checked below is the one left behind there.
            ui::ListView& list = r.prp.CurrentList();
            // The result says two things: whether the key was handled without an error, and
            // whether it started an edit. Both are checked, since a key that starts nothing is no
            // failure.
            Result<bool> started = r.prp.KeyDownInList(c.key, c.shift);
            ASSERT_TRUE(started.ok()) << c.name;
            EXPECT_EQ(*started, c.editing) << c.name;
            EXPECT_EQ(list.LabelEditing(), c.editing) << c.name;
            EXPECT_EQ(r.prp.CurrentColumn(), c.column) << c.name;
            EXPECT_EQ(visibleList(r.prp), c.column) << c.name;
            EXPECT_EQ(list.SelectedIndex(), c.selected) << c.name;
        }();
    }
}

TEST(CaptionEditorKeys, TheCurrentListActsWhateverListGotTheKey) {
    Rig r(2, 3, "a;b;c;d;e;f;");
    ASSERT_TRUE(r.open().ok());
    // Only the current list has a selection. The edit started below could not come from list 2,
    // which received the key but has nothing selected.
    ASSERT_TRUE(r.prp.lvw()[0].SetSelectedIndex(2).ok());
    // A letter reaching hidden member 2 edits in the current list, member 0.
    ASSERT_TRUE(r.prp.lvw()[2].KeyDown(65, 0).ok());
    EXPECT_TRUE(r.prp.lvw()[0].LabelEditing());
    EXPECT_FALSE(r.prp.lvw()[2].LabelEditing());
    // A right arrow reaching member 2 moves from the current column.
    ASSERT_TRUE(r.prp.lvw()[2].KeyDown(39, 0).ok());
    // Counted from the current column: 0 + 1. Counting from the list that got the key would have
    // ended on the last column.
    EXPECT_EQ(r.prp.CurrentColumn(), 1);
}

// An edit needs a selected item. Without one the key is accepted, the result is false and no error
// is raised.
TEST(CaptionEditorKeys, NothingSelectedStartsNoEdit) {
    Rig r(1, 2, "a;b;");
    ASSERT_TRUE(r.open().ok());
    Result<bool> started = r.prp.KeyDownInList(65, 0);
    ASSERT_TRUE(started.ok());
    EXPECT_FALSE(*started);
    // Down selects the first item; then a key edits it.
    ASSERT_TRUE(r.prp.KeyDownInList(40, 0).ok());
    EXPECT_EQ(r.prp.CurrentList().SelectedIndex(), 1);
    EXPECT_TRUE(*r.prp.KeyDownInList(65, 0));
    // A rebuild refills the lists and clears the selection and the edit.
    ASSERT_TRUE(r.open().ok());
    EXPECT_EQ(r.prp.CurrentList().SelectedIndex(), 0);
    EXPECT_FALSE(r.prp.CurrentList().LabelEditing());
    // The grid has one row, so the list has no item 2, and selecting it is refused.
    EXPECT_EQ(r.prp.SelectItem(2), host::Err::Subscript);
}

// ---- end of an edit ----------------------------------------------------------------------------

TEST(CaptionEditorEdit, WritesTheWholeListBackOnePutPerCaption) {
    // Ending an edit writes the stored list anew from the page's lists: first an empty string,
    // then one put per cell in row-major order, each longer by one record. Records beyond the grid
    // are not in the lists and so are lost: "A;B;C;" on 1x2 with the first caption changed to Z
    // ends as "Z;B;".
    struct Case {
        const char* name;
        int16_t rows, cols;
        const char* stored;
        int column, row;
        // A ';' in the typed text would split the caption into two records and shift those after
        // it, so it becomes a blank: "x;y" is stored as "x y".
        const char* typed;
        Log puts; // the values put, in order, before CaptionsEdit
        std::vector<std::vector<std::string>> lists;
    } cases[] = {
        {"2x2, last cell, ';' becomes a blank",
         2,
         2,
         "A;B;C;D;",
         1,
         2,
         "x;y",
         {"", "A;", "A;B;", "A;B;C;", "A;B;C;x y;"},
         {{"A", "C"}, {"B", "x y"}}},
        {"records beyond the grid are dropped",
         1,
         2,
         "A;B;C;",
         0,
         1,
         "Z",
         {"", "Z;", "Z;B;"},
         {{"Z"}, {"B"}}},
        {"an empty caption",
         1,
         3,
         "A;B;C;",
         1,
         1,
         "",
         {"", "A;", "A;;", "A;;C;"},
         {{"A"}, {""}, {"C"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            Rig r(c.rows, c.cols, c.stored);
            ASSERT_TRUE(r.open().ok()) << c.name;
            // The column counts from 0 and equals the number of clicks needed to reach it; the row
            // handed to SelectItem counts from 1.
            for (int i = 0; i < c.column; ++i)
                ASSERT_TRUE(r.prp.Command1().Click().ok()) << c.name;
            ASSERT_TRUE(r.prp.SelectItem(c.row).ok()) << c.name;
            ASSERT_TRUE(*r.prp.KeyDownInList(113, 0)) << c.name;
            const bool changedBefore = r.prp.page().Changed();
            // The load has marked the page as changed. Unless the mark is cleared here, the check
            // at the end could not show that the edit leaves it alone.
            r.prp.page().SetChanged(false);
            r.take();
            ASSERT_TRUE(r.prp.EndEdit(c.typed).ok()) << c.name;

            // Built from the table: each put is followed at once by the control's change report,
            // and the single CaptionsEdit call comes after the last put.
            Log expected;
            for (const std::string& v : c.puts) {
                expected.push_back("put CaptionNames \"" + v + "\"");
                expected.push_back("changed CaptionNames");
            }
            expected.push_back("call CaptionsEdit");
            EXPECT_EQ(r.take(), expected) << c.name;
            EXPECT_EQ(lists(r.prp), c.lists) << c.name;
            EXPECT_EQ(r.captionNames(), c.puts.back()) << c.name;
            std::vector<std::string> rowMajor;
            for (int i = 0; i < c.rows; ++i)
                for (int j = 0; j < c.cols; ++j)
                    rowMajor.push_back(c.lists[j][i]);
            EXPECT_EQ(r.shownCaptions(), rowMajor) << c.name;
            EXPECT_FALSE(r.prp.CurrentList().LabelEditing()) << c.name;
            // A caption edit does not mark the page changed.
            EXPECT_TRUE(changedBefore) << c.name;
            EXPECT_FALSE(r.prp.page().Changed()) << c.name;
        }();
    }
}

// The write-back ends at the first failure and does not take back the puts already made. How much
// of the list is stored afterwards depends on where it stopped.
TEST(CaptionEditorEdit, FailuresStopTheWriteBackAndAreReported) {
    {
        // Nothing selected: nothing to write back.
        Rig r(1, 2, "A;B;");
        ASSERT_TRUE(r.open().ok());
        r.take();
        EXPECT_EQ(r.prp.EndEdit("Q"), host::Err::ObjectRequired);
        // The missing selection is noticed before the first put. Otherwise the stored list would
        // already have been emptied.
        EXPECT_TRUE(r.take().empty());
        EXPECT_EQ(lists(r.prp), (std::vector<std::vector<std::string>>{{"A"}, {"B"}}));
        EXPECT_EQ(r.prp.lastError(), host::Err::ObjectRequired);
    }
    {
        // The control fails to show the new list: every put happened, the failure is reported.
        Rig r(1, 2, "A;B;");
        ASSERT_TRUE(r.open().ok());
        ASSERT_TRUE(r.prp.SelectItem(1).ok());
        // Set after the page has been opened, because the rebuild calls CaptionsEdit too and would
        // fail at that point.
        r.ctl.failCall = "CaptionsEdit";
        r.ctl.failWith = host::Err::Subscript;
        r.take();
        EXPECT_EQ(r.prp.EndEdit("Q"), host::Err::Subscript);
        EXPECT_EQ(r.take(),
                  (Log{"put CaptionNames \"\"", "changed CaptionNames", "put CaptionNames \"Q;\"",
                       "changed CaptionNames", "put CaptionNames \"Q;B;\"", "changed CaptionNames",
                       "call CaptionsEdit"}));
        EXPECT_EQ(r.prp.lastError(), host::Err::Subscript);
        EXPECT_EQ(r.prp.lastErrorMember(), "CaptionsEdit");
        // The next handler that succeeds clears it.
        ASSERT_TRUE(r.prp.Command1().Click().ok());
        EXPECT_TRUE(r.prp.lastError().ok());
    }
    {
        // Rows grew on the control behind the page's back: the lists have no second row.
        Rig r(1, 1, "A;B;");
        ASSERT_TRUE(r.open().ok());
        // Set on the control directly, so the page does not rebuild its lists.
        ASSERT_TRUE(r.q.SetRows(2).ok());
        ASSERT_TRUE(r.prp.SelectItem(1).ok());
        r.take();
        EXPECT_EQ(r.prp.EndEdit("Q"), host::Err::Subscript);
        // The write-back went through the empty string and "Q;" and then failed at the second row,
        // for which the page has no item.
        EXPECT_EQ(r.captionNames(), "Q;");
    }
}

// ---- the list view itself
// ------------------------------------------------------------------------

TEST(ListViewEdit, CommitsUnlessTheHandlerCancelsOrWroteTheItem) {
    // At the end of an edit the handler runs first and may cancel, change the text or write to the
    // list itself. The list stores the text as the handler left it, unless the handler cancelled
    // or wrote the item: a handler that stores "mine" is not overwritten with "new".
    struct Case {
        const char* name;
        std::function<void(ui::ListView&, int16_t&, std::string&)> handler;
        const char* after;
    } cases[] = {
        {"no handler action", [](ui::ListView&, int16_t&, std::string&) {}, "new"},
        {"cancelled", [](ui::ListView&, int16_t& cancel, std::string&) { cancel = 1; }, "old"},
        {"handler changed the text", [](ui::ListView&, int16_t&, std::string& s) { s = "N"; }, "N"},
        {"handler wrote the item",
         [](ui::ListView& l, int16_t&, std::string&) { (void)l.SetItemText(1, "mine"); }, "mine"},
        {"handler refilled the list",
         [](ui::ListView& l, int16_t&, std::string&) {
             l.ClearItems();
             l.AddItem("fresh");
         },
         "fresh"},
    };
    for (const auto& c : cases) {
        ui::Surface surface;
        ui::ListView l(surface, nullptr, "l", {});
        l.AddItem("old");
        std::string seen;
        l.onAfterLabelEdit([&](int16_t, int16_t& cancel, std::string& s) -> Status {
            seen = l.ItemText(1).value(); // the item still holds its old text
            c.handler(l, cancel, s);
            return {};
        });
        // The edit works on the selected item, so item 1 is selected before it starts.
        ASSERT_TRUE(l.SetSelectedIndex(1).ok());
        l.StartLabelEdit();
        ASSERT_TRUE(l.LabelEditing());
        ASSERT_TRUE(l.EndLabelEdit("new").ok());
        EXPECT_FALSE(l.LabelEditing()) << c.name;
        EXPECT_EQ(seen, "old") << c.name;
        EXPECT_EQ(l.ItemText(1).value(), c.after) << c.name;
    }
}

// Setting a value a control already has is no change and is not reported, either to the handler or
// to the observer. The page depends on this when it sets its boxes again without being marked as
// changed.
TEST(FormControls, NotifyOnlyRealChanges) {
    struct Recorder : ui::Observer {
        std::vector<std::pair<std::string, ui::Aspect>> seen;
        void controlChanged(const ui::Control& c, ui::Aspect a) override {
            seen.emplace_back(c.Name(), a);
        }
    } rec;
    ui::Surface surface;
    // The observer sees the changes of the text box, the check box and the button through the one
    // surface they share.
    surface.setObserver(&rec);
    int changes = 0;
    ui::TextBox t(surface, nullptr, "t", {}, "x");
    t.onChange([&] { ++changes; });
    t.SetText("x");
    t.SetText("y");
    t.SetText("y");
    EXPECT_EQ(changes, 1);
    int clicks = 0;
    ui::CheckBox cb(surface, nullptr, "cb", {});
    cb.onClick([&] { ++clicks; });
    // Setting the state from code raises the click handler as a user's click would, but only for
    // the first of the two equal calls; the refused -1 does not raise it.
    ASSERT_TRUE(cb.SetValue(2).ok());
    ASSERT_TRUE(cb.SetValue(2).ok());
    EXPECT_EQ(cb.SetValue(-1), host::Err::InvalidPropertyValue);
    EXPECT_EQ(clicks, 1);
    ui::CommandButton b(surface, nullptr, "b", {}, host::Text::literal("Go"));
    int pressed = 0;
    b.onClick([&]() -> Status {
        ++pressed;
        return {};
    });
    b.SetEnabled(false);
    ASSERT_TRUE(b.Click().ok());
    EXPECT_EQ(pressed, 0); // a disabled button cannot be clicked
    // One entry per real change, in order. The repeated texts, the repeated and the refused check
    // state and the click on the disabled button add none.
    EXPECT_EQ(rec.seen,
              (std::vector<std::pair<std::string, ui::Aspect>>{
                  {"t", ui::Aspect::Text}, {"cb", ui::Aspect::Value}, {"b", ui::Aspect::Enabled}}));
    // A negative width is refused.
    EXPECT_EQ(t.Move({0, 0, -1, 10}), host::Err::InvalidPropertyValue);
}

// A loaded member takes over the settings of member 0 but not its content, and starts hidden. The
// page can thus fill a new column's list before showing it, and has to make it visible itself.
TEST(FormControls, ArrayMembersAreHiddenCopiesOfMemberZero) {
    struct Recorder : ui::Observer {
        std::vector<std::string> seen;
        void controlChanged(const ui::Control&, ui::Aspect) override {}
        void controlLoaded(const ui::Control& c) override {
            seen.push_back("loaded " + std::to_string(c.Index()));
        }
        void controlUnloading(const ui::Control& c) override {
            seen.push_back("unloading " + std::to_string(c.Index()));
        }
    } rec;
    ui::Surface surface;
    // The array takes ownership of member 0, which serves as the pattern for members loaded later.
    ui::IndexedControls<ui::ListView> arr(
        std::make_unique<ui::ListView>(surface, nullptr, "lv", ui::Bounds{1, 2, 3, 4}));
    // Attached after member 0 exists, so the log covers only what happens to the member loaded
    // below.
    surface.setObserver(&rec);
    // One setting and one item are given to member 0. The copy must have the first and not the
    // second.
    arr[0].SetHideColumnHeaders(true);
    arr[0].AddItem("content");
    ASSERT_TRUE(arr.Load(1).ok());
    // An index can be loaded only once, and member 0 cannot be unloaded; both attempts return an
    // error and leave the array as it was.
    EXPECT_EQ(arr.Load(1), host::Err::InvalidCall);
    EXPECT_EQ(arr.Unload(0), host::Err::InvalidCall);
    // Refers to the member inside the array and must not be used once that member is unloaded.
    const ui::ListView& copy = arr[1];
    EXPECT_EQ(copy.Index(), 1);
    EXPECT_EQ(copy.bounds(), (ui::Bounds{1, 2, 3, 4}));
    EXPECT_FALSE(copy.Visible());
    EXPECT_TRUE(copy.HideColumnHeaders());
    EXPECT_EQ(copy.ItemCount(), 0);
    EXPECT_EQ(surface.find("lv", 1), &copy);
    ASSERT_TRUE(arr.Unload(1).ok());
    EXPECT_EQ(surface.find("lv", 1), nullptr);
    EXPECT_EQ(arr.Count(), 1);
    // One report for loading and one for unloading. The refused Load and Unload calls add nothing.
    EXPECT_EQ(rec.seen, (std::vector<std::string>{"loaded 1", "unloading 1"}));
}

} // namespace
