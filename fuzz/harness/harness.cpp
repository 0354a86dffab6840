/*
 * Turns a stream of input bytes into operations on a Quorvel control and answers each step with an
 * empty string or a description of what broke. Harness::step lends its Source to the container,
 * lets run choose and carry out one operation, then checks the control's invariants if run found
 * nothing wrong. While an operation runs, the container's callbacks may rewrite event arguments or
 * re-enter run through nested, so one operation can happen inside another. FailingBag and the
 * fault plan inject errors from the storage side and from the scene side. The digest functions
 * reduce state and notifications to hashes in which order matters, so that two runs can be
 * compared.
 */
#include "harness.h"
#include "host/bag.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "host/dispatch.h"

namespace quorvel::fuzz {

namespace {

// Shared by three users: propertyName draws from it, fillBag takes bag keys from it, and
// checkSavedFormRoundTrip reads each name on two controls. Draws use the array's size and order,
// so adding or moving a name changes what a given input decodes to.
constexpr std::array<std::string_view, 19> kProperties{
    "CaptionNames", "Cols",          "Rows",       "ColWidth",   "RowHeight",
    "Value",        "Font",          "Caption",    "AutoAlign",  "ForeColor",
    "BackColor",    "BorderStyle",   "Appearance", "X_Distance", "Y_Distance",
    "Left_Title",   "ClearValueKey", "ClearValue", "enabled"};

// Values at the edges of what the control computes with: its clamps, its item limit, the
// 16-bit range and the key codes it handles.
constexpr std::array<int16_t, 40> kInt16{
    0,     1,     2,     3,   5,   9,   10,  13,   35,   36,    37,     38,    39,    40,
    100,   113,   181,   199, 200, 250, 299, 300,  400,  1000,  2000,   9999,  10000, 10001,
    16384, 32766, 32767, -1,  -2,  -40, -80, -240, -300, -9999, -32767, -32768};

std::string statusText(Status s) {
    return s.ok() ? "ok" : "error " + std::to_string(s.code());
}

// Three calls in four return the name unchanged. Otherwise each character has its 0x20 bit flipped
// on a coin toss, which switches the case of a letter but turns '_' (0x5F) into 0x7F, so
// "X_Distance" can become a different name rather than another spelling of the same one.
std::string flipCase(std::string_view name, Source& src) {
    std::string s(name);
    if (src.below(4) != 0) return s;
    for (char& c : s)
        if (src.coin()) c = static_cast<char>(c ^ 0x20);
    return s;
}

} // namespace

// The text goes into the operation notes and failure messages, and stateDigest hashes it for each
// readable property, so a change of format here changes digests too. Strings over 40 bytes are cut
// to their length and first 40 bytes, which keeps a 100,000-byte caption from flooding a note.
std::string describe(const Variant& v) {
    switch (v.type()) {
    case host::VarType::Empty:
        return "Empty";
    case host::VarType::Integer:
        return "Integer " + std::to_string(v.rawInteger());
    case host::VarType::Long:
        return "Long " + std::to_string(v.rawLong());
    case host::VarType::Single:
        return "Single " + host::formatSingle(v.rawSingle());
    case host::VarType::Double:
        return "Double " + host::formatDouble(v.rawDouble());
    case host::VarType::Boolean:
        return "Boolean " + std::to_string(v.rawBoolean());
    case host::VarType::String: {
        const std::string& s = v.rawString();
        if (s.size() <= 40) return "String \"" + s + "\"";
        return "String of " + std::to_string(s.size()) + " bytes \"" + s.substr(0, 40) + "...\"";
    }
    case host::VarType::Font: {
        const host::Font& f = v.rawFont();
        return "Font \"" + f.name.substr(0, 20) + "\" " + host::formatDouble(f.size);
    }
    }
    // Reached only for a type that has no case above.
    return "?";
}

// Bit for bit; a NaN equals any NaN (a file keeps no NaN payload).
bool sameNumber(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    // Comparing the bytes keeps 0.0 and -0.0 apart, which == would call equal.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The size goes through sameNumber, so a font whose size is NaN still equals its own copy.
bool sameFont(const host::Font& a, const host::Font& b) {
    return a.name == b.name && sameNumber(a.size, b.size) && a.bold == b.bold &&
           a.italic == b.italic && a.underline == b.underline && a.strikethrough == b.strikethrough;
}

bool sameValue(const Variant& a, const Variant& b) {
    // The type is part of the value: an Integer 1 and a Long 1 are different. This test also has
    // to come first because the raw getters below are called on both sides according to a's type
    // alone.
    if (a.type() != b.type()) return false;
    switch (a.type()) {
    case host::VarType::Single:
        // Widening a float to double is exact, so the bitwise comparison loses nothing.
        return sameNumber(a.rawSingle(), b.rawSingle());
    case host::VarType::Double:
        return sameNumber(a.rawDouble(), b.rawDouble());
    case host::VarType::Font:
        return sameFont(a.rawFont(), b.rawFont());
    default:
        return a == b;
    }
}

// Compares entry by entry in stored order, so the same keys in another order count as a
// difference. Returns the first difference found, or an empty string when the bags match.
std::string bagDifference(const host::memory::Bag& a, const host::memory::Bag& b) {
    const auto& x = a.entries();
    const auto& y = b.entries();
    for (size_t i = 0; i < x.size() && i < y.size(); ++i)
        if (x[i].first != y[i].first || !sameValue(x[i].second, y[i].second))
            return x[i].first + "=" + describe(x[i].second) + " came back as " + y[i].first + "=" +
                   describe(y[i].second);
    // The loop stops at the shorter bag, so a bag that is merely a prefix of the other is caught
    // here.
    if (x.size() != y.size())
        return std::to_string(x.size()) + " keys came back as " + std::to_string(y.size());
    return {};
}

// ---- digests ------------------------------------------------------------------------------

namespace {
// A running 64-bit hash: each byte is xored in and the product with a fixed factor becomes the new
// state, so the order of the add calls is part of the result.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    }
    // Hashes the object's own bytes, so it suits plain numbers and structs without padding or
    // pointers. Strings and fonts need their overloads below, or the hash would cover addresses
    // instead of contents.
    template <class T> void add(const T& v) { bytes(&v, sizeof v); }
    // The length goes in first so that neighbouring strings cannot run together: "ab" then "c"
    // hashes differently from "a" then "bc".
    void add(const std::string& s) {
        add(s.size());
        bytes(s.data(), s.size());
    }
    void add(const host::Font& f) {
        add(f.name);
        add(f.size);
        // Packs the four flags into one int: bold and underline alone give 1 | 4 = 5.
        add(static_cast<int>(f.bold) | f.italic << 1 | f.underline << 2 | f.strikethrough << 3);
    }
    void child(const host::Child& c) {
        add(c.Left());
        add(c.Top());
        add(c.Width());
        add(c.Height());
        add(static_cast<int>(c.Visible()) | c.Enabled() << 1);
    }
    void member(const host::Image& m) {
        child(m);
        // Stretch sits above the low eight bits: picture 3 with Stretch set to 1 gives 3 | 256 =
        // 259.
        add(static_cast<int>(m.PictureId()) | m.Stretch() << 8);
    }
    void member(const host::Label& m) {
        child(m);
        add(m.Caption());
        add(m.FontValue());
        add(m.ForeColor());
        add(m.BackColor());
        add(m.BorderStyle());
    }
    // Hashes the count and the upper bound before the members, so an array with a gap differs from
    // a full one. Slots that do not exist are skipped before they are indexed, and the overload of
    // member follows from T.
    template <class T> void array(const host::ControlArray<T>& a) {
        add(a.Count());
        add(a.UBoundPlusOne());
        for (int i = 0; i < a.UBoundPlusOne(); ++i)
            if (a.exists(i)) member(a[i]);
    }
};

void mix(uint64_t& trace, const std::string& what) {
    // The hash resumes from the old trace instead of the usual start value, which makes the trace
    // depend on everything mixed in before and on its order.
    Fnv f{trace};
    f.add(what);
    trace = f.h;
}
} // namespace

// Reads the control through its getters and its child objects. Equal digests are meaningful only
// between runs that use the same build of this function, since the sequence of add calls defines
// the result.
uint64_t stateDigest(const Quorvel& q) {
    Fnv f;
    const host::UserControl& uc = q.userControl();
    f.add(uc.Width());
    f.add(uc.Height());
    f.add(uc.Enabled());
    f.add(q.CurrentItem());
    f.add(q.FocusItem());
    auto& self = const_cast<Quorvel&>(q); // the getters are not const through Dispatch
    for (const host::MemberInfo& m : q.Members()) {
        if (m.kind != host::MemberKind::Property) continue;
        Result<Variant> v = self.GetProperty(m.dispid);
        // The status is hashed even on failure, so a getter that starts to fail changes the
        // digest; the value follows only when there is one.
        f.add(v.status().code());
        if (v.ok()) f.add(describe(*v));
    }
    // The stored captions of the items there are, and the one the next item would show.
    const int stored = std::min(q.Label1().Count() + 1, kMaxItems);
    // With 3 items this reads captions 1 to 4; at the item limit there is no next one. The bound
    // never passes kMaxItems, within the range for which run expects ItemCaptions to succeed, and
    // that is why the result is dereferenced without a test.
    for (int k = 1; k <= stored; ++k)
        f.add(*q.ItemCaptions(k));
    const host::Frame& fr = q.Frame1();
    f.child(fr);
    f.add(fr.Caption());
    f.add(fr.FontValue());
    f.add(fr.ForeColor());
    f.add(fr.BackColor());
    f.add(fr.BorderStyle());
    f.add(fr.Appearance());
    f.array(q.Image1());
    f.array(q.Image2());
    f.array(q.Image3());
    f.array(q.Label1());
    return f.h;
}

void DigestObserver::childChanged(const host::Child& child, const host::RectF& before,
                                  const host::RectF& after) {
    ++notifications;
    // Folds the child's kind and both rectangles into the trace, so two layouts that end in the
    // same place by different moves have different traces.
    Fnv f{trace};
    f.add(static_cast<int>(child.kind()));
    f.add(before);
    f.add(after);
    trace = f.h;
}

// ---- the container ------------------------------------------------------------------------

void ReactingSite::PropertyChanged(std::string_view name) {
    ++changes;
    // Mixed in before maybeReact, so the notification precedes in the trace whatever a nested
    // operation raises.
    mix(trace, "changed " + std::string(name));
    maybeReact();
}

void ReactingSite::RaiseEvent(host::EventId id, std::span<const host::EventArg> args) {
    ++events;
    // The line is built from the arguments as the control passed them, before the handler below
    // can overwrite them.
    std::string line = "event " + std::to_string(static_cast<int>(id));
    for (const host::EventArg& a : args) {
        if (auto* i = std::get_if<int16_t*>(&a))
            line += " " + std::to_string(**i);
        else
            line += " " + host::formatSingle(*std::get<float*>(a));
    }
    mix(trace, line);
    // Plays a handler that changes its by-reference arguments, about one event in eight. It needs
    // reactions left but does not use one up, and it also applies to events raised by a nested
    // operation, since reacting_ is not consulted.
    if (source != nullptr && reactionsLeft > 0 && source->below(8) == 0) {
        for (const host::EventArg& a : args) {
            if (auto* i = std::get_if<int16_t*>(&a))
                **i = source->i16();
            else
                *std::get<float*>(a) = source->f32();
        }
    }
    maybeReact();
}

void ReactingSite::maybeReact() {
    // reacting_ limits re-entry to one level: a notification raised by the nested operation cannot
    // start another. The tests come before the draw below, so a container that may not react
    // consumes no input here.
    if (reacting_ || harness == nullptr || source == nullptr || reactionsLeft <= 0) return;
    if (source->below(10) != 0) return;
    // Spent before the call, so the budget is already right for anything the nested operation
    // triggers.
    --reactionsLeft;
    reacting_ = true;
    harness->nested(*source);
    reacting_ = false;
}

Result<Variant> FailingBag::ReadProperty(std::string_view key, const Variant& dflt) {
    // Calls are counted from 1, reads and writes together, so failAt 0 never fires. With failAt 3
    // the first two calls pass, the third returns the error, and later ones reach the inner bag
    // again.
    if (++calls_ == failAt) return error;
    return inner.ReadProperty(key, dflt);
}

Status FailingBag::WriteProperty(std::string_view key, const Variant& value, const Variant& dflt) {
    // A write that fails here never reaches the inner bag, so its key is not stored by that call.
    if (++calls_ == failAt) return error;
    return inner.WriteProperty(key, value, dflt);
}

// ---- values -------------------------------------------------------------------------------

int16_t Harness::anyInt16(Source& src) {
    switch (src.below(4)) {
    case 0:
        // Gives -1 to 10, so rows and columns are often small enough for a full layout to stay
        // cheap, with zero and a negative among them.
        return static_cast<int16_t>(static_cast<int>(src.below(12)) - 1); // small grids
    case 1:
        return kInt16[src.below(kInt16.size())];
    default:
        return src.i16();
    }
}

int32_t Harness::anyInt32(Source& src) {
    constexpr std::array<int32_t, 10> edges{
        0,         32767,    32768, -32768, -32769, 65535, -1, static_cast<int32_t>(0x80000012u),
        INT32_MAX, INT32_MIN};
    // Half the draws land on the edges; of the rest, half stay within 16 bits and half use the
    // whole 32-bit range.
    if (src.coin()) return edges[src.below(edges.size())];
    if (src.coin()) return anyInt16(src);
    return static_cast<int32_t>(src.u32());
}

double Harness::anyDouble(Source& src) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // The halves exercise rounding, 32767.5 and -32768.5 lie just outside the 16-bit range, and
    // the last value is just above the largest finite float.
    const std::array<double, 16> edges{0.5,    1.5,
                                       2.5,    -0.5,
                                       -1.5,   32767.5,
                                       32768,  -32768.5,
                                       1e10,   1e300,
                                       -1e300, inf,
                                       -inf,   std::numeric_limits<double>::quiet_NaN(),
                                       5e-324, 3.4028235677973366e38};
    switch (src.below(4)) {
    case 0:
        return edges[src.below(edges.size())];
    case 1:
        // Adds 0, 0.5 or 1 to a 16-bit value, so ties and 32767 + 1 both occur.
        return anyInt16(src) + 0.5 * src.below(3);
    case 2:
        return anyInt32(src);
    default:
        return src.f64();
    }
}

