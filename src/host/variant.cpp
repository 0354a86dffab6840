#include "host/variant.h"

#include <array>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace quorvel::host {

namespace {
// Zero means no override, and decimalSeparator() then asks the C locale.
char g_separatorOverride = 0;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A template, so that float and double each reach their own to_chars overload, which gives the
// fewest digits that read back as that type.
std::string shortest(auto v) {
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    if (ec != std::errc{}) return "0";
    std::string s(buf.data(), end);
    // Exponents print as E+20 / E-05 in the platform's style.
    if (auto e = s.find('e'); e != std::string::npos) {
        s[e] = 'E';
        if (e + 1 < s.size() && s[e + 1] != '-' && s[e + 1] != '+') s.insert(e + 1, 1, '+');
    }
    return s;
}
} // namespace

std::string_view typeName(VarType t) {
    switch (t) {
    case VarType::Empty:
        return "Empty";
    case VarType::Integer:
        return "Integer";
    case VarType::Long:
        return "Long";
    case VarType::Single:
        return "Single";
    case VarType::Double:
        return "Double";
    case VarType::String:
        return "String";
    case VarType::Boolean:
        return "Boolean";
    case VarType::Font:
        return "Font";
    }
    return "Empty";
}

char decimalSeparator() {
    if (g_separatorOverride != 0) return g_separatorOverride;
    const std::lconv* lc = std::localeconv();
    if (lc != nullptr && lc->decimal_point != nullptr && lc->decimal_point[0] != '\0')
        return lc->decimal_point[0];
    return '.';
}

// Each object remembers the value it replaced, so overlapping overrides must end in the reverse
// order of their creation.
ScopedDecimalSeparator::ScopedDecimalSeparator(char sep) : previous_(g_separatorOverride) {
    g_separatorOverride = sep;
}
ScopedDecimalSeparator::~ScopedDecimalSeparator() {
    g_separatorOverride = previous_;
}

Result<double> parseNumber(std::string_view text, char decimalSep) {
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    std::string_view t = text.substr(b, e - b);

    // Validate the shape ourselves, then hand a normalised copy to strtod ('.' separator), so
    // that neither the C locale nor strtod's extras (hex, inf, nan) decide what is a number.
    std::string norm;
    norm.reserve(t.size());
    size_t i = 0;
    // from_chars takes no '+' on the mantissa.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        if (t[i] == '-') norm += '-';
        ++i;
    }
    size_t digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
        norm += t[i++];
        ++digits;
    }
    // Only the given separator is accepted: with ',' the text "1,5" becomes "1.5" here, while
    // "1.5" stops at the '.' and fails the end check below as a type mismatch.
    if (i < t.size() && t[i] == decimalSep) {
        norm += '.';
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            norm += t[i++];
            ++digits;
        }
    }
    // Counts digits on both sides of the separator, so "5" and ".5" pass, but a lone sign or
    // separator does not.
    if (digits == 0) return Err::TypeMismatch;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        norm += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) norm += t[i++];
        size_t expDigits = 0;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
            norm += t[i++];
            ++expDigits;
        }
        if (expDigits == 0) return Err::TypeMismatch;
    }
    // Anything left over, such as a second separator or a blank inside the number, refuses the
    // whole text; no leading part is taken as the value.
    if (i != t.size()) return Err::TypeMismatch;

    double v = 0;
    auto [ptr, ec] = std::from_chars(norm.data(), norm.data() + norm.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; only a magnitude beyond a double is an overflow.
        size_t ePos = norm.find('e');
        bool negExp = ePos != std::string::npos && ePos + 1 < norm.size() && norm[ePos + 1] == '-';
        // The sign is kept: "-1E-400" gives -0.0, which toBoolean still reads as False.
        if (negExp) return norm[0] == '-' ? -0.0 : 0.0;
        return Err::Overflow;
    }
    if (ec != std::errc{} || ptr != norm.data() + norm.size()) return Err::TypeMismatch;
    return v;
}

Result<int16_t> roundToInteger(double v) {
    // NaN must be caught here: it would pass both range comparisons below, and casting it to an
    // integer is undefined.
    if (!std::isfinite(v)) return Err::Overflow;
    double r = std::nearbyint(v); // the default rounding mode: halves to even
    // The range is checked after rounding: 32767.4 becomes 32767 and fits, 32767.5 goes to the
    // even 32768 and overflows, and -32768.5 goes to -32768 and fits.
    if (r < -32768.0 || r > 32767.0) return Err::Overflow;
    return static_cast<int16_t>(r);
}

