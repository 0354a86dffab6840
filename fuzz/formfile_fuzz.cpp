// The form-file reader on any text, and forms of any content through the writer and back.
// Whatever the reader accepts, the writer writes so that it reads back equal; every form the
// writer can carry (UTF-8 text, unique names, sizes that are not negative) comes back equal; and
// a control's settings survive the file: read, saved, loaded and read again, nothing changes.
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "formfile/formfile.h"
#include "harness/harness.h"
#include "harness/report.h"
#include "host/bag.h"

namespace {
using namespace quorvel;
using fuzz::finding;

bool sameGeometry(float a, float b) {
    return fuzz::sameValue(Variant::single(a), Variant::single(b));
}

std::string formDifference(const formfile::Form& a, const formfile::Form& b) {
    if (!sameGeometry(a.width, b.width) || !sameGeometry(a.height, b.height))
        return "the form's size";
    if (a.caption != b.caption) return "the form's caption";
    if (a.controls.size() != b.controls.size()) return "the number of controls";
    for (size_t i = 0; i < a.controls.size(); ++i) {
        const auto& x = a.controls[i];
        const auto& y = b.controls[i];
        if (x.name != y.name) return "the name of control " + std::to_string(i);
        if (!sameGeometry(x.left, y.left) || !sameGeometry(x.top, y.top) ||
            !sameGeometry(x.width, y.width) || !sameGeometry(x.height, y.height))
            return "the place of control " + std::to_string(i);
        if (std::string d = fuzz::bagDifference(x.bag, y.bag); !d.empty())
            return "the bag of control " + std::to_string(i) + ": " + d;
    }
    return {};
}

// Written and read again: equal, and written the same way the second time.
void checkRoundTrip(const formfile::Form& form, const char* what) {
    const std::string text = formfile::serialize(form);
    auto back = formfile::parse(text, "written");
    if (!back.ok())
        finding(std::string(what) + " did not read back: " + back.error().message, text);
    if (std::string d = formDifference(form, back.value()); !d.empty())
        finding(std::string(what) + " read back with a different " + d, text);
    if (formfile::serialize(back.value()) != text)
        finding(std::string(what) + " was written differently the second time", text);
}

// A control's settings through a file: what a control saves, loaded into another control and
// saved again, is the same bag.
void checkSettingsSurvive(const host::memory::Bag& stored) {
    fuzz::ReactingSite site;
    Quorvel first(site);
    host::memory::Bag in = stored;
    (void)first.ReadProperties(in);
    formfile::Form form;
    form.controls.push_back({"Quorvel1", 0, 0, 2100, 645, {}});
    if (first.WriteProperties(form.controls[0].bag).failed()) finding("WriteProperties failed");
    const std::string text = formfile::serialize(form);
    auto back = formfile::parse(text, "saved");
    // A bag the file cannot carry (text that is not UTF-8) is refused on saving; nothing to load.
    if (!back.ok()) return;
    Quorvel second(site);
    host::memory::Bag loaded = back.value().controls[0].bag;
    (void)second.ReadProperties(loaded);
    host::memory::Bag again;
    if (second.WriteProperties(again).failed()) finding("WriteProperties failed");
    if (std::string d = fuzz::bagDifference(form.controls[0].bag, again); !d.empty())
        finding("settings saved to a form file and loaded again differ: " + d, text);
}

// Text of valid UTF-8: ASCII, or now and then a two-, three- or four-byte character.
std::string utf8(fuzz::Source& src, size_t max) {
    static constexpr std::string_view kMulti[] = {"\xc3\xa9", "\xe2\x80\x94", "\xf0\x9f\x98\x80",
                                                  "\xef\xbf\xbd", "\xc2\x80"};
    std::string s;
    const size_t n = src.below(static_cast<uint32_t>(max + 1));
    for (size_t i = 0; i < n && !src.exhausted(); ++i) {
        const uint8_t b = src.byte();
        if (b >= 0xF0)
            s += kMulti[b % std::size(kMulti)];
        else
            s += static_cast<char>(b & 0x7F);
    }
    return s;
}

float size(fuzz::Source& src) {
    const float f = src.f32();
    if (std::isfinite(f) && f >= 0) return f;
    return static_cast<float>(src.u16());
}

Variant anyValue(fuzz::Source& src) {
    switch (src.below(8)) {
    case 0:
        return {};
    case 1:
        return Variant::integer(src.i16());
    case 2:
        return Variant::long32(static_cast<int32_t>(src.u32()));
    case 3:
        return Variant::single(src.f32());
    case 4:
        return Variant::dbl(src.f64());
    case 5:
        return Variant::string(utf8(src, 40));
    case 6:
        return Variant::booleanBits(src.i16());
    default: {
        host::Font f;
        f.name = utf8(src, 20);
        f.size = src.f64();
        const uint8_t bits = src.byte();
        f.bold = bits & 1;
        f.italic = bits & 2;
        f.underline = bits & 4;
        f.strikethrough = bits & 8;
        return Variant::font(std::move(f));
    }
    }
}

formfile::Form anyForm(fuzz::Source& src) {
    formfile::Form form;
    form.width = size(src);
    form.height = size(src);
    form.caption = utf8(src, 30);
    const uint32_t controls = src.below(4);
    for (uint32_t c = 0; c < controls; ++c) {
        formfile::FormControl control;
        control.name = "Quorvel" + std::to_string(c + 1);
        control.left = src.f32();
        control.top = src.f32();
        if (!std::isfinite(control.left)) control.left = 0;
        if (!std::isfinite(control.top)) control.top = 0;
        control.width = size(src);
        control.height = size(src);
        const uint32_t entries = src.below(24);
        for (uint32_t e = 0; e < entries; ++e) {
            std::string key = utf8(src, 12);
            if (key.empty()) key = "k";
            control.bag.set(key, anyValue(src));
        }
        form.controls.push_back(std::move(control));
    }
    return form;
}
// A form of many controls with grids of any size: the reader keeps to its budget, and the
// budget counts at least the items a control of the accepted settings lays out.
void checkBudget(fuzz::Source& src) {
    formfile::Form form;
    const uint32_t controls = src.below(1100);
    for (uint32_t c = 0; c < controls && !src.exhausted(); ++c) {
        formfile::FormControl control;
        control.name = "Q" + std::to_string(c);
        auto side = [&src]() -> Variant {
            switch (src.below(4)) {
            case 0:
                return Variant::integer(src.i16());
            case 1:
                return Variant::integer(static_cast<int16_t>(src.below(400)));
            case 2:
                return Variant::string(std::to_string(src.below(300)));
            default:
                return Variant::dbl(src.f64());
            }
        };
        if (src.below(2) != 0) control.bag.set(src.below(2) ? "Rows" : "ROWS", side());
        if (src.below(2) != 0) control.bag.set("Cols", side());
        form.controls.push_back(std::move(control));
    }
    size_t cells = 0;
    for (const auto& c : form.controls)
        cells += formfile::gridCells(c.bag);
    const bool within =
        form.controls.size() <= formfile::kMaxControls && cells <= formfile::kMaxGridCells;
    auto back = formfile::parse(formfile::serialize(form), "budget");
    if (back.ok() != within)
        finding(std::string(within ? "a form within the budget was refused: "
                                   : "a form past the budget was read: ") +
                (back.ok() ? std::to_string(cells) + " cells" : back.error().message));
    if (!back.ok()) return;
    // The first control's grid, laid out when it is small enough to keep the input fast (a
    // layout of 32,767 items takes some 100 ms under the sanitizers).
    for (size_t i = 0; i < form.controls.size() && i < 1; ++i) {
        if (formfile::gridCells(form.controls[i].bag) > 4096) continue;
        fuzz::ReactingSite site;
        Quorvel q(site);
        host::memory::Bag bag = form.controls[i].bag;
        (void)q.ReadProperties(bag);
        (void)q.Show();
        if (static_cast<size_t>(q.Image1().Count()) > formfile::gridCells(form.controls[i].bag))
            finding("a control laid out " + std::to_string(q.Image1().Count()) +
                    " items where the budget counts " +
                    std::to_string(formfile::gridCells(form.controls[i].bag)));
    }
}

// Files that are not regular ones are refused at once: a FIFO without a writer, an endless
// device, a directory. (A wait here is a timeout of the target.)
void checkSpecialFiles() {
    static const std::filesystem::path dir = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qvfuzz-XXXXXX").string();
        if (::mkdtemp(tmpl.data()) == nullptr) return std::filesystem::path();
        const std::filesystem::path d = tmpl;
        (void)::mkfifo((d / "fifo").c_str(), 0600);
        return d;
    }();
    if (dir.empty()) return;
    for (const std::filesystem::path& p : {dir / "fifo", std::filesystem::path("/dev/zero"), dir})
        if (formfile::load(p).ok()) finding(p.string() + " was read as a form");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 8 == 4) {
        checkSpecialFiles();
        fuzz::BytesSource src(data + 1, size - 1);
        checkBudget(src);
        return 0;
    }
    if (data[0] % 4 != 0) {
        // Any text: the reader accepts it or says why, and what it accepts round-trips.
        auto form = formfile::parse(rest, "fuzz");
        if (!form.ok()) {
            if (form.error().message.empty()) finding("a refusal without a reason");
            return 0;
        }
        checkRoundTrip(form.value(), "an accepted form");
        for (size_t i = 0; i < form.value().controls.size() && i < 3; ++i)
            checkSettingsSurvive(form.value().controls[i].bag);
        return 0;
    }
    fuzz::BytesSource src(data + 1, size - 1);
    formfile::Form form = anyForm(src);
    checkRoundTrip(form, "a generated form");
    for (const auto& c : form.controls)
        checkSettingsSurvive(c.bag);
    return 0;
}