float Harness::anyFloat(Source& src) {
    switch (src.below(3)) {
    case 0:
        return static_cast<float>(anyInt16(src));
    case 1: {
        // Converting a finite double outside float's range is undefined in C++, so such a value is
        // replaced with the largest float: 1e300 takes that path. Infinities and NaN convert
        // directly.
        const double d = anyDouble(src);
        return std::fabs(d) <= std::numeric_limits<float>::max() || !std::isfinite(d)
                   ? static_cast<float>(d)
                   : std::numeric_limits<float>::max();
    }
    default:
        return src.f32();
    }
}

std::string Harness::captionList(Source& src) {
    // A list of k records, captions a few characters long, now and then without the last ';'.
    uint32_t k;
    // The four ranges are 0 to 11 records, 0 to 199, a fixed count around or above 10,000, and 0
    // to 12,000.
    switch (src.below(4)) {
    case 0:
        k = src.below(12);
        break;
    case 1:
        k = src.below(200);
        break;
    case 2: {
        constexpr std::array<uint32_t, 4> big{9999, 10000, 10001, 12000};
        k = big[src.below(big.size())];
        break;
    }
    default:
        k = src.u16() % 12001;
        break;
    }
    const bool unterminated = src.below(8) == 0;
    std::string s;
    // A record takes at most three characters and its ';', hence four bytes each.
    s.reserve(k * 4);
    for (uint32_t i = 0; i < k; ++i) {
        // Once the input has run out, each remaining record is one letter, cycling through the
        // alphabet: three records become "a;b;c;". Long lists can thus be built from a few bytes
        // of input.
        const uint32_t len = src.exhausted() ? 1 : src.below(4);
        for (uint32_t j = 0; j < len; ++j) {
            char c = static_cast<char>(src.exhausted() ? 'a' + i % 26 : src.byte());
            // A ';' inside a caption would split it in two, so it becomes a space and the list
            // keeps exactly k records.
            s += c == ';' ? ' ' : c;
        }
        if (i + 1 < k || !unterminated) s += ';';
    }
    return s;
}

