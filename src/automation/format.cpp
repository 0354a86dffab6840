/*
 * Turns host values, change reports and events into the text that a transcript shows. A value is
 * written by its own type, while formatMember first gives a colour member's Long its hexadecimal
 * form and leaves the rest to formatValue; strings and font names both pass through quote.
 * changedLine and eventLine return a whole line without its line break, which Interpreter::print
 * adds. The functions share no state, so they can be called in any order.
 */
#include "automation/format.h"

#include <array>
#include <cstdio>

#include "model/quorvel.h"

namespace quorvel::automation {

using host::VarType;

// Line feeds and tabs become two characters each, so a caption that contains a line feed still
// takes one transcript line. A carriage return or any other character is copied as it is.
std::string quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string formatColor(host::OleColor color) {
    // The text takes 10 characters and a terminator, so it fits: 255 gives 0x000000FF.
    std::array<char, 16> buf{};
    std::snprintf(buf.data(), buf.size(), "0x%08X", static_cast<unsigned>(color));
    return buf.data();
}

std::string formatFont(const host::Font& font) {
    auto flag = [](bool b) { return b ? "True" : "False"; };
    std::string out = "Font(" + quote(font.name) + ", " + host::formatDouble(font.size);
    for (bool b : {font.bold, font.italic, font.underline, font.strikethrough}) {
        out += ", ";
        out += flag(b);
    }
    out += ')';
    return out;
}

std::string formatBoolean(int16_t bits) {
    if (bits == host::kTrue) return "True";
    if (bits == host::kFalse) return "False";
    return std::to_string(bits);
}

std::string formatValue(const host::Variant& value) {
    switch (value.type()) {
    case VarType::Empty:
        return "Empty";
    case VarType::Integer:
        return std::to_string(value.rawInteger());
    case VarType::Long:
        return std::to_string(value.rawLong());
    case VarType::Single:
        return host::formatSingle(value.rawSingle());
    case VarType::Double:
        return host::formatDouble(value.rawDouble());
    case VarType::String:
        return quote(value.rawString());
    case VarType::Boolean:
        return formatBoolean(value.rawBoolean());
    case VarType::Font:
        return formatFont(value.rawFont());
    }
    return "Empty";
}

std::string formatMember(const host::Variant& value, host::MemberType type) {
    // The type test must come first, because rawLong is read only from a Long; a colour member
    // holding another type prints by that type.
    if (type == host::MemberType::Color && value.type() == VarType::Long)
        return formatColor(static_cast<host::OleColor>(value.rawLong()));
    return formatValue(value);
}

std::string changedLine(std::string_view name) {
    return "changed " + std::string(name);
}

std::string eventLine(host::EventId id, std::span<const host::EventArg> args) {
    const auto events = quorvelEvents();
    const auto index = static_cast<size_t>(id);
    std::string line = "event ";
    // Ids count from 1 and the table from 0, so id 1 reads events[0]. Id 0, or one past the table,
    // prints as its number.
    line += index >= 1 && index <= events.size() ? std::string(events[index - 1].name)
                                                 : std::to_string(index);
    for (const host::EventArg& a : args) {
        line += ' ';
        // Arguments arrive as pointers that must not be null; the line shows the values they hold
        // at this moment.
        if (auto* i = std::get_if<int16_t*>(&a))
            line += std::to_string(**i);
        else
            line += host::formatSingle(*std::get<float*>(a));
    }
    return line;
}

} // namespace quorvel::automation
