// The member table and call by name.
#include <array>

#include "model/quorvel.h"

namespace quorvel {

using host::MemberInfo;
using host::MemberKind;
using host::MemberType;

namespace {
constexpr int id(QuorvelMember m) {
    return static_cast<int>(m);
}

constexpr std::array<MemberInfo, 25> kMembers{{
    {"CaptionNames", MemberKind::Property, id(QuorvelMember::CaptionNames), MemberType::String},
    {"Cols", MemberKind::Property, id(QuorvelMember::Cols), MemberType::Integer},
    {"Rows", MemberKind::Property, id(QuorvelMember::Rows), MemberType::Integer},
    {"ColWidth", MemberKind::Property, id(QuorvelMember::ColWidth), MemberType::Integer},
    {"RowHeight", MemberKind::Property, id(QuorvelMember::RowHeight), MemberType::Integer},
    {"Value", MemberKind::Property, id(QuorvelMember::Value), MemberType::Integer},
    {"Font", MemberKind::Property, id(QuorvelMember::Font), MemberType::Font},
    {"Caption", MemberKind::Property, id(QuorvelMember::Caption), MemberType::String},
    {"AutoAlign", MemberKind::Property, id(QuorvelMember::AutoAlign), MemberType::Boolean},
    {"ForeColor", MemberKind::Property, id(QuorvelMember::ForeColor), MemberType::Color},
    {"BackColor", MemberKind::Property, id(QuorvelMember::BackColor), MemberType::Color},
    {"BorderStyle", MemberKind::Property, id(QuorvelMember::BorderStyle), MemberType::Integer},
    {"Appearance", MemberKind::Property, id(QuorvelMember::Appearance), MemberType::Integer},
    {"X_Distance", MemberKind::Property, id(QuorvelMember::X_Distance), MemberType::Integer},
    {"Y_Distance", MemberKind::Property, id(QuorvelMember::Y_Distance), MemberType::Integer},
    {"Left_Title", MemberKind::Property, id(QuorvelMember::Left_Title), MemberType::Integer},
    {"ClearValueKey", MemberKind::Property, id(QuorvelMember::ClearValueKey), MemberType::Integer},
    {"ClearValue", MemberKind::Property, id(QuorvelMember::ClearValue), MemberType::Boolean},
    {"enabled", MemberKind::Property, id(QuorvelMember::enabled), MemberType::Boolean},
    {"ShowAboutBox", MemberKind::Method, id(QuorvelMember::ShowAboutBox), MemberType::None},
    {"CaptionsEdit", MemberKind::Method, id(QuorvelMember::CaptionsEdit), MemberType::None},
    {"ItemEnabled", MemberKind::ItemProperty, id(QuorvelMember::ItemEnabled), MemberType::Boolean},
    {"ItemVisible", MemberKind::ItemProperty, id(QuorvelMember::ItemVisible), MemberType::Boolean},
    {"ItemToolTip", MemberKind::ItemProperty, id(QuorvelMember::ItemToolTip), MemberType::String},
    {"ItemHelpText", MemberKind::ItemProperty, id(QuorvelMember::ItemHelpText),
     MemberType::String},
}};

using host::ParamType;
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

template <class T> Result<Variant> wrap(Result<T> r, Variant (*make)(T)) {
    if (!r.ok()) return r.status();
    return make(std::move(r).value());
}
Variant makeInteger(int16_t v) {
    return Variant::integer(v);
}
Variant makeBoolean(int16_t v) {
    return Variant::booleanBits(v);
}
Variant makeString(std::string v) {
    return Variant::string(std::move(v));
}
Variant makeColor(OleColor v) {
    return Variant::long32(static_cast<int32_t>(v));
}
Variant makeFont(host::Font v) {
    return Variant::font(std::move(v));
}
} // namespace

std::span<const MemberInfo> quorvelMembers() {
    return kMembers;
}
std::span<const host::EventInfo> quorvelEvents() {
    return kEvents;
}

Result<Variant> Quorvel::GetProperty(int dispid) {
    switch (static_cast<QuorvelMember>(dispid)) {
    case QuorvelMember::CaptionNames:
        return wrap(CaptionNames(), makeString);
    case QuorvelMember::Cols:
        return wrap(Cols(), makeInteger);
    case QuorvelMember::Rows:
        return wrap(Rows(), makeInteger);
    case QuorvelMember::ColWidth:
        return wrap(ColWidth(), makeInteger);
    case QuorvelMember::RowHeight:
        return wrap(RowHeight(), makeInteger);
    case QuorvelMember::Value:
        return wrap(Value(), makeInteger);
    case QuorvelMember::Font:
        return wrap(FontValue(), makeFont);
    case QuorvelMember::Caption:
        return wrap(Caption(), makeString);
    case QuorvelMember::AutoAlign:
        return wrap(AutoAlign(), makeBoolean);
    case QuorvelMember::ForeColor:
        return wrap(ForeColor(), makeColor);
    case QuorvelMember::BackColor:
        return wrap(BackColor(), makeColor);
    case QuorvelMember::BorderStyle:
        return wrap(BorderStyle(), makeInteger);
    case QuorvelMember::Appearance:
        return wrap(Appearance(), makeInteger);
    case QuorvelMember::X_Distance:
        return wrap(X_Distance(), makeInteger);
    case QuorvelMember::Y_Distance:
        return wrap(Y_Distance(), makeInteger);
    case QuorvelMember::Left_Title:
        return wrap(Left_Title(), makeInteger);
    case QuorvelMember::ClearValueKey:
        return wrap(ClearValueKey(), makeInteger);
    case QuorvelMember::ClearValue:
        return wrap(ClearValue(), makeBoolean);
    case QuorvelMember::enabled:
        return wrap(enabled(), makeBoolean);
    default:
        return Err::NotSupported;
    }
}

Status Quorvel::PutProperty(int dispid, const Variant& value) {
    auto member = static_cast<QuorvelMember>(dispid);
    const MemberInfo* info = nullptr;
    for (const MemberInfo& m : kMembers)
        if (m.dispid == dispid && m.kind == MemberKind::Property) info = &m;
    if (info == nullptr) return Err::NotSupported;
    // A value of the member's type already is what the conversion would make: no copy (the
    // property page writes the whole caption list once per caption).
    Variant converted;
    const bool asIs = host::hasMemberType(value, info->type);
    if (!asIs) {
        QV_ASSIGN(converted, host::convertForMember(value, info->type));
    }
    const Variant& v = asIs ? value : converted;
    switch (member) {
    case QuorvelMember::CaptionNames:
        return SetCaptionNames(v.rawString());
    case QuorvelMember::Cols:
        return SetCols(v.rawInteger());
    case QuorvelMember::Rows:
        return SetRows(v.rawInteger());
    case QuorvelMember::ColWidth:
        return SetColWidth(v.rawInteger());
    case QuorvelMember::RowHeight:
        return SetRowHeight(v.rawInteger());
    case QuorvelMember::Value:
        return SetValue(v.rawInteger());
    case QuorvelMember::Font:
        return SetFont(v.rawFont());
    case QuorvelMember::Caption:
        return SetCaption(v.rawString());
    case QuorvelMember::AutoAlign:
        return SetAutoAlign(v.rawBoolean());
    case QuorvelMember::ForeColor:
        return SetForeColor(static_cast<OleColor>(v.rawLong()));
    case QuorvelMember::BackColor:
        return SetBackColor(static_cast<OleColor>(v.rawLong()));
    case QuorvelMember::BorderStyle:
        return SetBorderStyle(v.rawInteger());
    case QuorvelMember::Appearance:
        return SetAppearance(v.rawInteger());
    case QuorvelMember::X_Distance:
        return SetX_Distance(v.rawInteger());
    case QuorvelMember::Y_Distance:
        return SetY_Distance(v.rawInteger());
    case QuorvelMember::Left_Title:
        return SetLeft_Title(v.rawInteger());
    case QuorvelMember::ClearValueKey:
        return SetClearValueKey(v.rawInteger());
    case QuorvelMember::ClearValue:
        return SetClearValue(v.rawBoolean());
    case QuorvelMember::enabled:
        return Setenabled(v.rawBoolean());
    default:
        return Err::NotSupported;
    }
}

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

Result<Variant> Quorvel::GetItemProperty(int dispid, int16_t index) {
    switch (static_cast<QuorvelMember>(dispid)) {
    case QuorvelMember::ItemEnabled:
        return wrap(ItemEnabled(index), makeBoolean);
    case QuorvelMember::ItemVisible:
        return wrap(ItemVisible(index), makeBoolean);
    case QuorvelMember::ItemToolTip:
        return wrap(ItemToolTip(index), makeString);
    case QuorvelMember::ItemHelpText:
        return wrap(ItemHelpText(index), makeString);
    default:
        return Err::NotSupported;
    }
}

Status Quorvel::PutItemProperty(int dispid, int16_t index, const Variant& value) {
    // Values arrive converted to the member's type (putItemByName).
    auto asString = [&value]() -> Result<std::string> { return value.toString(); };
    switch (static_cast<QuorvelMember>(dispid)) {
    case QuorvelMember::ItemEnabled: {
        QV_ASSIGN(int16_t bits, value.toBoolean());
        return SetItemEnabled(index, bits);
    }
    case QuorvelMember::ItemVisible: {
        QV_ASSIGN(int16_t bits, value.toBoolean());
        return SetItemVisible(index, bits);
    }
    case QuorvelMember::ItemToolTip: {
        QV_ASSIGN(std::string s, asString());
        return SetItemToolTip(index, s);
    }
    case QuorvelMember::ItemHelpText: {
        QV_ASSIGN(std::string s, asString());
        return SetItemHelpText(index, s);
    }
    default:
        return Err::NotSupported;
    }
}

} // namespace quorvel