std::string Harness::anyText(Source& src) {
    switch (src.below(6)) {
    case 0:
        return {};
    case 1:
    case 2:
        return src.text(options_.maxText);
    case 3: {
        // Long text: a short pattern repeated up to some 100,000 bytes.
        std::string pattern = src.text(8);
        // The size divides just below, so the pattern must not be empty.
        if (pattern.empty()) pattern = ";";
        // The modulus keeps the text within 100,000 bytes: an 8-byte pattern allows 0 to 12,500
        // repeats. For a one-byte pattern the 16-bit draw is the tighter limit, at 65,535.
        const size_t times = src.u16() % (100000 / pattern.size() + 1);
        std::string s;
        s.reserve(pattern.size() * times);
        for (size_t i = 0; i < times; ++i)
            s += pattern;
        return s;
    }
    case 4: {
        // Texts for number and Boolean conversion: surrounding spaces, exponents, both decimal
        // separators, a hexadecimal form, the 16-bit limits and one step past, and fragments that
        // are no number.
        constexpr std::array<std::string_view, 14> words{
            "True", " false ", "12",     " -3 ",  "1e3", "1E+40", "2.5",
            "3,5",  "&H10",    "-32768", "32768", ".",   "-",     "1e-400"};
        return std::string(words[src.below(words.size())]);
    }
    default:
        return captionList(src);
    }
}

