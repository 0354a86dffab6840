/*
 * Stateless comparisons of names and values, where a failed numeric conversion counts as a
 * difference rather than an error.
 */
#include "host/bag.h"

#include <algorithm>
#include <cctype>

namespace quorvel::host {

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // The size test must come first: std::equal reads b for the whole length of a.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool sameAsDefault(const Variant& value, const Variant& dflt) {
    auto numericLike = [](const Variant& v) { return v.isNumeric() || v.isEmpty(); };
    if (numericLike(value) && numericLike(dflt)) {
        // Empty against Integer 0 compares 0.0 with 0.0 and matches; Empty against a String ends
        // at false.
        auto a = value.toDouble(), b = dflt.toDouble();
        return a.ok() && b.ok() && *a == *b;
    }
    if (value.type() == VarType::String && dflt.type() == VarType::String)
        return value.rawString() == dflt.rawString();
    if (value.type() == VarType::Font && dflt.type() == VarType::Font)
        return value.rawFont() == dflt.rawFont();
    return false;
}

} // namespace quorvel::host
