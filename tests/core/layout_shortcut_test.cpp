// The layout's shortcuts (an unchanged layout skipped, the item loop without per-set checks and
// over only the items whose look changed since the last loop) against the plain layout: two
// controls take the same random operations, one with the shortcuts off, and must agree after every
// step on results, reports, events, repaint notifications and the whole scene.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "host/memory/bag.h"
#include "support.h"

namespace {
using namespace quorvel;
using quorvel::testing::RecordingSite;

// Records every repaint notification as text.
class RecordingObserver : public host::SceneObserver {
public:
    void childChanged(const host::Child& child, const host::RectF& before,
                      const host::RectF& after) override {
        std::ostringstream line;
        line << static_cast<int>(child.kind()) << " " << before.left << "," << before.top << ","
             << before.width << "," << before.height << " -> " << after.left << "," << after.top
             << "," << after.width << "," << after.height;
        log.push_back(line.str());
    }
    std::vector<std::string> log;
};

void dumpChild(std::ostream& out, const host::Child& c) {
    out << c.Left() << " " << c.Top() << " " << c.Width() << " " << c.Height() << " " << c.Visible()
        << c.Enabled();
}
void dumpFont(std::ostream& out, const host::Font& f) {
    out << " font " << f.name << " " << f.size << f.bold << f.italic << f.underline
        << f.strikethrough;
}

template <class T> void dumpArray(std::ostream& out, const host::ControlArray<T>& arr) {
    out << "count " << arr.Count() << " ubound " << arr.UBoundPlusOne() << "\n";
    for (int i = 0; i < arr.UBoundPlusOne(); ++i) {
        if (!arr.exists(i)) continue;
        const T& m = arr[i];
        out << " " << i << ": ";
        dumpChild(out, m);
        if constexpr (std::is_same_v<T, host::Image>) {
            out << " picture " << static_cast<int>(m.PictureId()) << m.Stretch();
        } else {
            out << " '" << m.Caption() << "' " << m.ForeColor() << " " << m.BackColor() << " "
                << m.BorderStyle();
            dumpFont(out, m.FontValue());
        }
        out << "\n";
    }
}

// Everything a container, a backend or a client can see of the control.
std::string dump(Quorvel& q) {
    std::ostringstream out;
    const host::UserControl& uc = q.userControl();
    out << "host " << uc.Width() << " " << uc.Height() << " " << uc.Enabled() << " current "
        << q.CurrentItem() << " focus " << q.FocusItem() << "\n";
    for (const host::MemberInfo& m : q.Members()) {
        if (m.kind != host::MemberKind::Property) continue;
        Result<Variant> v = q.GetProperty(m.dispid);
        out << m.name << " = " << v.status().code();
        if (v.ok()) {
            if (v->type() == host::VarType::Font) {
                dumpFont(out, v->rawFont());
            } else {
                Result<std::string> text = v->toString();
                out << " " << static_cast<int>(v->type()) << " " << text.status().code() << " "
                    << (text.ok() ? *text : "");
            }
        }
        out << "\n";
    }
    for (int k = 1; k <= 64; ++k)
        out << "[" << *q.ItemCaptions(k) << "]";
    out << "\nframe ";
    const host::Frame& f = q.Frame1();
    dumpChild(out, f);
    out << " '" << f.Caption() << "' " << f.ForeColor() << " " << f.BackColor() << " "
        << f.BorderStyle() << f.Appearance();
    dumpFont(out, f.FontValue());
    out << "\n";
    dumpArray(out, q.Image1());
    dumpArray(out, q.Image2());
    dumpArray(out, q.Image3());
    dumpArray(out, q.Label1());
    return out.str();
}

// The decimal separator the random operations set; both controls see the same one.
std::optional<host::ScopedDecimalSeparator> g_separator;

struct Subject {
    RecordingSite site;
    RecordingObserver observer;
    Quorvel q{site};
    explicit Subject(bool shortcuts, bool observed) {
        q.setLayoutShortcuts(shortcuts);
        if (observed) q.userControl().scene().observer = &observer;
    }
};

// One random operation, described, applied the same way to any control.
struct Op {
    std::string what;
    std::function<Status(Quorvel&)> run;
    long faultAt = 0; // > 0: the set that brings this to 0 fails
};

Op randomOp(std::mt19937& rng) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto i16 = [](int v) { return static_cast<int16_t>(v); };
    // Mostly small grids; now and then a value that clamps, overflows or refuses.
    auto gridCount = [&] { return pick(0, 30) == 0 ? pick(-2, 200) : pick(0, 6); };
    auto length = [&](int lo, int hi) {
        return pick(0, 25) == 0 ? pick(-500, 32000) : pick(lo, hi);
    };
    Op op;
    const int kind = pick(0, 41);
    const int16_t a = i16(kind < 4 ? gridCount() : 0);
    switch (kind) {
    case 0:
    case 1:
        op = {"Cols " + std::to_string(a), [a](Quorvel& q) { return q.SetCols(a); }};
        break;
    case 2:
    case 3:
        op = {"Rows " + std::to_string(a), [a](Quorvel& q) { return q.SetRows(a); }};
        break;
    case 4: {
        const int16_t v = i16(length(100, 2500));
        op = {"ColWidth " + std::to_string(v), [v](Quorvel& q) { return q.SetColWidth(v); }};
        break;
    }
    case 5: {
        const int16_t v = i16(length(150, 500));
        op = {"RowHeight " + std::to_string(v), [v](Quorvel& q) { return q.SetRowHeight(v); }};
        break;
    }
    case 6:
    case 7: {
        const int16_t v = i16(pick(-3, 40));
        op = {"Value " + std::to_string(v), [v](Quorvel& q) { return q.SetValue(v); }};
        break;
    }
    case 8: {
        const int16_t v = i16(pick(0, 2));
        op = {"AutoAlign " + std::to_string(v), [v](Quorvel& q) { return q.SetAutoAlign(v); }};
        break;
    }
    case 9: {
        const int16_t v = i16(pick(0, 2));
        op = {"BorderStyle " + std::to_string(v), [v](Quorvel& q) { return q.SetBorderStyle(v); }};
        break;
    }
    case 10: {
        const int16_t v = i16(length(0, 200));
        op = {"X_Distance " + std::to_string(v), [v](Quorvel& q) { return q.SetX_Distance(v); }};
        break;
    }
    case 11: {
        const int16_t v = i16(length(0, 200));
        op = {"Y_Distance " + std::to_string(v), [v](Quorvel& q) { return q.SetY_Distance(v); }};
        break;
    }
    case 12: {
        const int16_t v = i16(length(0, 900));
        op = {"Left_Title " + std::to_string(v), [v](Quorvel& q) { return q.SetLeft_Title(v); }};
        break;
    }
    case 13: {
        const std::string t = pick(0, 1) ? "A" : "B";
        op = {"Caption " + t, [t](Quorvel& q) { return q.SetCaption(t); }};
        break;
    }
    case 14: {
        host::Font f;
        f.name = pick(0, 1) ? "Arial" : "Courier New";
        f.bold = pick(0, 1) != 0;
        op = {"Font " + f.name + (f.bold ? " bold" : ""), [f](Quorvel& q) { return q.SetFont(f); }};
        break;
    }
    case 15: {
        // A list of random length: short ones make CaptionsEdit fail part-way.
        std::string list;
        const int n = pick(0, 40);
        for (int i = 0; i < n; ++i)
            list += std::string(1, static_cast<char>('a' + pick(0, 3))) + std::to_string(i) + ";";
        op = {"CaptionNames " + list, [list](Quorvel& q) { return q.SetCaptionNames(list); }};
        break;
    }
    case 16:
    case 17:
        op = {"CaptionsEdit", [](Quorvel& q) { return q.CaptionsEdit(); }};
        break;
    case 18: {
        const int16_t v = i16(pick(0, 4) == 0 ? 0 : -1);
        op = {"enabled " + std::to_string(v), [v](Quorvel& q) { return q.Setenabled(v); }};
        break;
    }
    case 19: {
        const int16_t v = i16(pick(-1, 1));
        op = {"ClearValue " + std::to_string(v), [v](Quorvel& q) { return q.SetClearValue(v); }};
        break;
    }
    case 20: {
        const int16_t v = i16(pick(0, 1) ? 113 : 46);
        op = {"ClearValueKey " + std::to_string(v),
              [v](Quorvel& q) { return q.SetClearValueKey(v); }};
        break;
    }
    case 21:
    case 22: {
        const int16_t v = i16(pick(-1, 30));
        op = {"ItemClick " + std::to_string(v), [v](Quorvel& q) { return q.ItemClick(v); }};
        break;
    }
    case 23:
        op = {"Click", [](Quorvel& q) { return q.Click(); }};
        break;
    case 24:
    case 25: {
        static constexpr int16_t keys[] = {39, 37, 36, 35, 38, 40, 13, 113, 46, 65};
        const int16_t key = keys[pick(0, 9)];
        op = {"KeyDown " + std::to_string(key), [key](Quorvel& q) {
                  int16_t k = key, shift = 0;
                  return q.KeyDown(k, shift);
              }};
        break;
    }
    case 26:
        op = {"GotFocus", [](Quorvel& q) { return q.GotFocus(); }};
        break;
    case 27:
        op = {"LostFocus", [](Quorvel& q) { return q.LostFocus(); }};
        break;
    case 28: {
        const auto w = static_cast<float>(pick(0, 6000));
        const auto h = static_cast<float>(pick(0, 3000));
        op = {"SetSize " + std::to_string(w) + " " + std::to_string(h),
              [w, h](Quorvel& q) { return q.userControl().SetSize(w, h); }};
        break;
    }
    case 29:
        op = {"Show", [](Quorvel& q) { return q.Show(); }};
        break;
    case 30: {
        // Settings as a container may hold them: text that reads as a number only with the
        // right decimal separator, and a caption list that may be short.
        host::memory::Bag bag;
        const std::string cols = pick(0, 1) ? "2,5" : "3.5";
        bag.set("Cols", Variant::string(cols));
        bag.set("Rows", Variant::dbl(pick(0, 1) ? 1.5 : 2.5));
        bag.set("CaptionNames", Variant::string(pick(0, 1) ? "x;y;z;w;" : "x;y;z;w;v;u;t;s;"));
        bag.set("Value", Variant::integer(static_cast<int16_t>(pick(-1, 5))));
        op = {"ReadProperties Cols " + cols,
              [bag](Quorvel& q) mutable { return q.ReadProperties(bag); }};
        break;
    }
    case 31: {
        const char sep = pick(0, 1) ? ',' : '.';
        // The separator changes between layouts; a setter that changes nothing follows.
        op = {std::string("separator ") + sep + ", ClearValueKey 113", [sep](Quorvel& q) {
                  g_separator.reset();
                  g_separator.emplace(sep);
                  return q.SetClearValueKey(113);
              }};
        break;
    }
    case 32: {
        const auto v = i16(pick(1, 4));
        op = {"Cols by name " + std::to_string(v),
              [v](Quorvel& q) { return host::putByName(q, "Cols", Variant::integer(v)); }};
        break;
    }
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38: {
        // A property set again to the value it has: the layout's inputs did not change.
        const auto members = quorvelMembers();
        const host::MemberInfo m = members[pick(0, 18)];
        op = {"again " + std::string(m.name), [m](Quorvel& q) {
                  Result<Variant> v = q.GetProperty(m.dispid);
                  if (!v.ok()) return v.status();
                  return q.PutProperty(m.dispid, *v);
              }};
        break;
    }
    case 39:
    case 40: {
        // An item disabled or hidden, or made available again: it takes its own look.
        const auto i = i16(pick(-1, 30));
        const auto bits = i16(pick(0, 2) == 0 ? -1 : 0);
        const bool visible = kind == 40;
        op = {std::string(visible ? "ItemVisible " : "ItemEnabled ") + std::to_string(i) + " " +
                  std::to_string(bits),
              [i, bits, visible](Quorvel& q) {
                  return visible ? q.SetItemVisible(i, bits) : q.SetItemEnabled(i, bits);
              }};
        break;
    }
    default: {
        // Any operation, with the Nth child property set failing.
        op = randomOp(rng);
        op.faultAt = pick(1, 60);
        op.what += " failing at set " + std::to_string(op.faultAt);
        break;
    }
    }
    return op;
}