host::Font Harness::anyFont(Source& src) {
    host::Font f;
    f.name = src.coin() ? "Arial" : src.text(options_.maxText);
    f.size = src.coin() ? 8.25 + src.below(40) : anyDouble(src);
    // One byte supplies the four style flags: 5 sets bold and underline.
    const uint8_t bits = src.byte();
    f.bold = bits & 1;
    f.italic = bits & 2;
    f.underline = bits & 4;
    f.strikethrough = bits & 8;
    return f;
}

Variant Harness::anyValue(Source& src) {
    switch (src.below(10)) {
    case 0:
        return {};
    case 1:
    case 2:
        return Variant::integer(anyInt16(src));
    case 3:
        return Variant::long32(anyInt32(src));
    case 4:
        return Variant::single(anyFloat(src));
    case 5:
        return Variant::dbl(anyDouble(src));
    case 6:
    case 7:
        return Variant::string(anyText(src));
    case 8:
        // Half of these carry arbitrary 16-bit contents instead of kTrue or kFalse, so code that
        // compares with kTrue and code that tests for nonzero can be told apart.
        return Variant::booleanBits(src.coin() ? (src.coin() ? host::kTrue : host::kFalse)
                                               : src.i16());
    default:
        return Variant::font(anyFont(src));
    }
}

std::string Harness::propertyName(Source& src, bool& isGrid) {
    // Two extra outcomes follow the listed names. Both return early without touching isGrid, so
    // the caller must have set it to false.
    const uint32_t k = src.below(kProperties.size() + 2);
    if (k == kProperties.size()) return src.text(12);       // no such property
    if (k == kProperties.size() + 1) return "CaptionsEdit"; // a method, not a property
    std::string_view name = kProperties[k];
    // Tested before flipCase, because this comparison is case-sensitive.
    isGrid = name == "Rows" || name == "Cols";
    // With keepGrid, a draw of Rows or Cols becomes Value and isGrid is cleared, so the grid is
    // not changed through this route.
    if (isGrid && options_.keepGrid) name = "Value";
    isGrid = isGrid && !options_.keepGrid;
    return flipCase(name, src);
}

