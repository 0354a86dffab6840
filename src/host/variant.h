// Variant values and the platform's conversions between them.
#pragma once

#include "quorvel/core_export.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "host/font.h"
#include "host/status.h"

namespace quorvel::host {

enum class VarType : uint8_t { Empty, Integer, Long, Single, Double, String, Boolean, Font };

QUORVEL_CORE_EXPORT std::string_view typeName(VarType t);

// True is -1 and False is 0; a Boolean may carry any 16 bits (a non-zero value tests as True).
constexpr int16_t kTrue = -1;
constexpr int16_t kFalse = 0;

class QUORVEL_CORE_EXPORT Variant {
public:
    Variant() = default;
    static Variant integer(int16_t v) { return Variant(Storage{std::in_place_index<1>, v}); }
    static Variant long32(int32_t v) { return Variant(Storage{std::in_place_index<2>, v}); }
    static Variant single(float v) { return Variant(Storage{std::in_place_index<3>, v}); }
    static Variant dbl(double v) { return Variant(Storage{std::in_place_index<4>, v}); }
    static Variant string(std::string v) {
        return Variant(Storage{std::in_place_index<5>, std::move(v)});
    }
    static Variant boolean(bool v) { return booleanBits(v ? kTrue : kFalse); }
    static Variant booleanBits(int16_t bits) {
        return Variant(Storage{std::in_place_index<6>, BoolBits{bits}});
    }
    static Variant font(Font f) { return Variant(Storage{std::in_place_index<7>, std::move(f)}); }

    VarType type() const { return static_cast<VarType>(v_.index()); }
    bool isEmpty() const { return v_.index() == 0; }
    bool isNumeric() const; // Integer, Long, Single, Double or Boolean

    // Raw access; each requires the matching type().
    int16_t rawInteger() const { return std::get<1>(v_); }
    int32_t rawLong() const { return std::get<2>(v_); }
    float rawSingle() const { return std::get<3>(v_); }
    double rawDouble() const { return std::get<4>(v_); }
    const std::string& rawString() const { return std::get<5>(v_); }
    int16_t rawBoolean() const { return std::get<6>(v_).bits; }
    const Font& rawFont() const { return std::get<7>(v_); }

    // Conversions by the platform's rules. Empty converts to 0, False or "".
    Result<double> toDouble() const;   // strings read as numbers in the user's locale
    Result<int16_t> toInteger() const; // halves to even; outside 16 bits: overflow
    Result<int32_t> toLong() const;    // halves to even; outside 32 bits: overflow
    Result<float> toSingle() const;
    Result<int16_t> toBoolean() const; // -1 or 0
    Result<std::string> toString() const;
    Result<Font> toFont() const; // only a font converts to a font

    bool operator==(const Variant&) const = default;

private:
    struct BoolBits {
        int16_t bits;
        bool operator==(const BoolBits&) const = default;
    };
    using Storage =
        std::variant<std::monostate, int16_t, int32_t, float, double, std::string, BoolBits, Font>;
    explicit Variant(Storage s) : v_(std::move(s)) {}
    Storage v_;
};

// The decimal separator of the user's locale, as the text-to-number conversion uses it.
QUORVEL_CORE_EXPORT char decimalSeparator();

// Overrides the locale's decimal separator while it lives (tests, and containers with a fixed
// locale). Nesting restores the previous override.
class QUORVEL_CORE_EXPORT ScopedDecimalSeparator {
public:
    explicit ScopedDecimalSeparator(char sep);
    ~ScopedDecimalSeparator();
    ScopedDecimalSeparator(const ScopedDecimalSeparator&) = delete;
    ScopedDecimalSeparator& operator=(const ScopedDecimalSeparator&) = delete;

private:
    char previous_;
};

// Reads text as a number: surrounding blanks, a sign, digits with the decimal separator, and an
// exponent. Not a number (including the empty text): type mismatch; beyond a double: overflow.
QUORVEL_CORE_EXPORT Result<double> parseNumber(std::string_view text, char decimalSep);
inline Result<double> parseNumber(std::string_view text) {
    return parseNumber(text, decimalSeparator());
}

// Rounds to the nearest integer, halves to the even neighbour, and checks the range.
QUORVEL_CORE_EXPORT Result<int16_t> roundToInteger(double v);
QUORVEL_CORE_EXPORT Result<int32_t> roundToLong(double v);

// The shortest decimal text that reads back as the same value ("8.25", "1160", "1E+20").
QUORVEL_CORE_EXPORT std::string formatDouble(double v);
QUORVEL_CORE_EXPORT std::string formatSingle(float v);

} // namespace quorvel::host
