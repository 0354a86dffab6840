// The events and the methods by id (the properties: properties.cpp).
#include <array>

#include "model/quorvel.h"

namespace quorvel {

namespace {
using host::ParamType;
// Types and names pair up by position, so both arrays of an event need the same length and order.
// The three mouse events share one pair, and KeyDown and KeyUp share another.
constexpr std::array<ParamType, 4> kMouseParams{ParamType::Integer, ParamType::Integer,
                                                ParamType::Single, ParamType::Single};
constexpr std::array<std::string_view, 4> kMouseNames{"Button", "Shift", "x", "y"};
constexpr std::array<ParamType, 2> kKeyParams{ParamType::Integer, ParamType::Integer};
constexpr std::array<std::string_view, 2> kKeyNames{"KeyCode", "Shift"};
constexpr std::array<ParamType, 1> kPressParams{ParamType::Integer};
constexpr std::array<std::string_view, 1> kPressNames{"KeyAscii"};

constexpr std::array<host::EventInfo, 8> kEvents{{
    {"Click", 1, {}, {}},
    {"DblClick", 2, {}, {}},
    {"MouseDown", 3, kMouseParams, kMouseNames},
    {"MouseMove", 4, kMouseParams, kMouseNames},
    {"MouseUp", 5, kMouseParams, kMouseNames},
    {"KeyDown", 6, kKeyParams, kKeyNames},
    {"KeyPress", 7, kPressParams, kPressNames},
    {"KeyUp", 8, kKeyParams, kKeyNames},
}};

} // namespace

// The table is a compile-time constant, so the span stays valid for the whole run.
std::span<const host::EventInfo> quorvelEvents() {
    return kEvents;
}

// An id that is neither of the two methods, such as that of a property, ends in the default branch
// as NotSupported.
Status Quorvel::CallMethod(int dispid) {
    switch (static_cast<QuorvelMember>(dispid)) {
    case QuorvelMember::ShowAboutBox:
        return ShowAboutBox();
    case QuorvelMember::CaptionsEdit:
        return CaptionsEdit();
    default:
        return Err::NotSupported;
    }
}

} // namespace quorvel
