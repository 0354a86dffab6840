// Reading form files: a bounded parse into a JSON tree, then a strict walk over the tree.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <limits>
#include <system_error>
#include <unordered_map>

#include "formfile/bagjson.h"
#include "formfile/codec.h"
#include "host/bag.h"

namespace quorvel::formfile {

using namespace detail;
using host::Msg;
using host::Text;

namespace {

Text lit(std::string s) {
    return Text::literal(std::move(s));
}
Text num(std::size_t n) {
    return Text::number(static_cast<long long>(n));
}

Text mib(std::size_t bytes) {
    return {Msg::Mebibytes, {num(bytes >> 20)}};
}

// Line and column (1-based, columns in characters) of the byte at `offset`.
std::string lineColumn(std::string_view text, std::size_t offset) {
    // In `{`, newline, two spaces, `x`, the byte at offset 4 comes out as 2:3. Continuation bytes
    // do not advance the column, and an offset past the end gives the position just after the
    // text.
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

// The parser's explanation without its own prefix and position, and with the echoed input
// shortened.
std::string explanation(std::string what) {
    if (what.rfind("[json.exception.", 0) == 0) {
        if (auto e = what.find("] "); e != std::string::npos) what.erase(0, e + 2);
    }
    if (what.rfind("parse error", 0) == 0) {
        if (auto c = what.find(": "); c != std::string::npos) what.erase(0, c + 2);
    }
    constexpr std::string_view kLastRead = "last read: '";
    if (auto b = what.find(kLastRead); b != std::string::npos) {
        b += kLastRead.size();
        // The echoed token ends at `'; ` when more text follows it, otherwise at the message's
        // closing quote. Only the token is shortened; what comes after it stays.
        auto e = what.find("'; ", b);
        if (e == std::string::npos) e = what.size() - (what.ends_with('\'') ? 1 : 0);
        constexpr std::size_t kMax = 40;
        if (e - b > kMax) {
            std::size_t keep = kMax;
            while (keep > 0 && (static_cast<unsigned char>(what[b + keep]) & 0xC0) == 0x80)
                --keep;
            what.replace(b + keep, e - b - keep, "...");
        }
    }
    return what;
}

// Builds the tree and refuses, as it goes, what would exhaust memory or lose data silently:
// deep nesting, long strings, too many values and a member given twice.
class Builder final : public json::json_sax_t {
public:
    // The parser calls the public methods in document order; a false return stops it, with
    // `problem` set to say why. stack_ holds the open containers from the root down, and each new
    // value goes into the top one. text_ is only a view, used to turn a byte offset into a line
    // and column, so the text must outlive the Builder.
    explicit Builder(std::string_view text) : text_(text) {}

    json root;
    std::optional<Problem> problem;

    bool null() override { return add(json(nullptr)) != nullptr; }
    bool boolean(bool v) override { return add(json(v)) != nullptr; }
    bool number_integer(number_integer_t v) override { return add(json(v)) != nullptr; }
    bool number_unsigned(number_unsigned_t v) override { return add(json(v)) != nullptr; }
    bool number_float(number_float_t v, const string_t&) override {
        return add(json(v)) != nullptr;
    }
    bool string(string_t& v) override {
        if (!fits(v, path())) return false;
        return add(json(std::move(v))) != nullptr;
    }
    bool binary(binary_t&) override { return fail(path(), Msg::BinaryNotAllowed); }

    bool start_object(std::size_t) override { return open(json::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_array() override { return close(); }

    bool key(string_t& k) override {
        Frame& top = stack_.back();
        top.key = k;
        if (!fits(k, path())) return false;
        if (top.node->contains(k)) return fail(path(), Msg::DuplicateMember);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) override {
        // The position counts the bytes read, the offending one included.
        problem = Problem{lineColumn(text_, position == 0 ? 0 : position - 1),
                          lit(explanation(ex.what()))};
        return false;
    }

private:
    struct Frame {
        // Points into the tree under root. It stays valid because values are appended only to the
        // innermost open container, so an array that reallocates moves only children already
        // closed, which no frame refers to.
        json* node;
        std::string key; // the member being read, in an object
    };

    bool fail(std::string place, Text what) {
        problem = Problem{std::move(place), std::move(what)};
        return false;
    }

    bool fits(const std::string& s, const std::string& where) {
        if (s.size() <= kMaxStringBytes) return true;
        return fail(where, {Msg::StringTooLong, {num(s.size()), mib(kMaxStringBytes)}});
    }

    // The path of the value being added.
    std::string path() const {
        std::string p;
        for (std::size_t i = 0; i < stack_.size(); ++i) {
            const Frame& f = stack_[i];
            if (f.node->is_object()) {
                p = member(p, f.key);
            } else {
                std::size_t n = f.node->size();
                p = element(p, i + 1 == stack_.size() || n == 0 ? n : n - 1);
            }
        }
        return p.empty() ? std::string(kTopLevel) : p;
    }

    json* add(json&& v) {
        if (++values_ > kMaxJsonValues) {
            fail(path(), {Msg::TooManyValues, {num(kMaxJsonValues)}});
            return nullptr;
        }
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        Frame& top = stack_.back();
        if (top.node->is_array()) {
            top.node->push_back(std::move(v));
            return &top.node->back();
        }
        auto& obj = top.node->get_ref<json::object_t&>();
        return &obj.emplace(top.key, std::move(v)).first->second;
    }

    bool open(json&& container) {
        if (stack_.size() >= kMaxDepth) return fail(path(), {Msg::NestedTooDeep, {num(kMaxDepth)}});
        json* node = add(std::move(container));
        if (node == nullptr) return false;
        stack_.push_back(Frame{node, {}});
        return true;
    }

    bool close() {
        stack_.pop_back();
        return true;
    }

    std::string_view text_;
    std::vector<Frame> stack_;
    std::size_t values_ = 0;
};

std::optional<FormError> readControl(const json& j, const std::string& at, std::string_view source,
                                     FormControl& out) {
    auto fail = [&](const Problem& p) { return formError(source, p); };
    if (auto p = expectMembers(j, at, Msg::AControlObject,
                               {"name", "left", "top", "width", "height", "bag"}))
        return fail(*p);
    constexpr float kAny = -std::numeric_limits<float>::max();
    if (auto p = readString(j["name"], member(at, "name"), true, out.name)) return fail(*p);
    if (auto p = readGeometry(j["left"], member(at, "left"), kAny, out.left)) return fail(*p);
    if (auto p = readGeometry(j["top"], member(at, "top"), kAny, out.top)) return fail(*p);
    if (auto p = readGeometry(j["width"], member(at, "width"), 0, out.width)) return fail(*p);
    if (auto p = readGeometry(j["height"], member(at, "height"), 0, out.height)) return fail(*p);
    auto bag = bagFromJson(j["bag"], source, member(at, "bag"));
    if (!bag.ok()) return bag.error();
    out.bag = std::move(bag).value();
    return std::nullopt;
}

// The form in the tree, or the first thing in it that is not as expected.
Expected<Form> decode(const json& root, std::string_view source) {
    auto fail = [&](const Problem& p) { return formError(source, p); };
    if (!root.is_object())
        return fail({std::string(kTopLevel),
                     {Msg::ExpectedFound, {Text(Msg::FoundObject), describe(root)}}});

    // The identity and version come first: a newer file may differ in everything else.
    if (!root.contains("format")) return fail({"format", Msg::NoFormFile});
    const json& format = root["format"];
    if (!format.is_string() || format.get_ref<const std::string&>() != kFormatId)
        return fail(
            {"format", {Msg::ExpectedFound, {lit(jsonQuoted(kFormatId)), describe(format)}}});
    if (!root.contains("version")) return fail({"version", Msg::Missing});
    const json& version = root["version"];
    if (version.is_number_unsigned() && version.get<uint64_t>() > kFormatVersion)
        return fail({"version", {Msg::NewerVersion, {lit(version.dump()), num(kFormatVersion)}}});
    if (!version.is_number_integer() || version.get<int64_t>() < 1 ||
        version.get<int64_t>() > kFormatVersion)
        return fail({"version", {Msg::ExpectedVersion, {num(kFormatVersion), describe(version)}}});
    const int64_t v = version.get<int64_t>();

    if (auto p =
            expectMembers(root, "", Msg::FoundObject, {"format", "version", "form", "controls"}))
        return fail(*p);

    Form form;
    const json& f = root["form"];
    // Version 1 forms have no look: the classic one.
    if (auto p = v == 1 ? expectMembers(f, "form", Msg::FoundObject, {"width", "height", "caption"})
                        : expectMembers(f, "form", Msg::FoundObject,
                                        {"width", "height", "caption", "look"}))
        return fail(*p);
    if (v >= 2) {
        const json& look = f["look"];
        if (look == "classic")
            form.look = Look::Classic;
        else if (look == "native")
            form.look = Look::Native;
        else
            return fail({"form.look", {Msg::ExpectedLook, {describe(look)}}});
    }
    if (auto p = readGeometry(f["width"], "form.width", 0, form.width)) return fail(*p);
    if (auto p = readGeometry(f["height"], "form.height", 0, form.height)) return fail(*p);
    if (auto p = readString(f["caption"], "form.caption", false, form.caption)) return fail(*p);

    const json& controls = root["controls"];
    if (!controls.is_array())
        return fail({"controls", {Msg::ExpectedControls, {describe(controls)}}});
    if (controls.size() > kMaxControls)
        return fail({"controls",
                     {Msg::TooManyControls,
                      {num(kMaxControls)},
                      static_cast<int>(std::min<std::size_t>(controls.size(), kMaxJsonValues))}});
    std::unordered_map<std::string, std::size_t> firstWithName; // lower-cased name -> control
    form.controls.reserve(controls.size());
    std::size_t cells = 0;
    for (std::size_t n = 0; n < controls.size(); ++n) {
        const std::string at = element("controls", n);
        FormControl c;
        if (auto e = readControl(controls[n], at, source, c)) return *e;
        cells += gridCells(c.bag);
        if (cells > kMaxGridCells)
            return fail({member(at, "bag"),
                         {Msg::TooManyCells,
                          {lit(element("controls", n)), num(cells), num(kMaxGridCells)}}});
        auto [seen, fresh] = firstWithName.emplace(lowered(c.name), n);
        if (!fresh)
            return fail({member(at, "name"),
                         {Msg::DuplicateName,
                          {lit(jsonQuoted(c.name)), lit(element("controls", seen->second)),
                           lit(jsonQuoted(form.controls[seen->second].name))}}});
        form.controls.push_back(std::move(c));
    }
    return form;
}

} // namespace

std::size_t gridCells(const host::memory::Bag& bag) {
    // A setting that does not convert fails the read, and the grid stays at its one cell.
    auto side = [&bag](std::string_view key) -> long {
        const host::Variant* v = bag.find(key);
        if (v == nullptr) return 1;
        auto n = v->toInteger();
        return n.ok() ? *n : 1;
    };
    return gridCells(side("Rows"), side("Cols"));
}

std::size_t gridCells(long rows, long cols) {
    const auto side = [](long n) { return static_cast<std::size_t>(std::max(n, 1L)); };
    return std::min<std::size_t>(side(rows) * side(cols), 32767);
}

Expected<Form> parse(std::string_view text, std::string_view sourceName) {
    if (text.size() > kMaxFileBytes)
        return formError(sourceName,
                         {"", {Msg::TextTooLarge, {num(text.size()), mib(kMaxFileBytes)}}});
    try {
        Builder b(text);
        bool done = json::sax_parse(text, &b, json::input_format_t::json, true, false);
        if (b.problem) return formError(sourceName, *b.problem);
        if (!done) return formError(sourceName, {"", Msg::CouldNotRead});
        return decode(b.root, sourceName);
    } catch (const std::bad_alloc&) {
        return formError(sourceName, {"", Msg::NoMemoryToRead});
    } catch (const std::exception& e) {
        return formError(sourceName, {"", {Msg::CouldNotReadBecause, {lit(e.what())}}});
    }
}

Expected<Form> load(const std::filesystem::path& file) {
    const std::string name = shownPath(file);
    if (holdsNul(file)) return formError(name, {"", {Msg::CannotOpen, {Text(kNulInPath)}}});
    // The system's words for an error stay as it gives them.
    auto sysError = [&](Msg step, int err) {
        return formError(name, {"", {step, {lit(std::generic_category().message(err))}}});
    };
    // Without blocking: opening a FIFO would otherwise wait for a writer for ever.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return sysError(Msg::CannotOpen, errno);
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    struct stat st {};
    if (::fstat(fd, &st) != 0) return sysError(Msg::CannotRead, errno);
    if (S_ISDIR(st.st_mode)) return sysError(Msg::CannotRead, EISDIR);
    if (!S_ISREG(st.st_mode))
        return formError(name, {"", {Msg::NotARegularFile, {fileKind(st.st_mode)}}});
    if (static_cast<uintmax_t>(st.st_size) > kMaxFileBytes)
        return formError(name,
                         {"", {Msg::FileTooLarge, {Text::number(st.st_size), mib(kMaxFileBytes)}}});

    // Reads until the end even where the size changes meanwhile.
    std::string text;
    try {
        text.resize(static_cast<std::size_t>(st.st_size) + 1);
        std::size_t used = 0;
        for (;;) {
            if (used == text.size()) {
                if (text.size() > kMaxFileBytes)
                    return formError(name, {"", {Msg::GrewTooLarge, {mib(kMaxFileBytes)}}});
                text.resize(std::min(text.size() * 2, kMaxFileBytes + 1));
            }
            ssize_t got = ::read(fd, text.data() + used, text.size() - used);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) return sysError(Msg::CannotRead, errno);
            if (got == 0) break;
            used += static_cast<std::size_t>(got);
        }
        text.resize(used);
    } catch (const std::bad_alloc&) {
        return formError(name, {"", Msg::NoMemoryToRead});
    }
    return parse(text, name);
}

} // namespace quorvel::formfile