Status apply(Subject& s, const Op& op) {
    host::FaultPlan plan{op.faultAt};
    if (op.faultAt > 0) s.q.userControl().scene().faults = &plan;
    Status st = op.run(s.q);
    s.q.userControl().scene().faults = nullptr;
    return st;
}

void runRandomSequence(unsigned seed, bool observed, int steps) {
    Subject reference(false, observed);
    Subject fast(true, observed);
    for (Subject* s : {&reference, &fast}) {
        ASSERT_TRUE(s->q.userControl().SetSize(kDesignWidth, kDesignHeight).ok());
        ASSERT_TRUE(s->q.Show().ok());
    }
    std::mt19937 rng(seed);
    std::vector<std::string> history;
    for (int step = 0; step < steps; ++step) {
        const Op op = randomOp(rng);
        history.push_back(op.what);
        SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(step) + ": " +
                     op.what);
        const Status a = apply(reference, op);
        const Status b = apply(fast, op);
        ASSERT_EQ(a.code(), b.code());
        ASSERT_EQ(reference.site.take(), fast.site.take());
        ASSERT_EQ(std::exchange(reference.observer.log, {}), std::exchange(fast.observer.log, {}));
        ASSERT_EQ(dump(reference.q), dump(fast.q));
    }
    g_separator.reset();
}