int16_t Harness::anyIndex(Source& src) {
    // The cases aim at the first item, the last, one past the last, -1, an existing item, and any
    // 16-bit value. The draw below count needs at least one item, which checkControl demands after
    // each step by requiring CurrentItem to lie in 0 to count - 1.
    const int count = q_->Label1().Count();
    switch (src.below(6)) {
    case 0:
        return 0;
    case 1:
        return static_cast<int16_t>(count - 1);
    case 2:
        return static_cast<int16_t>(count);
    case 3:
        return -1;
    case 4:
        return static_cast<int16_t>(src.below(static_cast<uint32_t>(count)));
    default:
        return src.i16();
    }
}

int16_t Harness::anyKey(Source& src) {
    constexpr std::array<int16_t, 12> keys{35, 36, 37, 38, 39, 40, 13, 113, 9, 32, 65, 0};
    switch (src.below(6)) {
    case 0:
    case 1:
    case 2:
    case 3:
        return keys[src.below(keys.size())];
    case 4: {
        // Asks the control for its present key, because an earlier put or ReadProperties may have
        // changed it; a table of constants alone would rarely match.
        auto k = q_->ClearValueKey();
        return k.ok() ? *k : int16_t{113};
    }
    default:
        return src.i16();
    }
}

void Harness::fillBag(Source& src, host::memory::Bag& bag) {
    switch (src.below(3)) {
    case 0:
        break; // an empty bag: every key at its default
    case 1: {
        // What the control saves, with a few values changed.
        (void)q_->WriteProperties(bag);
        // Up to three edits. They may fall on the same key, and their values may have a type the
        // property rejects.
        const uint32_t edits = src.below(4);
        for (uint32_t i = 0; i < edits; ++i)
            bag.set(kProperties[src.below(kProperties.size())], anyValue(src));
        break;
    }
    default: {
        const uint32_t n = src.below(24);
        for (uint32_t i = 0; i < n; ++i) {
            const bool known = src.below(8) != 0;
            std::string key =
                known ? flipCase(kProperties[src.below(kProperties.size())], src) : src.text(12);
            bag.set(key, anyValue(src));
        }
        break;
    }
    }
    if (options_.keepGrid) {
        // Has to come last: it overrides any Rows or Cols drawn above, and in an otherwise empty
        // bag it keeps the defaults from changing the grid. If a getter fails, 1 stands in.
        const auto rows = q_->Rows(), cols = q_->Cols();
        bag.set("Rows", Variant::integer(rows.ok() ? *rows : int16_t{1}));
        bag.set("Cols", Variant::integer(cols.ok() ? *cols : int16_t{1}));
    }
}

// ---- the harness --------------------------------------------------------------------------

Harness::Harness(Options options) : options_(options) {
    // The container is set up before the control is built on it, so notifications from the first
    // calls already find the harness and the reaction budget.
    site_.harness = this;
    site_.reactionsLeft = options_.reactions;
    q_ = std::make_unique<Quorvel>(site_);
    // Without the shortcuts the fault plan checks every set from the start, armed or not.
    if (!options_.shortcuts) q_->userControl().scene().check = &faults_;
    if (options_.observe) q_->userControl().scene().observer = &observer_;
    (void)q_->userControl().SetSize(kDesignWidth, kDesignHeight);
    (void)q_->Show();
    if (options_.cols != 1) (void)q_->SetCols(options_.cols);
    if (options_.rows != 1) (void)q_->SetRows(options_.rows);
}

Harness::~Harness() {
    // Later notifications, such as any raised while the members are being destroyed, then find no
    // harness in maybeReact and cannot re-enter this object.
    site_.harness = nullptr;
}

void Harness::note(std::string op) {
    // Operations are noted after they return, so a nested one is recorded before the operation
    // that contains it; hence "the next".
    if (nesting_ > 0) op = "  (inside the handler of the next) " + op;
    recent_.push_back(std::move(op));
    if (recent_.size() > 64) recent_.pop_front();
}

void Harness::disarmSpentFault() {
    // A countdown of 0 means nothing is armed. Detaching the plan lets the layout use its
    // shortcuts again; with shortcuts off it stays attached.
    if (faults_.countdown == 0 && options_.shortcuts) q_->userControl().scene().check = nullptr;
}

// Runs one operation from inside a container callback. With top false, run skips the checks that
// hold only after a finished operation and returns an empty string on each path, so dropping the
// result loses nothing.
void Harness::nested(Source& src) {
    ++nesting_;
    (void)run(src, false);
    --nesting_;
    disarmSpentFault();
}

