/*
 * Checks and converts single JSON values for the form file code, and words the errors. Each reader
 * returns nothing on success and a Problem, a place plus a message, on failure; its output is
 * written only on success. Callers build places with member() and element() while descending, and
 * formError() finally joins the place to the source name. The number writers mirror the number
 * readers: whatever doubleToJson or singleToJson produces, readDouble or readSingle accepts. The
 * remaining helpers check UTF-8 and describe files and paths for messages.
 */
#include "formfile/codec.h"

#include <sys/stat.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace quorvel::formfile::detail {

using host::Msg;

namespace {
// Decides whether a key can follow a dot in a path. An empty key, or one that starts with a digit,
// cannot.
bool identifierLike(std::string_view key) {
    if (key.empty() || std::isdigit(static_cast<unsigned char>(key[0]))) return false;
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Cuts `s` to at most `max` bytes without splitting a UTF-8 sequence.
std::string_view cut(std::string_view s, std::size_t max) {
    if (s.size() <= max) return s;
    std::size_t n = max;
    // Steps back while the first byte left out is a continuation byte. If a two-byte character
    // fills bytes 39 and 40 and max is 40, n drops to 39 and the whole character is left out.
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        --n;
    return s.substr(0, n);
}

Check problem(std::string_view path, host::Text what) {
    return Problem{std::string(path), std::move(what)};
}

host::Text lit(std::string s) {
    return host::Text::literal(std::move(s));
}

constexpr std::string_view kNaN = "NaN", kInf = "Infinity", kNegInf = "-Infinity";
} // namespace

host::Text placeText(const std::string& place) {
    if (place == kTopLevel) return Msg::TopLevel;
    return lit(place);
}

host::Text problemText(const Problem& p) {
    if (p.place.empty()) return p.what;
    return {Msg::FileProblem, {placeText(p.place), p.what}};
}

FormError formError(std::string_view source, const Problem& p) {
    host::Text file = lit(std::string(source));
    // Must precede the position test: an empty place holds no character outside the digits and
    // colons, so it would pass for a position.
    if (p.place.empty()) return host::Text(Msg::FileProblem, {std::move(file), p.what});
    // Positions follow the file name as in "form.json:3:14"; paths stand apart.
    const bool position = p.place.find_first_not_of("0123456789:") == std::string::npos;
    return host::Text(position ? Msg::FileLineProblem : Msg::FilePathProblem,
                      {std::move(file), placeText(p.place), p.what});
}

// Appends one step to a path: "controls[2]" and "bag" give "controls[2].bag", while the key "my
// key" gives controls[2]["my key"]. At the top level, where the path is empty, no dot is written.
std::string member(std::string_view path, std::string_view key) {
    std::string p(path);
    if (identifierLike(key)) {
        if (!p.empty()) p += '.';
        p += key;
    } else {
        p += '[';
        p += jsonQuoted(key);
        p += ']';
    }
    return p;
}

std::string element(std::string_view path, std::size_t index) {
    return std::string(path) + '[' + std::to_string(index) + ']';
}

std::string jsonQuoted(std::string_view text) {
    constexpr std::size_t kMax = 40;
    bool shortened = text.size() > kMax;
    // Dumping adds the quotes and escapes. The replace handler substitutes invalid UTF-8, where
    // the default would throw while an error is being reported.
    std::string s =
        json(std::string(cut(text, kMax))).dump(-1, ' ', false, json::error_handler_t::replace);
    // Goes in before the closing quote, so the dots appear inside the quoted text.
    if (shortened) s.insert(s.size() - 1, "...");
    return s;
}

host::Text describe(const json& j) {
    switch (j.type()) {
    case json::value_t::object:
        return Msg::FoundObject;
    case json::value_t::array:
        return Msg::FoundArray;
    case json::value_t::string:
        return lit(jsonQuoted(j.get_ref<const std::string&>()));
    case json::value_t::binary:
        return Msg::FoundBinary;
    case json::value_t::discarded:
        return Msg::FoundNothing;
    default:
        // Null, booleans and numbers are shown as their JSON text.
        return lit(j.dump());
    }
}

// Passes only an object that has exactly the given names, which lets callers index it without
// further checks. Unknown members are reported before missing ones, so a misspelled name is shown
// as such, with the list of valid names.
Check expectMembers(const json& j, std::string_view path, host::Msg expected,
                    std::initializer_list<std::string_view> names) {
    if (!j.is_object())
        return problem(path.empty() ? kTopLevel : path,
                       {Msg::ExpectedFound, {host::Text(expected), describe(j)}});
    auto known = [&](std::string_view k) {
        for (auto n : names)
            if (n == k) return true;
        return false;
    };
    for (const auto& [k, v] : j.items()) {
        if (known(k)) continue;
        std::string list;
        for (auto n : names)
            list += (list.empty() ? "" : ", ") + std::string(n);
        return problem(member(path, k), {Msg::UnknownMember, {lit(list)}});
    }
    for (auto n : names)
        if (!j.contains(n)) return problem(member(path, n), Msg::Missing);
    return std::nullopt;
}

Check readInteger(const json& j, std::string_view path, int64_t lo, int64_t hi, int64_t& out) {
    bool inRange = false;
    // The parser stores non-negative integers as unsigned. Comparing before the cast keeps a value
    // above the int64_t range from wrapping to a negative one. Numbers with a fraction or
    // exponent, such as 3.0, match neither branch and are refused.
    if (j.is_number_unsigned()) {
        auto u = j.get<uint64_t>();
        inRange = u <= static_cast<uint64_t>(hi);
        if (inRange) out = static_cast<int64_t>(u);
    } else if (j.is_number_integer()) {
        auto i = j.get<int64_t>();
        inRange = i >= lo && i <= hi;
        if (inRange) out = i;
    }
    if (inRange) return std::nullopt;
    return problem(path, {Msg::ExpectedInteger,
                          {host::Text::number(lo), host::Text::number(hi), describe(j)}});
}

Check readBool(const json& j, std::string_view path, bool& out) {
    if (!j.is_boolean()) return problem(path, {Msg::ExpectedBool, {describe(j)}});
    out = j.get<bool>();
    return std::nullopt;
}

Check readString(const json& j, std::string_view path, bool nonEmpty, std::string& out) {
    if (!j.is_string() || (nonEmpty && j.get_ref<const std::string&>().empty()))
        return problem(path,
                       {nonEmpty ? Msg::ExpectedNonEmpty : Msg::ExpectedString, {describe(j)}});
    out = j.get<std::string>();
    return std::nullopt;
}

// Takes finite numbers from `min` up. The test follows the narrowing to float, so 1e39 is refused
// because it became infinite. The strings for non-finite values that readDouble knows are not
// accepted here.
Check readGeometry(const json& j, std::string_view path, float min, float& out) {
    if (j.is_number()) {
        auto f = static_cast<float>(j.get<double>());
        if (std::isfinite(f) && f >= min) {
            out = f;
            return std::nullopt;
        }
    }
    std::array<char, 32> buf{};
    auto end = std::to_chars(buf.data(), buf.data() + buf.size(), min).ptr;
    return problem(path, {Msg::ExpectedGeometry, {lit(std::string(buf.data(), end)), describe(j)}});
}

// Besides numbers it takes the three strings that doubleToJson writes for values JSON has no
// number for. Their spelling must match exactly.
Check readDouble(const json& j, std::string_view path, double& out) {
    if (j.is_number()) {
        out = j.get<double>();
        return std::nullopt;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        bool special = true;
        if (s == kNaN)
            out = std::numeric_limits<double>::quiet_NaN();
        else if (s == kInf)
            out = std::numeric_limits<double>::infinity();
        else if (s == kNegInf)
            out = -std::numeric_limits<double>::infinity();
        else
            special = false;
        if (special) return std::nullopt;
    }
    return problem(path, {Msg::ExpectedNumber, {describe(j)}});
}

Check readSingle(const json& j, std::string_view path, float& out) {
    double d = 0;
    if (auto p = readDouble(j, path, d)) return p;
    auto f = static_cast<float>(d);
    // Refuses only a finite number too large for a Single, such as 1e39. An infinity or NaN that
    // was written as such passes through.
    if (std::isfinite(d) && !std::isfinite(f))
        return problem(path, {Msg::ExpectedSingle, {describe(j)}});
    out = f;
    return std::nullopt;
}

ojson doubleToJson(double v) {
    // These come first because JSON has no such numbers and the library would write null, losing
    // the value.
    if (std::isnan(v)) return std::string(kNaN);
    if (std::isinf(v)) return std::string(v > 0 ? kInf : kNegInf);
    // Whole numbers without a fraction part ("6000", not "6000.0"); -0 keeps its sign as "-0.0".
    constexpr double kExact = 9007199254740992.0; // 2^53: every whole double below is exact
    // The size bound also keeps the cast to int64_t in range.
    if (v == std::trunc(v) && std::fabs(v) < kExact && !(v == 0 && std::signbit(v)))
        return static_cast<int64_t>(v);
    return v;
}

// Widening 0.1f directly would put 0.10000000149011612 in the file. Its shortest digits, "0.1",
// are parsed as a double instead, so the file shows 0.1, which narrows to the same Single.
ojson singleToJson(float v) {
    if (!std::isfinite(v)) return doubleToJson(v);
    // The shortest digits of the Single read back through a double to the same Single in
    // nearly every case; where they do not, the exact value is written instead.
    std::array<char, 64> buf{};
    auto end = std::to_chars(buf.data(), buf.data() + buf.size(), v).ptr;
    double d = 0;
    auto [ptr, ec] = std::from_chars(buf.data(), end, d);
    if (ec == std::errc{} && ptr == end && static_cast<float>(d) == v &&
        std::signbit(d) == std::signbit(v))
        return doubleToJson(d);
    return doubleToJson(static_cast<double>(v));
}

std::string lowered(std::string_view s) {
    // The cast to unsigned char below matters: tolower is undefined for the negative values that
    // bytes above 0x7F have where char is signed.
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Accepts only well-formed UTF-8; an empty string is valid. The lead byte sets the number of
// continuation bytes and, where needed, a narrower range for the first of them.
bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t n = 0;
        // The narrowed limits refuse overlong forms after E0 and F0, and code points above
        // U+10FFFF after F4. So E0 80 80 fails, because 80 lies below A0. The leads C0 and C1
        // could only begin overlong forms and match no branch.
        unsigned lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF)
            n = 1;
        else if (c == 0xE0)
            n = 2, lo = 0xA0;
        else if (c == 0xED)
            n = 2, hi = 0x9F; // no surrogates
        else if (c >= 0xE1 && c <= 0xEF)
            n = 2;
        else if (c == 0xF0)
            n = 3, lo = 0x90;
        else if (c >= 0xF1 && c <= 0xF3)
            n = 3;
        else if (c == 0xF4)
            n = 3, hi = 0x8F;
        else
            return false;
        for (std::size_t k = 1; k <= n; ++k) {
            // The text ends in the middle of a sequence.
            if (i + k >= s.size()) return false;
            auto b = static_cast<unsigned char>(s[i + k]);
            if (b < (k == 1 ? lo : 0x80) || b > (k == 1 ? hi : 0xBF)) return false;
        }
        i += n + 1;
    }
    return true;
}

// Expects the mode bits from a stat call. A regular file has no case of its own and would be
// called special, so this suits only files already found not to be regular.
host::Text fileKind(unsigned mode) {
    if (S_ISFIFO(mode)) return Msg::KindFifo;
    if (S_ISCHR(mode)) return Msg::KindCharDevice;
    if (S_ISBLK(mode)) return Msg::KindBlockDevice;
    if (S_ISSOCK(mode)) return Msg::KindSocket;
    if (S_ISDIR(mode)) return Msg::KindDirectory;
    if (S_ISLNK(mode)) return Msg::KindSymlink;
    return Msg::KindSpecial;
}

// Writes a NUL byte as the two characters \0, so that it stays visible and cannot end the message
// early where it is handled as a C string.
std::string shownPath(const std::filesystem::path& file) {
    std::string out;
    for (char c : file.native()) {
        if (c == '\0')
            out += "\\0";
        else
            out += c;
    }
    return out;
}

// System calls read a path only up to its first NUL, so a name holding one would reach a different
// file than the one given.
bool holdsNul(const std::filesystem::path& file) {
    return file.native().find('\0') != std::string::npos;
}

} // namespace quorvel::formfile::detail
