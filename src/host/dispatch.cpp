/*
 * Turns a member name into a call on a Dispatch object. Each by-name function looks the name up in
 * the object's member table, checks that the member's kind fits the operation, and passes the
 * dispid on. Puts also bring the value to the member's type first, so the object receives only
 * values of its declared type. Lookup and conversion failures return before the object's get, put
 * or call is reached.
 */
#include "host/dispatch.h"

#include "host/bag.h"

namespace quorvel::host {

// Scans in table order, so the first of two names differing only in case wins. The result points
// into the caller's table and lives no longer than it.
const MemberInfo* findMember(std::span<const MemberInfo> members, std::string_view name) {
    for (const MemberInfo& m : members)
        if (equalsIgnoreCase(m.name, name)) return &m;
    return nullptr;
}

Result<Variant> convertForMember(const Variant& value, MemberType type) {
    switch (type) {
    case MemberType::None:
        return Variant();
    case MemberType::String: {
        QV_ASSIGN(auto s, value.toString());
        return Variant::string(std::move(s));
    }
    case MemberType::Integer: {
        QV_ASSIGN(int16_t v, value.toInteger());
        return Variant::integer(v);
    }
    case MemberType::Boolean: {
        if (value.type() == VarType::Boolean) return value;
        // Text is read by toBoolean; other types go through toInteger, so Integer 5 reaches
        // booleanBits as 5, not as -1.
        if (value.type() == VarType::String) {
            QV_ASSIGN(int16_t b, value.toBoolean());
            return Variant::booleanBits(b);
        }
        QV_ASSIGN(int16_t bits, value.toInteger());
        return Variant::booleanBits(bits);
    }
    case MemberType::Color: {
        QV_ASSIGN(int32_t v, value.toLong());
        return Variant::long32(v);
    }
    case MemberType::Font: {
        QV_ASSIGN(Font f, value.toFont());
        return Variant::font(std::move(f));
    }
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return Err::TypeMismatch;
}

bool hasMemberType(const Variant& value, MemberType type) {
    switch (type) {
    case MemberType::String:
        return value.type() == VarType::String;
    case MemberType::Integer:
        return value.type() == VarType::Integer;
    case MemberType::Boolean:
        return value.type() == VarType::Boolean;
    case MemberType::Color:
        return value.type() == VarType::Long;
    case MemberType::Font:
        return value.type() == VarType::Font;
    case MemberType::None:
        // No value counts as None, so a put to such a member goes through convertForMember, which
        // yields an empty Variant.
        break;
    }
    return false;
}

Result<Variant> getByName(Dispatch& obj, std::string_view name) {
    const MemberInfo* m = findMember(obj.Members(), name);
    // An item property is refused here too, because this call has no index to give it.
    if (m == nullptr || m->kind != MemberKind::Property) return Err::NotSupported;
    return obj.GetProperty(m->dispid);
}

Status putByName(Dispatch& obj, std::string_view name, const Variant& value) {
    const MemberInfo* m = findMember(obj.Members(), name);
    if (m == nullptr || m->kind != MemberKind::Property) return Err::NotSupported;
    // A value already of the right type is handed on by reference, which spares copying a string
    // or font.
    if (hasMemberType(value, m->type)) return obj.PutProperty(m->dispid, value);
    QV_ASSIGN(Variant v, convertForMember(value, m->type));
    return obj.PutProperty(m->dispid, v);
}

Status callByName(Dispatch& obj, std::string_view name) {
    const MemberInfo* m = findMember(obj.Members(), name);
    if (m == nullptr || m->kind != MemberKind::Method) return Err::NotSupported;
    return obj.CallMethod(m->dispid);
}

Result<Variant> getItemByName(Dispatch& obj, std::string_view name, const Variant& index) {
    const MemberInfo* m = findMember(obj.Members(), name);
    if (m == nullptr || m->kind != MemberKind::ItemProperty) return Err::NotSupported;
    QV_ASSIGN(int16_t i, index.toInteger());
    return obj.GetItemProperty(m->dispid, i);
}

Status putItemByName(Dispatch& obj, std::string_view name, const Variant& index,
                     const Variant& value) {
    const MemberInfo* m = findMember(obj.Members(), name);
    if (m == nullptr || m->kind != MemberKind::ItemProperty) return Err::NotSupported;
    // The index converts before the value, so when both are bad the caller gets the index's error.
    QV_ASSIGN(int16_t i, index.toInteger());
    if (hasMemberType(value, m->type)) return obj.PutItemProperty(m->dispid, i, value);
    QV_ASSIGN(Variant v, convertForMember(value, m->type));
    return obj.PutItemProperty(m->dispid, i, v);
}

} // namespace quorvel::host
