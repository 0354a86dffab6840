// How values appear in a transcript.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/color.h"
#include "host/dispatch.h"
#include "host/font.h"
#include "host/site.h"
#include "host/variant.h"

namespace quorvel::automation {

// A string literal: quoted, with \" \\ \n \t escaped.
std::string quote(std::string_view text);
// 0x and 8 upper-case hex digits.
std::string formatColor(host::OleColor color);
// Font("Name", size, bold, italic, underline, strikethrough).
std::string formatFont(const host::Font& font);
// True (-1), False (0), any other 16 bits in decimal.
std::string formatBoolean(int16_t bits);
// A value by its type: Empty, integers in decimal, Booleans as above, Single and Double in
// their shortest round-trip form, strings quoted, fonts as literals.
std::string formatValue(const host::Variant& value);
// A member's value: as formatValue, except that a colour member's Long prints as a colour.
std::string formatMember(const host::Variant& value, host::MemberType type);

// A change report and an event as transcript lines ("changed Cols", "event MouseDown 1 0
// 120 45.5").
std::string changedLine(std::string_view name);
std::string eventLine(host::EventId id, std::span<const host::EventArg> args);

} // namespace quorvel::automation