std::string Harness::step(Source& src) {
    // Lent for this step only and cleared at the end. A null source is what stops the container
    // from reacting between steps.
    site_.source = &src;
    // This harness's separator holds for its own steps only: a second harness beside it keeps
    // its own, and none is left behind.
    if (separator_ != 0) separatorScope_.emplace(separator_);
    const auto start = std::chrono::steady_clock::now();
    // The time taken includes nested operations and the checks run makes itself, such as the
    // saved-form round trip, but not checkInvariants.
    std::string broken = run(src, true);
    disarmSpentFault();
    const auto took = std::chrono::steady_clock::now() - start;
    ++steps_;
    if (took > slowest_) {
        slowest_ = std::chrono::duration_cast<std::chrono::nanoseconds>(took);
        // The outer operation is noted after its nested ones, so the last note is the one that was
        // timed.
        slowestOp_ = recent_.empty() ? "" : recent_.back();
    }
    if (broken.empty()) broken = checkInvariants();
    separatorScope_.reset();
    site_.source = nullptr;
    return broken;
}

std::string Harness::run(Source& src, bool top) {
    Quorvel& q = *q_;
    const uint32_t pick = src.byte();
    // layoutShare is a share of 256: 0 never takes this branch, 128 takes it for half the byte
    // values, and 256 always does.
    if (pick < static_cast<uint32_t>(options_.layoutShare)) {
        switch (src.below(7)) {
        case 6: {
            // A property put back to the value it has: the layout's inputs did not change.
            bool isGrid = false;
            std::string name = propertyName(src, isGrid);
            auto v = host::getByName(q, name);
            if (!v.ok()) {
                note("again " + name + ": get -> " + statusText(v.status()));
                return {};
            }
            Status st = host::putByName(q, name, *v);
            note("again " + name + " = " + describe(*v) + " -> " + statusText(st));
            // ClearValue is exempt from the grid check. The comparison ignores case because
            // flipCase may have altered the spelling. Nested calls skip the check, as the outer
            // operation may be halfway through a layout.
            if (top && st.ok() && !host::equalsIgnoreCase(name, "ClearValue"))
                return checkGridMatches("putting a property back");
            return {};
        }
        case 5: {
            // An item's own state, by name, index first.
            constexpr std::array<std::string_view, 4> names{"ItemEnabled", "ItemVisible",
                                                            "ItemToolTip", "ItemHelpText"};
            const std::string name = flipCase(names[src.below(names.size())], src);
            // The second choice spans 0 to kMaxItems whether or not such an item exists, so state
            // can be put on items the grid does not have yet.
            const int16_t index =
                src.coin() ? anyIndex(src) : static_cast<int16_t>(src.below(kMaxItems + 1));
            Variant v = anyValue(src);
            Status st = host::putItemByName(q, name, Variant::integer(index), v);
            note("putitem " + name + " " + std::to_string(index) + " = " + describe(v) + " -> " +
                 statusText(st));
            return {};
        }
        case 0:
        case 1:
        case 2: {
            bool isGrid = false;
            std::string name = propertyName(src, isGrid);
            Variant v = anyValue(src);
            Status st = host::putByName(q, name, v);
            note("put " + name + " = " + describe(v) + " -> " + statusText(st));
            // Only a successful put promises a grid that fits Rows and Cols; after a failed one,
            // just the general invariants are checked by step.
            if (top && st.ok() && !host::equalsIgnoreCase(name, "ClearValue"))
                return checkGridMatches("a successful put");
            return {};
        }
        case 3: {
            Status st = q.Show();
            note("Show -> " + statusText(st));
            if (top && st.ok()) return checkGridMatches("a successful Show");
            return {};
        }
        default: {
            // A new caption list applied at once, as the property page does.
            std::string list = captionList(src);
            Status put = q.SetCaptionNames(list);
            // Called even when the put failed, so applying captions after a rejected list is
            // exercised too.
            Status edit = q.CaptionsEdit();
            note("CaptionNames = list of " + std::to_string(list.size()) + " bytes -> " +
                 statusText(put) + "; CaptionsEdit -> " + statusText(edit));
            return {};
        }
        }
    }

    // Input and persistence, keys and clicks the most often; the fault comes last in the table
    // so that it drops out when faults are off.
    constexpr std::array<uint8_t, 25> kOps{0, 0, 0, 1, 1, 2, 3,  3,  3,  4,  5,  5, 5,
                                           5, 5, 6, 7, 8, 9, 10, 11, 12, 14, 13, 13};
    // The last two table entries both arm a fault, so size() - 2 removes exactly those. KeyDown
    // holds five entries, which makes it 5 draws in 25 with faults and 5 in 23 without.
    switch (kOps[src.below(options_.faults ? kOps.size() : kOps.size() - 2)]) {
    case 0: {
        FailingBag bag;
        fillBag(src, bag.inner);
        if (src.below(4) == 0) {
            // Fails one read between the 1st and the 22nd; a number past the last read the control
            // makes has no effect. The outcome is not judged here, since random values may be
            // rejected anyway, so step's invariants are the check.
            bag.failAt = 1 + static_cast<int>(src.below(22));
            bag.error = src.coin() ? Err::TypeMismatch : Err::InvalidPropertyValue;
        }
        Status st = q.ReadProperties(bag);
        std::string op = "ReadProperties of";
        for (const auto& [k, v] : bag.inner.entries())
            op += " " + k + "=" + describe(v);
        if (bag.failAt != 0) op += " (the bag fails read " + std::to_string(bag.failAt) + ")";
        note(op + " -> " + statusText(st));
        return {};
    }
    case 1: {
        FailingBag bag;
        // The range must not exceed the number of writes the control makes: below, a planned
        // failure that never fires would itself be reported, because the returned status would not
        // be the bag's error.
        if (src.below(4) == 0) bag.failAt = 1 + static_cast<int>(src.below(19));
        Status st = q.WriteProperties(bag);
        note("WriteProperties" +
             (bag.failAt != 0 ? " (the bag fails write " + std::to_string(bag.failAt) + ")"
                              : std::string()) +
             " -> " + statusText(st));
        if (!top) return {};
        if (bag.failAt != 0) {
            if (st != bag.error) return "a failed write came back as " + statusText(st);
            return {};
        }
        if (!st.ok()) return "WriteProperties failed: " + statusText(st);
        // Only a complete, top-level save is compared, since a bag cut short by a failure or
        // written in mid-operation is no fair basis.
        return checkSavedFormRoundTrip(bag.inner);
    }
    case 2: {
        bool isGrid = false;
        std::string name = propertyName(src, isGrid);
        auto r = host::getByName(q, name);
        note("get " + name + " -> " + (r.ok() ? describe(*r) : statusText(r.status())));
        return {};
    }
    case 3: {
        const int16_t index = anyIndex(src);
        Status st = q.ItemClick(index);
        note("ItemClick " + std::to_string(index) + " -> " + statusText(st));
        return {};
    }
    case 4: {
        Status st = q.Click();
        note("Click -> " + statusText(st));
        return {};
    }
    case 5: {
        int16_t code = anyKey(src);
        int16_t shift = static_cast<int16_t>(src.below(8));
        // Keeps the code as sent for the note, in case the call alters its argument.
        const int16_t asked = code;
        Status st = q.KeyDown(code, shift);
        note("KeyDown " + std::to_string(asked) + " -> " + statusText(st));
        return {};
    }
    case 6: {
        // All four arguments are drawn before the choice, so each relay consumes the same kinds of
        // input even when it ignores some. Separate declarations also fix the order of the draws,
        // which function arguments would leave open.
        int16_t a = anyInt16(src), b = anyInt16(src);
        float x = anyFloat(src), y = anyFloat(src);
        Status st;
        const uint32_t which = src.below(6);
        switch (which) {
        case 0:
            st = q.DblClick();
            break;
        case 1:
            st = q.MouseDown(a, b, x, y);
            break;
        case 2:
            st = q.MouseMove(a, b, x, y);
            break;
        case 3:
            st = q.MouseUp(a, b, x, y);
            break;
        case 4:
            st = q.KeyPress(a);
            break;
        default:
            st = q.KeyUp(a, b);
            break;
        }
        note("relay " + std::to_string(which) + " -> " + statusText(st));
        return {};
    }
    case 7: {
        Status st = q.GotFocus();
        note("GotFocus -> " + statusText(st));
        return {};
    }
    case 8: {
        Status st = q.LostFocus();
        note("LostFocus -> " + statusText(st));
        return {};
    }
    case 9: {
        const float w = anyFloat(src), h = anyFloat(src);
        Status st = q.userControl().SetSize(w, h);
        note("SetSize " + host::formatSingle(w) + " x " + host::formatSingle(h) + " -> " +
             statusText(st));
        return {};
    }
    case 10: {
        Status st = q.CaptionsEdit();
        note("CaptionsEdit -> " + statusText(st));
        return {};
    }
    case 11: {
        const std::string name = src.coin() ? "ShowAboutBox" : src.text(12);
        Status st = host::callByName(q, name);
        note("call " + name + " -> " + statusText(st));
        return {};
    }
    case 12: {
        // Gives -1 to 10,001, so both sides of the accepted range are reached.
        const int k = static_cast<int>(src.u16() % 10003) - 1;
        auto r = q.ItemCaptions(k);
        note("ItemCaptions " + std::to_string(k) + " -> " + statusText(r.status()));
        // ItemCaptions must succeed for exactly 0 to kMaxItems, however many items there are.
        if (top && r.ok() != (k >= 0 && k <= kMaxItems))
            return "ItemCaptions(" + std::to_string(k) + ") answered " + statusText(r.status());
        return {};
    }
    case 14: {
        // The user's decimal separator changes between operations: text settings convert with
        // the one in force when the layout runs. 0: the locale's again.
        constexpr std::array<char, 3> separators{',', '.', 0};
        separator_ = separators[src.below(separators.size())];
        // Drops the old scope before the new one is made, so the two do not nest. The new one
        // lasts until step resets it; separator_ remembers the choice and step applies it again
        // next time.
        separatorScope_.reset();
        if (separator_ != 0) separatorScope_.emplace(separator_);
        note(std::string("decimal separator ") +
             (separator_ != 0 ? std::string(1, separator_) : std::string("of the locale")));
        return {};
    }
    default: {
        constexpr std::array<Err, 5> errors{Err::InvalidPropertyValue, Err::Overflow,
                                            Err::Subscript, Err::InvalidCall, Err::TypeMismatch};
        // Either 1 to 64, which tends to strike early in a layout, or 1 to 65,536 for large grids.
        // It is never 0, which would mean spent.
        faults_.countdown = src.coin() ? 1 + src.below(64) : 1 + src.u16();
        faults_.error = errors[src.below(errors.size())];
        // With the shortcuts, the plan is attached only while armed: without a check the layout
        // takes its shortcuts.
        q.userControl().scene().check = &faults_;
        note("arm a fault at child set " + std::to_string(faults_.countdown) + ", error " +
             std::to_string(static_cast<int>(faults_.error)));
        return {};
    }
    }
}

