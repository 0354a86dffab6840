/*
 * Splits a line into tokens and turns tokens into typed values. tokenize cuts at blanks but keeps
 * quoted strings and parenthesised parts whole; parseValue then chooses a reader from the token's
 * kind and its text, while parseNumber admits numeric literals only. Plain numbers from both, and
 * the size inside a font, go through parseNumberText, which picks the type. scanString serves the
 * tokenizer and the font reader alike, so quotes and escapes follow the same rules at both levels.
 * Failures are returned as SyntaxError values, and the first one found ends the parse.
 */
#include "automation/lexer.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

#include "host/bag.h"

namespace quorvel::automation {

using host::Variant;

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads a quoted string starting at line[pos] == '"'. On success `pos` is just past the
// closing quote.
Parsed<std::string> scanString(std::string_view line, size_t& pos) {
    std::string out;
    size_t j = pos + 1;
    while (true) {
        if (j >= line.size()) return SyntaxError{"unterminated string"};
        const char c = line[j];
        if (c == '"') {
            // pos moves only on success; after an error it still stands at the opening quote.
            pos = j + 1;
            return out;
        }
        if (c == '\\') {
            // A backslash that ends the line counts as an unterminated string; this test also
            // keeps line[j + 1] within the view.
            if (j + 1 >= line.size()) return SyntaxError{"unterminated string"};
            switch (line[j + 1]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            default:
                return SyntaxError{"unknown escape \\" + excerpt(line.substr(j + 1, 1)) +
                                   " in a string (known: \\\" \\\\ \\n \\t)"};
            }
            // Both characters of the escape are skipped, so an escaped quote does not reach the
            // closing-quote test.
            j += 2;
            continue;
        }
        out += c;
        ++j;
    }
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool startsWithIgnoreCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && host::equalsIgnoreCase(s.substr(0, prefix.size()), prefix);
}

SyntaxError notAValue(std::string_view text) {
    return {"not a value: " + excerpt(text)};
}

// Expects text to start with the two-character prefix, which is dropped unseen. The digits are
// read as an unsigned 32-bit pattern and then taken as a signed Long: 0xFF gives 255, 0xFFFFFFFF
// gives -1.
Parsed<Variant> parseHex(std::string_view text) {
    std::string_view digits = text.substr(2);
    if (digits.empty() || digits.size() > 8)
        return SyntaxError{"a 0x value takes 1 to 8 hex digits: " + excerpt(text)};
    uint32_t bits = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16);
    // from_chars stops without an error at the first character that is no hex digit, so the
    // pointer comparison is what refuses 0x12G.
    if (ec != std::errc{} || ptr != digits.data() + digits.size())
        return SyntaxError{"not a hex number: " + excerpt(text)};
    return Variant::long32(static_cast<int32_t>(bits));
}

// The shape of a number literal: -?digits, optionally a fraction and an exponent; `integral`
// tells whether it has neither.
bool numberShape(std::string_view s, bool& integral) {
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    // Counts the digits on both sides of the point together, so "5." and ".5" pass while "-" and
    // "." fail.
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    integral = true;
    if (i < s.size() && s[i] == '.') {
        integral = false;
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        integral = false;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++expDigits;
        // An exponent needs a digit of its own: 1e5 passes, 1e and 1e+ do not.
        if (expDigits == 0) return false;
    }
    return i == s.size();
}

Parsed<Variant> parseDouble(std::string_view s) {
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec == std::errc::result_out_of_range)
        return SyntaxError{"number out of range: " + excerpt(s)};
    if (ec != std::errc{} || ptr != s.data() + s.size()) return notAValue(s);
    return Variant::dbl(v);
}

// Picks the first of Integer, Long and Double that holds the value: 32767 is an Integer, 32768 a
// Long, 2147483648 a Double. A fraction or an exponent makes a Double even of a whole value, so
// 1e3 is one.
Parsed<Variant> parseNumberText(std::string_view s) {
    bool integral = false;
    // The shape is tested first because from_chars for doubles would also take words such as inf
    // and nan.
    if (!numberShape(s, integral)) return notAValue(s);
    if (!integral) return parseDouble(s);
    int64_t v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A whole number too long for 64 bits is still a valid literal, so it is read again as a
    // Double.
    if (ec == std::errc::result_out_of_range) return parseDouble(s);
    if (ec != std::errc{} || ptr != s.data() + s.size()) return notAValue(s);
    if (v >= INT16_MIN && v <= INT16_MAX) return Variant::integer(static_cast<int16_t>(v));
    if (v >= INT32_MIN && v <= INT32_MAX) return Variant::long32(static_cast<int32_t>(v));
    return Variant::dbl(static_cast<double>(v));
}

// The fields of "a, b, c" split at commas outside quoted strings.
Parsed<std::vector<std::string_view>> splitFields(std::string_view inner) {
    std::vector<std::string_view> fields;
    size_t start = 0, i = 0;
    while (i < inner.size()) {
        if (inner[i] == '"') {
            // scanString leaves i just past the closing quote, so commas inside the string are not
            // seen as separators; hence the continue without ++i.
            auto s = scanString(inner, i);
            if (!s.ok()) return s.error();
            continue;
        }
        if (inner[i] == ',') {
            fields.push_back(trim(inner.substr(start, i - start)));
            start = i + 1;
        }
        ++i;
    }
    // The last field has no comma after it and is added here. Empty text thus yields one empty
    // field, and "a," yields two.
    fields.push_back(trim(inner.substr(start)));
    return fields;
}

