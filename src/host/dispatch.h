// Type information and call by name: get, put and call a member of an object by its name,
// with the standard conversion of the passed value to the member's type.
#pragma once

#include "quorvel/core_export.h"

#include <span>
#include <string_view>

#include "host/variant.h"

namespace quorvel::host {

// An item property takes an item index as its first argument.
enum class MemberKind : uint8_t { Property, Method, ItemProperty };
enum class MemberType : uint8_t { None, String, Integer, Boolean, Color, Font };

struct QUORVEL_CORE_EXPORT MemberInfo {
    std::string_view name;
    MemberKind kind;
    int dispid;
    MemberType type;
};

enum class ParamType : uint8_t { Integer, Single };

struct QUORVEL_CORE_EXPORT EventInfo {
    std::string_view name;
    int id;
    std::span<const ParamType> params;
    std::span<const std::string_view> paramNames;
};

// An object reachable by name.
class QUORVEL_CORE_EXPORT Dispatch {
public:
    virtual ~Dispatch() = default;
    virtual std::span<const MemberInfo> Members() const = 0;
    // `value` is already of the member's type (see convertForMember).
    virtual Result<Variant> GetProperty(int dispid) = 0;
    virtual Status PutProperty(int dispid, const Variant& value) = 0;
    virtual Status CallMethod(int dispid) = 0;
    virtual Result<Variant> GetItemProperty(int /*dispid*/, int16_t /*index*/) {
        return Err::NotSupported;
    }
    virtual Status PutItemProperty(int /*dispid*/, int16_t /*index*/, const Variant& /*value*/) {
        return Err::NotSupported;
    }
};

// The member of that name, compared without regard to case; nullptr when there is none.
QUORVEL_CORE_EXPORT const MemberInfo* findMember(std::span<const MemberInfo> members,
                                                 std::string_view name);

// The standard conversion of a passed value to a member's type. A numeric value passed to a
// Boolean member keeps its 16 bits; a colour is the 32 bits of a Long.
QUORVEL_CORE_EXPORT Result<Variant> convertForMember(const Variant& value, MemberType type);
// Whether the value already has the member's type, so that the conversion would return it as it
// is (a String for String, an Integer for Integer, a Boolean, a Long for Color, a font).
QUORVEL_CORE_EXPORT bool hasMemberType(const Variant& value, MemberType type);

// Unknown names, and a property called or a method read, fail with NotSupported.
QUORVEL_CORE_EXPORT Result<Variant> getByName(Dispatch& obj, std::string_view name);
QUORVEL_CORE_EXPORT Status putByName(Dispatch& obj, std::string_view name, const Variant& value);
QUORVEL_CORE_EXPORT Status callByName(Dispatch& obj, std::string_view name);
// An item property by name; the index converts to a 16-bit integer first.
QUORVEL_CORE_EXPORT Result<Variant> getItemByName(Dispatch& obj, std::string_view name,
                                                  const Variant& index);
QUORVEL_CORE_EXPORT Status putItemByName(Dispatch& obj, std::string_view name, const Variant& index,
                                         const Variant& value);

} // namespace quorvel::host