// ---- invariants ---------------------------------------------------------------------------

std::string Harness::checkInvariants() {
    return checkControl(*q_);
}

// The order of the tests matters: the four counts are compared first and gaps ruled out next, so
// the loop over Image2 can index 0 to n - 1. The CurrentItem test also rejects a control with no
// items.
std::string checkControl(const Quorvel& q) {
    const int n = q.Image1().Count();
    if (q.Image2().Count() != n || q.Image3().Count() != n || q.Label1().Count() != n)
        return "the item arrays differ: Image1 " + std::to_string(n) + ", Image2 " +
               std::to_string(q.Image2().Count()) + ", Image3 " +
               std::to_string(q.Image3().Count()) + ", Label1 " +
               std::to_string(q.Label1().Count());
    // A full array has its upper bound plus one equal to its count. Items 0, 1 and 3 would give a
    // count of 3 but a bound of 4.
    if (q.Image1().UBoundPlusOne() != n || q.Image2().UBoundPlusOne() != n ||
        q.Image3().UBoundPlusOne() != n || q.Label1().UBoundPlusOne() != n)
        return "an item array has a gap";
    if (q.CurrentItem() < 0 || q.CurrentItem() >= n)
        return "CurrentItem " + std::to_string(q.CurrentItem()) + " names no item (count " +
               std::to_string(n) + ")";
    if (q.FocusItem() < 0 || q.FocusItem() >= n)
        return "FocusItem " + std::to_string(q.FocusItem()) + " names no item (count " +
               std::to_string(n) + ")";
    // Having no selected item is accepted; only two or more are reported, and only while the
    // control is enabled.
    if (q.userControl().Enabled()) {
        int selected = 0;
        for (int i = 0; i < n; ++i)
            selected += q.Image2()[i].Visible() ? 1 : 0;
        if (selected > 1)
            return std::to_string(selected) + " items have the selected look while enabled";
    }
    return {};
}