Parsed<Variant> parseFont(std::string_view text) {
    const SyntaxError usage{
        "a font is Font(\"Name\", size, bold, italic, underline, strikethrough), the flags "
        "True or False"};
    // text starts with "Font(" and its parentheses balance (the tokenizer checked).
    if (text.back() != ')') return usage;
    // Cuts off the five characters of "Font(" and the closing parenthesis. Text that starts with
    // "Font(" and ends in ')' has at least six characters, so size() - 6 cannot wrap.
    auto fields = splitFields(text.substr(5, text.size() - 6));
    if (!fields.ok()) return fields.error();
    if (fields->size() != 6) return usage;
    const auto& f = *fields;

    host::Font font;
    if (f[0].empty() || f[0].front() != '"') return usage;
    size_t pos = 0;
    auto name = scanString(f[0], pos);
    if (!name.ok()) return name.error();
    // Refuses anything between the closing quote and the comma, as in "Arial"x.
    if (pos != f[0].size()) return usage;
    font.name = *name;

    auto size = parseNumberText(f[1]);
    if (!size.ok()) return usage;
    // parseNumberText succeeds only with an Integer, a Long or a Double, which is why the
    // conversion is read without a test.
    font.size = *size->toDouble();

    // In the order of the literal: field 2 + k sets flags[k], so field 4 sets underline.
    bool* flags[4] = {&font.bold, &font.italic, &font.underline, &font.strikethrough};
    for (int k = 0; k < 4; ++k) {
        if (host::equalsIgnoreCase(f[2 + k], "True"))
            *flags[k] = true;
        else if (host::equalsIgnoreCase(f[2 + k], "False"))
            *flags[k] = false;
        else
            return usage;
    }
    return Variant::font(std::move(font));
}

} // namespace

std::string excerpt(std::string_view text) {
    constexpr size_t kMax = 40;
    std::string out;
    for (size_t i = 0; i < text.size() && i < kMax; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Works byte by byte, so a UTF-8 character of two bytes shows as two question marks.
        out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '?';
    }
    if (text.size() > kMax) out += "...";
    return out;
}

bool isBlankOrComment(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    // The length is tested first, so a wholly blank line is not read past its end.
    return i == line.size() || line[i] == '#';
}

Parsed<std::vector<Token>> tokenize(std::string_view line) {
    std::vector<Token> tokens;
    size_t i = 0;
    const size_t n = line.size();
    while (true) {
        while (i < n && isBlank(line[i]))
            ++i;
        if (i == n) break;
        Token t;
        t.begin = i;
        if (line[i] == '"') {
            auto s = scanString(line, i);
            if (!s.ok()) return s.error();
            // Without this test, "a"b would silently become two tokens.
            if (i < n && !isBlank(line[i])) return SyntaxError{"a blank must follow a string"};
            t.kind = Token::Kind::String;
            t.text = std::move(s).value();
        } else {
            int depth = 0;
            // A blank ends the word only outside parentheses, which keeps Font("A", 9, ...) in one
            // token.
            while (i < n && (depth > 0 || !isBlank(line[i]))) {
                const char c = line[i];
                if (c == '"') {
                    if (depth == 0) return SyntaxError{"a quote inside a word"};
                    // The string is only stepped over here, so a parenthesis in a font name does
                    // not change depth. The token keeps the text as written, escapes included, and
                    // parseFont decodes it later.
                    auto s = scanString(line, i);
                    if (!s.ok()) return s.error();
                    continue;
                }
                if (c == '(') ++depth;
                if (c == ')' && --depth < 0) return SyntaxError{"unbalanced ')'"};
                ++i;
            }
            if (depth > 0) return SyntaxError{"missing ')'"};
            t.kind = Token::Kind::Word;
            t.text = std::string(line.substr(t.begin, i - t.begin));
        }
        t.end = i;
        tokens.push_back(std::move(t));
    }
    return tokens;
}

Parsed<Variant> parseValue(const Token& token) {
    // The kind decides before the text does: a quoted "True" or "12" stays a String.
    if (token.kind == Token::Kind::String) return Variant::string(token.text);
    std::string_view s = token.text;
    if (host::equalsIgnoreCase(s, "True")) return Variant::boolean(true);
    if (host::equalsIgnoreCase(s, "False")) return Variant::boolean(false);
    if (host::equalsIgnoreCase(s, "Empty")) return Variant();
    if (startsWithIgnoreCase(s, "0x")) return parseHex(s);
    if (startsWithIgnoreCase(s, "Font(")) return parseFont(s);
    return parseNumberText(s);
}

Parsed<Variant> parseValue(std::string_view literal) {
    auto tokens = tokenize(literal);
    if (!tokens.ok()) return tokens.error();
    if (tokens->empty()) return SyntaxError{"missing value"};
    // Blanks outside quotes and parentheses split the literal, so "1 2" is refused here.
    if (tokens->size() > 1) return SyntaxError{"one value expected: " + excerpt(literal)};
    return parseValue(tokens->front());
}

Parsed<Variant> parseNumber(const Token& token) {
    if (token.kind == Token::Kind::String)
        return SyntaxError{"a number expected, not a string: \"" + excerpt(token.text) + "\""};
    auto v = parseNumberText(token.text);
    // Whatever reason parseNumberText gave, including a number out of range, is replaced by this
    // one.
    if (!v.ok()) return SyntaxError{"a number expected: " + excerpt(token.text)};
    return v;
}

} // namespace quorvel::automation
