// Lines and value literals of the automation language.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "host/variant.h"

namespace quorvel::automation {

// Why a line or a literal does not parse; printed after "syntax error: ".
struct SyntaxError {
    std::string reason;
};

// A value, or the reason it could not be parsed.
template <class T> class Parsed {
public:
    Parsed(T value) : v_(std::move(value)) {}
    Parsed(SyntaxError error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }
    const SyntaxError& error() const { return std::get<1>(v_); }

private:
    std::variant<T, SyntaxError> v_;
};

// One word of a line. A quoted string is one token holding its unescaped text; a bare word
// runs to the next blank, except that a parenthesised part (as in Font(...)) may hold blanks
// and quoted strings.
struct Token {
    enum class Kind : uint8_t { Word, String };
    Kind kind = Kind::Word;
    std::string text; // the word as written, or the string's text without quotes and escapes
    size_t begin = 0; // offset of the token in the line
    size_t end = 0;   // offset just past it
};

// The tokens of a line; blanks are spaces, tabs and carriage returns.
Parsed<std::vector<Token>> tokenize(std::string_view line);

// Whether the line is blank or a comment (first non-blank character '#').
bool isBlankOrComment(std::string_view line);

// A value literal: Integer, Long or Double by size, a decimal or exponent Double, a String,
// True, False, Empty, a 0x colour (Long), or Font("Name", size, bold, italic, underline,
// strikethrough).
Parsed<host::Variant> parseValue(const Token& token);
// The same for a literal given as text (a string literal with its quotes).
Parsed<host::Variant> parseValue(std::string_view literal);

// A literal that must be numeric (indices, key codes, coordinates, sizes).
Parsed<host::Variant> parseNumber(const Token& token);

// A printable excerpt of user text for messages: at most 40 characters, control and
// non-ASCII bytes shown as '?'.
std::string excerpt(std::string_view text);

} // namespace quorvel::automation
