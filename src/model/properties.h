// The control's property table: one row per property, in declared order. The member table,
// get and put by id, reading and writing the settings, the creation values and the facades'
// properties and change signals all come from these rows.
#pragma once

#include "quorvel/core_export.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

#include "host/dispatch.h"
#include "model/quorvel.h"

namespace quorvel {

// A value a property starts from: a constant, the container's ambient value, or none (the
// field or child keeps what it was built with).
struct QUORVEL_CORE_EXPORT InitialValue {
    enum class Kind : uint8_t {
        None,
        Integer,
        Boolean,
        String,
        AmbientFont,
        AmbientForeColor,
        AmbientBackColor
    };
    Kind kind = Kind::None;
    int16_t number = 0;
    std::string_view text;

    bool given() const { return kind != Kind::None; }
    // The value as a variant, the ambient ones asked of `uc`'s container.
    Variant make(const host::UserControl& uc) const;
};

// The whole numbers an Integer property is offered to a designer within. The layout raises a
// value of Cols, Rows, ColWidth, RowHeight or Value below `least` to it.
struct ValueRange {
    int16_t least = std::numeric_limits<int16_t>::min();
    int16_t most = std::numeric_limits<int16_t>::max();
    constexpr bool operator==(const ValueRange&) const = default;
};

// One value of an enumerated property and its name ("1 - Fixed Single" in a property sheet).
struct NamedValue {
    int16_t value;
    std::string_view name;
};

// The named values of the two enumerated properties, BorderStyle and Appearance.
inline constexpr NamedValue kBorderStyleValues[] = {{0, "None"}, {1, "Fixed Single"}};
inline constexpr NamedValue kAppearanceValues[] = {{0, "Flat"}, {1, "3D"}};

struct QUORVEL_CORE_EXPORT Property {
    std::string_view name;   // the member's own name, as call by name and the bag spell it
    std::string_view facade; // its name in the facades' camel case ("xDistance")
    QuorvelMember id;
    host::MemberType type;
    InitialValue creation;  // what Initialize stores, without a report
    InitialValue persisted; // the bag's default: read when absent, left out when equal
    // The property's value, as GetProperty returns it.
    Result<Variant> (*get)(const Quorvel&);
    // The public setter (store, report, rebuild); `v` already has the row's type.
    Status (*set)(Quorvel&, const Variant& v);
    // Stores a value read from the bag, converting it as the field keeps it; no report.
    Status (*load)(Quorvel&, const Variant& v);
    // The value written to the bag.
    Result<Variant> (*save)(const Quorvel&);
    ValueRange range;                   // Integer rows
    std::span<const NamedValue> values; // the only values an enumerated row takes; else empty
};

// A property of one item, reached with the item's index first (after the methods).
struct QUORVEL_CORE_EXPORT ItemProperty {
    std::string_view name;
    std::string_view facade;
    QuorvelMember id;
    host::MemberType type;
    Result<Variant> (*get)(const Quorvel&, int16_t index);
    // `v` already has the row's type.
    Status (*set)(Quorvel&, int16_t index, const Variant& v);
};

// The 4 item properties, in declared order (ids 22 to 25).
QUORVEL_CORE_EXPORT std::span<const ItemProperty> quorvelItemProperties();
QUORVEL_CORE_EXPORT const ItemProperty* findItemProperty(int dispid);
// The keys the items' own state is saved under, after the 19 settings (each written only while
// some item is not at its default).
QUORVEL_CORE_EXPORT std::span<const std::string_view> itemStateKeys();

// The 19 properties in declared order; row k has dispatch id k + 1.
QUORVEL_CORE_EXPORT std::span<const Property> quorvelProperties();
// The row of a property id or name (names compared without regard to case); nullptr for none.
QUORVEL_CORE_EXPORT const Property* findProperty(int dispid);
QUORVEL_CORE_EXPORT const Property* findProperty(std::string_view name);
// The row of a property the table holds (any QuorvelMember from CaptionNames to enabled).
QUORVEL_CORE_EXPORT const Property& property(QuorvelMember id);

} // namespace quorvel