Result<int32_t> roundToLong(double v) {
    if (!std::isfinite(v)) return Err::Overflow;
    double r = std::nearbyint(v);
    // A double holds every 32-bit integer exactly, so these limits are exact; 2147483647.5 rounds
    // to 2147483648 and overflows.
    if (r < -2147483648.0 || r > 2147483647.0) return Err::Overflow;
    return static_cast<int32_t>(r);
}

std::string formatDouble(double v) {
    return shortest(v);
}
// The value must not be widened to double first: 0.1f prints as "0.1", but as a double it would
// print as 0.10000000149011612.
std::string formatSingle(float v) {
    return shortest(v);
}

bool Variant::isNumeric() const {
    switch (type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Boolean:
        return true;
    default:
        return false;
    }
}

Result<double> Variant::toDouble() const {
    switch (type()) {
    case VarType::Empty:
        return 0.0;
    case VarType::Integer:
        return static_cast<double>(rawInteger());
    case VarType::Long:
        return static_cast<double>(rawLong());
    case VarType::Single:
        return static_cast<double>(rawSingle());
    case VarType::Double:
        return rawDouble();
    case VarType::Boolean:
        // The raw bits count, not just True or False: a Boolean carrying 5 converts to 5.
        return static_cast<double>(rawBoolean());
    case VarType::String: {
        // Boolean words convert too, as the platform does.
        const std::string& s = rawString();
        // Compares the whole text without its outer blanks, ignoring case; `w` must be given in
        // lower case. " TRUE " matches, "true1" does not and goes on to parseNumber.
        auto word = [&](std::string_view w) {
            size_t b = 0, e = s.size();
            while (b < e && isBlank(s[b]))
                ++b;
            while (e > b && isBlank(s[e - 1]))
                --e;
            if (e - b != w.size()) return false;
            for (size_t i = 0; i < w.size(); ++i)
                if (std::tolower(static_cast<unsigned char>(s[b + i])) != w[i]) return false;
            return true;
        };
        if (word("true")) return -1.0;
        if (word("false")) return 0.0;
        return parseNumber(s);
    }
    case VarType::Font:
        return Err::TypeMismatch;
    }
    return Err::TypeMismatch;
}

Result<int16_t> Variant::toInteger() const {
    switch (type()) {
    case VarType::Empty:
        return int16_t{0};
    case VarType::Integer:
        return rawInteger();
    case VarType::Boolean:
        return rawBoolean();
    default: {
        QV_ASSIGN(double d, toDouble());
        return roundToInteger(d);
    }
    }
}

Result<int32_t> Variant::toLong() const {
    switch (type()) {
    case VarType::Empty:
        return int32_t{0};
    case VarType::Integer:
        return int32_t{rawInteger()};
    case VarType::Long:
        return rawLong();
    case VarType::Boolean:
        return int32_t{rawBoolean()};
    default: {
        QV_ASSIGN(double d, toDouble());
        return roundToLong(d);
    }
    }
}

Result<float> Variant::toSingle() const {
    QV_ASSIGN(double d, toDouble());
    // The limit is the largest finite float. Infinities and NaN skip the check and stay what they
    // are in the cast.
    if (std::isfinite(d) && std::fabs(d) > 3.4028234663852886e38) return Err::Overflow;
    return static_cast<float>(d);
}

Result<int16_t> Variant::toBoolean() const {
    // Normalises the bits, so a Boolean carrying 5 comes back as -1, whereas toInteger returns the
    // 5.
    if (type() == VarType::Boolean) return rawBoolean() != 0 ? kTrue : kFalse;
    QV_ASSIGN(double d, toDouble());
    return d != 0.0 ? kTrue : kFalse;
}

Result<std::string> Variant::toString() const {
    switch (type()) {
    case VarType::Empty:
        return std::string();
    case VarType::Integer:
        return std::to_string(rawInteger());
    case VarType::Long:
        return std::to_string(rawLong());
    case VarType::Single:
        return formatSingle(rawSingle());
    case VarType::Double:
        return formatDouble(rawDouble());
    case VarType::String:
        return rawString();
    case VarType::Boolean:
        return std::string(rawBoolean() != 0 ? "True" : "False");
    case VarType::Font:
        return Err::TypeMismatch;
    }
    return Err::TypeMismatch;
}

Result<Font> Variant::toFont() const {
    if (type() == VarType::Font) return rawFont();
    return Err::TypeMismatch;
}

} // namespace quorvel::host