std::string Harness::checkGridMatches(const char* after) {
    auto rows = q_->Rows(), cols = q_->Cols();
    if (!rows.ok() || !cols.ok()) return std::string("Rows or Cols unreadable after ") + after;
    // Even -32768 by -32768 is 1,073,741,824, which fits a 32-bit long. Comparing Image1 alone is
    // enough, because checkInvariants requires the other item arrays to match it.
    const long cells = long{*rows} * long{*cols};
    if (q_->Image1().Count() != cells)
        return std::to_string(q_->Image1().Count()) + " items on a grid of " +
               std::to_string(*rows) + " x " + std::to_string(*cols) + " after " + after;
    return {};
}

std::string Harness::checkSavedFormRoundTrip(const host::memory::Bag& saved) {
    // A second control reads what was saved and saves it again: nothing may be lost or altered.
    ReactingSite site2;
    Quorvel q2(site2);
    // A copy, so that the bag read from and the one compared with stay separate.
    host::memory::Bag in = saved;
    (void)q2.ReadProperties(in);
    host::memory::Bag again;
    if (Status st = q2.WriteProperties(again); !st.ok())
        return "saving a read-back form failed: " + statusText(st);
    // Compares the two saves first; the loop below then compares the live getters, which also
    // shows a value that neither save recorded.
    if (std::string d = bagDifference(saved, again); !d.empty())
        return "a saved form, read back and saved again: " + d;
    for (std::string_view name : kProperties) {
        auto x = host::getByName(*q_, name);
        auto y = host::getByName(q2, name);
        // Two getters that fail with the same status count as equal; values are compared only when
        // both succeed.
        bool same = x.status() == y.status();
        if (same && x.ok()) {
            // ClearValue is saved as a Boolean: any nonzero bits come back as True.
            if (name == "ClearValue")
                same = (x->rawBoolean() != 0) == (y->rawBoolean() != 0);
            else
                same = sameValue(*x, *y);
        }
        if (!same)
            return std::string(name) + " reads " +
                   (x.ok() ? describe(*x) : statusText(x.status())) + " but after saving and " +
                   "reading back " + (y.ok() ? describe(*y) : statusText(y.status()));
    }
    return {};
}

} // namespace quorvel::fuzz