TEST(LayoutShortcuts, MatchThePlainLayoutOverRandomOperations) {
    for (unsigned seed = 1; seed <= 12; ++seed)
        runRandomSequence(seed, false, 400);
}

TEST(LayoutShortcuts, MatchThePlainLayoutWithAnObserver) {
    for (unsigned seed = 101; seed <= 106; ++seed)
        runRandomSequence(seed, true, 400);
}

// Cases where a layout with inputs unchanged since the last one still has work to do.
TEST(LayoutShortcuts, RunWhereTheLastLayoutLeftWork) {
    struct Case {
        const char* name;
        std::function<void(Quorvel&)> setup; // ends with a layout
        std::function<Status(Quorvel&)> again;
        int code; // of `again`, with or without the shortcuts
    } cases[] = {
        // Sized to the grid without a border, the frame is first fitted to the control by the
        // resize that the new control size raises, and only the next layout sizes it to the
        // grid: the first layout's result is not yet settled.
        {"borderless auto-align",
         [](Quorvel& q) {
             (void)q.SetBorderStyle(0);
             (void)q.SetAutoAlign(1);
         },
         [](Quorvel& q) { return q.SetClearValueKey(113); }, 0},
        // Text settings convert with the separator in force when the layout runs.
        {"decimal separator",
         [](Quorvel& q) {
             host::memory::Bag bag;
             bag.set("Cols", Variant::string("2,5"));
             host::ScopedDecimalSeparator comma(',');
             (void)q.ReadProperties(bag);
             (void)q.Show(); // two columns
             (void)q.Show(); // nothing left to do: settled
         },
         [](Quorvel& q) {
             host::ScopedDecimalSeparator point('.');
             return q.SetClearValueKey(113);
         },
         13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed check ends this row only.
        [&] {
            Subject reference(false, false);
            Subject fast(true, false);
            for (Subject* s : {&reference, &fast}) {
                ASSERT_TRUE(s->q.userControl().SetSize(kDesignWidth, kDesignHeight).ok());
                ASSERT_TRUE(s->q.Show().ok());
                c.setup(s->q);
            }
            ASSERT_EQ(dump(reference.q), dump(fast.q)) << c.name;
            const Status a = c.again(reference.q);
            const Status b = c.again(fast.q);
            EXPECT_EQ(a.code(), c.code) << c.name;
            EXPECT_EQ(b.code(), c.code) << c.name;
            EXPECT_EQ(dump(reference.q), dump(fast.q)) << c.name;
        }();
    }
}

// A selection and the focus mark moved by setters, clicks and keys on a grid larger than the random
// sequences use: the loop then places only the items whose look changed, and only the captions that
// may carry the mark are visited, which must leave the same scene and send the same notifications
// as visiting every item.
TEST(LayoutShortcuts, MatchThePlainLayoutWhenOnlyTheSelectionMoves) {
    using Step = std::function<Status(Quorvel&)>;
    auto value = [](int16_t v) -> Step { return [v](Quorvel& q) { return q.SetValue(v); }; };
    auto click = [](int16_t i) -> Step { return [i](Quorvel& q) { return q.ItemClick(i); }; };
    auto key = [](int16_t k) -> Step {
        return [k](Quorvel& q) {
            int16_t code = k, shift = 0;
            return q.KeyDown(code, shift);
        };
    };
    std::vector<Step> steps = {
        value(5), value(5), click(899), value(900), [](Quorvel& q) { return q.Click(); }, key(13),
        value(0), value(1), key(39), key(13), value(450), click(0), click(1), value(2),
        // A title change between selections: only the frame changed.
        [](Quorvel& q) { return q.SetCaption("T"); }, value(700),
        // The enabled state reaches every item; the next selection starts from that loop.
        [](Quorvel& q) { return q.Setenabled(0); }, value(3),
        [](Quorvel& q) { return q.Setenabled(-1); }, value(4)};
    // Items that are disabled or hidden keep their own look through the selection's moves.
    steps.push_back([](Quorvel& q) { return q.SetItemEnabled(700, 0); });
    steps.push_back([](Quorvel& q) { return q.SetItemVisible(2, 0); });
    for (int16_t v : {701, 3, 701, 1, 3})
        steps.push_back(value(v));
    steps.push_back([](Quorvel& q) { return q.SetItemVisible(2, -1); });
    steps.push_back(value(5));
    // The focus mark: on, moved by keys, taken off everywhere, moved by a click.
    steps.push_back([](Quorvel& q) { return q.GotFocus(); });
    for (int16_t k : {39, 40, 40, 35, 36, 37})
        steps.push_back(key(k));
    steps.push_back([](Quorvel& q) { return q.LostFocus(); });
    steps.push_back(click(42));
    // More clicks between two layouts than the list of changed items keeps.
    for (int16_t i = 100; i < 130; ++i)
        steps.push_back(click(i));
    steps.push_back(value(131));
    steps.push_back(value(132));

    Subject reference(false, true);
    Subject fast(true, true);
    for (Subject* s : {&reference, &fast}) {
        ASSERT_TRUE(s->q.userControl().SetSize(kDesignWidth, kDesignHeight).ok());
        ASSERT_TRUE(s->q.SetCols(30).ok());
        ASSERT_TRUE(s->q.SetRows(30).ok());
        ASSERT_TRUE(s->q.Show().ok());
    }
    for (size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k));
        EXPECT_EQ(steps[k](reference.q).code(), steps[k](fast.q).code());
        EXPECT_EQ(reference.site.take(), fast.site.take());
        EXPECT_EQ(std::exchange(reference.observer.log, {}), std::exchange(fast.observer.log, {}));
        ASSERT_EQ(dump(reference.q), dump(fast.q));
    }
    // The last setter selected item 132: its glyph shows the selection, item 131's does not.
    EXPECT_TRUE(fast.q.Image2()[131].Visible());
    EXPECT_FALSE(fast.q.Image2()[130].Visible());
    EXPECT_TRUE(fast.q.Image1()[130].Visible());
}

// The property page's write-back after a caption edit: one put per caption, each followed by a
// layout, then CaptionsEdit. Same reports, same captions, same scene.
TEST(LayoutShortcuts, MatchThePlainLayoutThroughACaptionWriteBack) {
    Subject reference(false, false);
    Subject fast(true, false);
    for (Subject* s : {&reference, &fast}) {
        ASSERT_TRUE(s->q.userControl().SetSize(kDesignWidth, kDesignHeight).ok());
        ASSERT_TRUE(s->q.Show().ok());
        ASSERT_TRUE(s->q.SetCols(12).ok());
        ASSERT_TRUE(s->q.SetRows(12).ok());
        ASSERT_TRUE(s->q.SetValue(7).ok());
        ASSERT_TRUE(host::putByName(s->q, "CaptionNames", Variant::string("")).ok());
        for (int i = 1; i <= 144; ++i) {
            Result<Variant> current = host::getByName(s->q, "CaptionNames");
            ASSERT_TRUE(current.ok());
            const std::string next = current->rawString() + "k" + std::to_string(i) + ";";
            ASSERT_TRUE(host::putByName(s->q, "CaptionNames", Variant::string(next)).ok());
        }
        ASSERT_TRUE(host::callByName(s->q, "CaptionsEdit").ok());
    }
    EXPECT_EQ(fast.site.log.size(), 3u + 1 + 144);
    EXPECT_EQ(reference.site.log, fast.site.log);
    EXPECT_EQ(dump(reference.q), dump(fast.q));
    EXPECT_EQ(fast.q.Label1()[143].Caption(), "k144");
}

} // namespace
