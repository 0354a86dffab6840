// The property table and what it drives: the member table, get and put by id, the settings
// in the bag and the creation values.
#include "model/properties.h"

#include <array>
#include <type_traits>

#include "host/bag.h"

namespace quorvel {

using host::MemberInfo;
using host::MemberKind;
using host::MemberType;

// Ambient kinds ask `uc` at the time of the call, so one row can give different values as the
// ambient font or colours change.
Variant InitialValue::make(const host::UserControl& uc) const {
    switch (kind) {
    case Kind::Integer:
        return Variant::integer(number);
    case Kind::Boolean:
        return Variant::boolean(number != 0);
    case Kind::String:
        return Variant::string(std::string(text));
    case Kind::AmbientFont:
        return Variant::font(uc.AmbientFont());
    case Kind::AmbientForeColor:
        return Variant::long32(static_cast<int32_t>(uc.AmbientForeColor()));
    case Kind::AmbientBackColor:
        return Variant::long32(static_cast<int32_t>(uc.AmbientBackColor()));
    case Kind::None:
        break;
    }
    // Kind::None ends here with an empty variant; StoreCreationValues asks given() before it makes
    // a creation value.
    return {};
}

// What the rows are made of; they reach the control's fields and children, so Quorvel
// befriends this and the rows.
struct PropertyAccess {
    using K = InitialValue::Kind;
    static constexpr InitialValue none{};
    static constexpr InitialValue integer(int16_t v) { return {K::Integer, v, {}}; }
    // `number` carries the Boolean as host::kTrue or host::kFalse, and make() only tests it
    // against 0.
    static constexpr InitialValue boolean(bool v) {
        return {K::Boolean, v ? host::kTrue : host::kFalse, {}};
    }
    static constexpr InitialValue text(std::string_view s) { return {K::String, 0, s}; }
    static constexpr InitialValue ambient(K k) { return {k, 0, {}}; }

    // A typed value as a variant of the member's type (what GetProperty returns).
    template <MemberType T, class V> static Variant typed(V v) {
        // The member type is known at compile time, so only the matching branch is compiled for
        // each row. Booleans go through as their 16-bit number, without being reduced to true or
        // false.
        if constexpr (T == MemberType::String)
            return Variant::string(std::move(v));
        else if constexpr (T == MemberType::Integer)
            return Variant::integer(v);
        else if constexpr (T == MemberType::Boolean)
            return Variant::booleanBits(v);
        else if constexpr (T == MemberType::Color)
            return Variant::long32(static_cast<int32_t>(v));
        else
            return Variant::font(std::move(v));
    }
    // The typed value of a variant that already has the member's type.
    template <MemberType T> static decltype(auto) raw(const Variant& v) {
        // Reads without converting, so the variant must hold type T already. PutProperty and
        // PutItemProperty see to that by testing the type or converting first.
        if constexpr (T == MemberType::String)
            return v.rawString();
        else if constexpr (T == MemberType::Integer)
            return v.rawInteger();
        else if constexpr (T == MemberType::Boolean)
            return v.rawBoolean();
        else if constexpr (T == MemberType::Color)
            return static_cast<OleColor>(v.rawLong());
        else
            return v.rawFont();
    }

    // Getter and setter are template arguments, so each row gets a plain function of one common
    // signature, and the table can hold pointers to them.
    template <MemberType T, auto Get> static Result<Variant> get(const Quorvel& q) {
        auto r = (q.*Get)();
        if (!r.ok()) return r.status();
        return typed<T>(std::move(r).value());
    }
    template <MemberType T, auto Set> static Status set(Quorvel& q, const Variant& v) {
        return (q.*Set)(raw<T>(v));
    }

    // A field kept as a variant: stored as the bag returned it, written back as it is.
    template <Variant Quorvel::*F> static Status loadField(Quorvel& q, const Variant& v) {
        // No conversion and no range check happens here, so loading such a field cannot fail; a
        // value the getter cannot convert shows up when the getter is called.
        q.*F = v;
        return {};
    }
    // Goes round the getter on purpose of keeping the stored variant: saving works even when its
    // value would not convert.
    template <Variant Quorvel::*F> static Result<Variant> saveField(const Quorvel& q) {
        return q.*F;
    }

    // A value kept typed: converted by the member's type on reading; written as the getter
    // returns it, Booleans as True or False.
    template <MemberType T> static auto convert(const Variant& v) {
        // Unlike raw(), this accepts a variant of another type and may fail. A colour is read as a
        // long here and becomes an OleColor in load().
        if constexpr (T == MemberType::String)
            return v.toString();
        else if constexpr (T == MemberType::Integer)
            return v.toInteger();
        else if constexpr (T == MemberType::Boolean)
            return v.toBoolean();
        else if constexpr (T == MemberType::Color)
            return v.toLong();
        else
            return v.toFont();
    }
    template <MemberType T, auto Store> static Status load(Quorvel& q, const Variant& v) {
        auto c = convert<T>(v);
        // Returning before Store keeps the old value in place when the conversion fails.
        if (!c.ok()) return c.status();
        if constexpr (T == MemberType::Color)
            return Store(q, static_cast<OleColor>(*c));
        else
            return Store(q, *c);
    }
    template <MemberType T, auto Get> static Result<Variant> save(const Quorvel& q) {
        auto r = (q.*Get)();
        if (!r.ok()) return r.status();
        // Differs from get(), which hands the getter's number on: here 0 is written as False and
        // every other number as True.
        if constexpr (T == MemberType::Boolean)
            return Variant::boolean(*r != 0);
        else
            return typed<T>(std::move(r).value());
    }

    // The stores of the values kept typed (the setters' first step, without the report).
    static Status storeCaptionNames(Quorvel& q, const std::string& v) {
        // Only the string is kept here. ReadProperties has ReadCaptions split it into the items'
        // captions at the end, when the column and row counts are loaded too.
        q.CaptionNames_ = v;
        return {};
    }
    // The font lives on the caption label with index 0, so that label must exist before creation
    // values or settings are stored.
    static Status storeFont(Quorvel& q, const host::Font& v) { return q.Label1_[0].SetFont(v); }
    // Frame1_ itself holds this value and the next four, with no copy in the control; a status it
    // returns goes back through load() to the caller.
    static Status storeCaption(Quorvel& q, const std::string& v) { return q.Frame1_.SetCaption(v); }
    static Status storeForeColor(Quorvel& q, OleColor v) { return q.Frame1_.SetForeColor(v); }
    static Status storeBackColor(Quorvel& q, OleColor v) { return q.Frame1_.SetBackColor(v); }
    static Status storeBorderStyle(Quorvel& q, int16_t v) { return q.Frame1_.SetBorderStyle(v); }
    static Status storeAppearance(Quorvel& q, int16_t v) { return q.Frame1_.SetAppearance(v); }
    static Status storeClearValueKey(Quorvel& q, int16_t v) {
        q.ClearValueKey_ = v;
        return {};
    }
    // Keeps the number as given; save() is what reduces it to True or False for the settings.
    static Status storeClearValue(Quorvel& q, int16_t bits) {
        q.ClearValue_ = bits;
        return {};
    }
    static Status storeEnabled(Quorvel& q, int16_t v) {
        q.host_.SetEnabled(v != 0);
        return {};
    }

    // A property kept in a variant field.
    template <MemberType T, auto Get, auto Set, Variant Quorvel::*F>
    static constexpr Property field(std::string_view name, std::string_view facade,
                                    QuorvelMember id, InitialValue creation, InitialValue persisted,
                                    ValueRange range = {}) {
        // The braces fill Property by position, so a member added to or moved in that struct has
        // to be matched here and in kept(). The last one is empty because these rows have no named
        // values.
        return {name,        facade,       id,           T,     creation, persisted, get<T, Get>,
                set<T, Set>, loadField<F>, saveField<F>, range, {}};
    }
    // A property kept typed, in a field or a child.
    template <MemberType T, auto Get, auto Set, auto Store>
    static constexpr Property kept(std::string_view name, std::string_view facade, QuorvelMember id,
                                   InitialValue creation, InitialValue persisted,
                                   ValueRange range = {}, std::span<const NamedValue> values = {}) {
        // Saving uses the same getter as GetProperty, so a getter that fails also stops
        // WriteProperties.
        return {name,        facade,         id,           T,     creation, persisted, get<T, Get>,
                set<T, Set>, load<T, Store>, save<T, Get>, range, values};
    }

    // The range an enumerated property's named values make.
    static constexpr ValueRange spanOf(std::span<const NamedValue> values) {
        // Takes the first and last entries without searching, so the list must be non-empty and in
        // ascending order: values 0, 1, 2 give the range 0 to 2.
        return {values.front().value, values.back().value};
    }
};

// The rows sit in a derived class because a static member's initializer cannot call constexpr
// functions of the class still being defined; as a base, PropertyAccess is already complete.
struct PropertyRows : PropertyAccess {
    using Q = Quorvel;
    using M = QuorvelMember;
    static constexpr MemberType Str = MemberType::String, Int = MemberType::Integer,
                                Bool = MemberType::Boolean, Color = MemberType::Color,
                                FontT = MemberType::Font;
    // Values are 16-bit, so 32767 is the highest limit a range can state.
    static constexpr int16_t kMost = std::numeric_limits<int16_t>::max();

    // Each row carries two defaults: the first is stored in a new control, the second is what the
    // bag gets as the default on reading and writing. They can differ: Caption has no creation
    // value, yet a missing key reads as "Quorvel". Changing a second default also changes what
    // settings saved without that key mean. Creation values, reading and writing all go through
    // the rows from top to bottom.
    static constexpr std::array<Property, 19> rows{{
        kept<Str, &Q::CaptionNames, &Q::SetCaptionNames, storeCaptionNames>(
            "CaptionNames", "captionNames", M::CaptionNames, text(kDefaultCaptionNames),
            text(kDefaultCaptionNames)),
        field<Int, &Q::Cols, &Q::SetCols, &Q::Cols_>("Cols", "cols", M::Cols, integer(1),
                                                     integer(1), {1, kMaxItems}),
        field<Int, &Q::Rows, &Q::SetRows, &Q::Rows_>("Rows", "rows", M::Rows, integer(1),
                                                     integer(1), {1, kMaxItems}),
        field<Int, &Q::ColWidth, &Q::SetColWidth, &Q::ColWidth_>(
            "ColWidth", "colWidth", M::ColWidth, integer(2000), integer(2000), {300, kMost}),
        field<Int, &Q::RowHeight, &Q::SetRowHeight, &Q::RowHeight_>(
            "RowHeight", "rowHeight", M::RowHeight, integer(250), integer(250), {200, kMost}),
        field<Int, &Q::Value, &Q::SetValue, &Q::Value_>("Value", "value", M::Value, integer(0),
                                                        integer(0), {0, kMost}),
        kept<FontT, &Q::FontValue, &Q::SetFont, storeFont>(
            "Font", "font", M::Font, ambient(K::AmbientFont), ambient(K::AmbientFont)),
        kept<Str, &Q::Caption, &Q::SetCaption, storeCaption>("Caption", "caption", M::Caption, none,
                                                             text("Quorvel")),
        field<Bool, &Q::AutoAlign, &Q::SetAutoAlign, &Q::AutoAlign_>(
            "AutoAlign", "autoAlign", M::AutoAlign, none, boolean(false)),
        kept<Color, &Q::ForeColor, &Q::SetForeColor, storeForeColor>(
            "ForeColor", "foreColor", M::ForeColor, ambient(K::AmbientForeColor),
            ambient(K::AmbientForeColor)),
        kept<Color, &Q::BackColor, &Q::SetBackColor, storeBackColor>(
            "BackColor", "backColor", M::BackColor, ambient(K::AmbientBackColor),
            ambient(K::AmbientBackColor)),
        kept<Int, &Q::BorderStyle, &Q::SetBorderStyle, storeBorderStyle>(
            "BorderStyle", "borderStyle", M::BorderStyle, none, integer(1),
            spanOf(kBorderStyleValues), kBorderStyleValues),
        kept<Int, &Q::Appearance, &Q::SetAppearance, storeAppearance>(
            "Appearance", "appearance", M::Appearance, none, integer(1), spanOf(kAppearanceValues),
            kAppearanceValues),
        field<Int, &Q::X_Distance, &Q::SetX_Distance, &Q::X_Distance_>(
            "X_Distance", "xDistance", M::X_Distance, none, integer(0)),
        field<Int, &Q::Y_Distance, &Q::SetY_Distance, &Q::Y_Distance_>(
            "Y_Distance", "yDistance", M::Y_Distance, none, integer(0)),
        field<Int, &Q::Left_Title, &Q::SetLeft_Title, &Q::Left_Title_>(
            "Left_Title", "leftTitle", M::Left_Title, integer(80), integer(80)),
        kept<Int, &Q::ClearValueKey, &Q::SetClearValueKey, storeClearValueKey>(
            "ClearValueKey", "clearValueKey", M::ClearValueKey, integer(113), integer(113),
            {0, 255}),
        kept<Bool, &Q::ClearValue, &Q::SetClearValue, storeClearValue>(
            "ClearValue", "clearValue", M::ClearValue, boolean(false), boolean(false)),
        kept<Bool, &Q::enabled, &Q::Setenabled, storeEnabled>("enabled", "enabled", M::enabled,
                                                              boolean(true), boolean(true)),
    }};
};

namespace {
constexpr const auto& kRows = PropertyRows::rows;

// Lookups index the table by id instead of searching it, which works only while ids run from 1
// without gaps: Value is row 5 and must have id 6.
constexpr bool inDeclaredOrder() {
    for (size_t k = 0; k < kRows.size(); ++k)
        if (static_cast<int>(kRows[k].id) != static_cast<int>(k) + 1) return false;
    return true;
}
// Checked while compiling, so a row inserted or moved without its id stops the build.
static_assert(inDeclaredOrder(), "row k holds dispatch id k + 1");

// V is the getter's own result type: a string becomes a string variant, and anything else is taken
// as a Boolean's number. The index is passed on unchecked, so judging it is left to the getter.
template <class V, Result<V> (Quorvel::*Get)(int16_t) const>
Result<Variant> itemGet(const Quorvel& q, int16_t index) {
    auto r = (q.*Get)(index);
    if (!r.ok()) return r.status();
    if constexpr (std::is_same_v<V, std::string>)
        return Variant::string(std::move(r).value());
    else
        return Variant::booleanBits(*r);
}
// Reads the variant raw, so it must hold a Boolean by now; PutItemProperty makes sure of it.
template <Status (Quorvel::*Set)(int16_t, int16_t)>
Status itemSetBool(Quorvel& q, int16_t index, const Variant& v) {
    return (q.*Set)(index, v.rawBoolean());
}
template <Status (Quorvel::*Set)(int16_t, const std::string&)>
Status itemSetString(Quorvel& q, int16_t index, const Variant& v) {
    return (q.*Set)(index, v.rawString());
}

using Q = Quorvel;
using M = QuorvelMember;
// Found by searching for the id, so the order here is free of the ids, but quorvelMembers() lists
// the item properties in this order.
constexpr std::array<ItemProperty, 4> kItemRows{{
    {"ItemEnabled", "itemEnabled", M::ItemEnabled, MemberType::Boolean,
     itemGet<int16_t, &Q::ItemEnabled>, itemSetBool<&Q::SetItemEnabled>},
    {"ItemVisible", "itemVisible", M::ItemVisible, MemberType::Boolean,
     itemGet<int16_t, &Q::ItemVisible>, itemSetBool<&Q::SetItemVisible>},
    {"ItemToolTip", "itemToolTip", M::ItemToolTip, MemberType::String,
     itemGet<std::string, &Q::ItemToolTip>, itemSetString<&Q::SetItemToolTip>},
    {"ItemHelpText", "itemHelpText", M::ItemHelpText, MemberType::String,
     itemGet<std::string, &Q::ItemHelpText>, itemSetString<&Q::SetItemHelpText>},
}};

// The properties, then the two methods, then the item properties.
constexpr std::array<MemberInfo, 25> kMembers = [] {
    // The 25 slots are 19 properties, 2 methods and 4 item properties. The positions 19, 20 and 21
    // below are fixed numbers, so a row added to either table means changing them and the size
    // together; a twentieth property would otherwise be overwritten by the method at 19.
    std::array<MemberInfo, 25> m{};
    for (size_t k = 0; k < kRows.size(); ++k)
        m[k] = {kRows[k].name, MemberKind::Property, static_cast<int>(kRows[k].id), kRows[k].type};
    m[19] = {"ShowAboutBox", MemberKind::Method, static_cast<int>(QuorvelMember::ShowAboutBox),
             MemberType::None};
    m[20] = {"CaptionsEdit", MemberKind::Method, static_cast<int>(QuorvelMember::CaptionsEdit),
             MemberType::None};
    for (size_t k = 0; k < kItemRows.size(); ++k)
        m[21 + k] = {kItemRows[k].name, MemberKind::ItemProperty, static_cast<int>(kItemRows[k].id),
                     kItemRows[k].type};
    return m;
}();
} // namespace

// The spans returned here and below refer to constants with static storage, so callers may keep
// them.
std::span<const Property> quorvelProperties() {
    return kRows;
}

std::span<const MemberInfo> quorvelMembers() {
    return kMembers;
}

std::span<const ItemProperty> quorvelItemProperties() {
    return kItemRows;
}

// Gives nullptr for the ids of plain properties and methods too, which the two callers below turn
// into NotSupported.
const ItemProperty* findItemProperty(int dispid) {
    for (const ItemProperty& p : kItemRows)
        if (static_cast<int>(p.id) == dispid) return &p;
    return nullptr;
}

Result<Variant> Quorvel::GetItemProperty(int dispid, int16_t index) {
    const ItemProperty* p = findItemProperty(dispid);
    if (p == nullptr) return host::Err::NotSupported;
    return p->get(*this, index);
}

Status Quorvel::PutItemProperty(int dispid, int16_t index, const Variant& value) {
    const ItemProperty* p = findItemProperty(dispid);
    if (p == nullptr) return host::Err::NotSupported;
    if (host::hasMemberType(value, p->type)) return p->set(*this, index, value);
    // A value that cannot be converted returns here, before the setter has run, so the item stays
    // as it was.
    QV_ASSIGN(Variant v, host::convertForMember(value, p->type));
    return p->set(*this, index, v);
}

const Property* findProperty(int dispid) {
    // The test comes before the index is formed: 0 and 20 give nullptr, 19 gives the last row.
    if (dispid < 1 || dispid > static_cast<int>(kRows.size())) return nullptr;
    return &kRows[static_cast<size_t>(dispid - 1)];
}

// Does no range test, unlike the lookup by number, so `id` must be one of the 19 properties and
// not a method or an item property.
const Property& property(QuorvelMember id) {
    return kRows[static_cast<size_t>(static_cast<int>(id) - 1)];
}

const Property* findProperty(std::string_view name) {
    // The control's own reports spell the names as the table does.
    for (const Property& p : kRows)
        if (p.name == name) return &p;
    // Reached only when no row matches exactly, so the slower comparison is spared for the usual
    // spelling; "colwidth" finds ColWidth here. The `facade` names are not searched.
    for (const Property& p : kRows)
        if (host::equalsIgnoreCase(p.name, name)) return &p;
    return nullptr;
}

// Calls each row's load directly, so the setters do not run. A status is dropped, and the
// remaining rows are still stored; rows without a creation value keep what the field or child
// already has.
void Quorvel::StoreCreationValues() {
    // Stored as the bag's values are, without a report.
    for (const Property& p : kRows)
        if (p.creation.given()) (void)p.load(*this, p.creation.make(host_));
}

Result<Variant> Quorvel::GetProperty(int dispid) {
    const Property* p = findProperty(dispid);
    if (p == nullptr) return host::Err::NotSupported;
    return p->get(*this);
}

// The setter receives a value of the member's own type on both paths, which raw() depends on.
Status Quorvel::PutProperty(int dispid, const Variant& value) {
    const Property* p = findProperty(dispid);
    if (p == nullptr) return host::Err::NotSupported;
    // A value of the member's type already is what the conversion would make: no copy (the
    // property page writes the whole caption list once per caption).
    if (host::hasMemberType(value, p->type)) return p->set(*this, value);
    QV_ASSIGN(Variant v, host::convertForMember(value, p->type));
    return p->set(*this, v);
}

Status Quorvel::ReadProperties(host::PropertyBag& bag) {
    // Settings would say other captions and rows than the model does.
    QV_TRY(RefuseWhileFed());
    // Each key is read and applied before the next; a failure leaves the later keys at their
    // creation values. Fields held as variants keep the value as the bag returned it: the
    // getters convert it when it is used.
    for (const Property& p : kRows) {
        // The default is made anew for each read, so a missing font or colour key takes the
        // ambient value of this moment.
        QV_ASSIGN(Variant v, bag.ReadProperty(p.name, p.persisted.make(host_)));
        QV_TRY(p.load(*this, v));
    }
    QV_TRY(ReadItemStates(bag));
    // Has to follow the loop: it multiplies Cols by Rows and splits CaptionNames_, all of them
    // loaded above. If the item states fail to load, the captions are not read again.
    return ReadCaptions();
}

// Passes the same default as ReadProperties does, so a key the bag leaves out for being at its
// default reads back as that value. The first failure ends the writing, with the earlier keys
// already in the bag.
Status Quorvel::WriteProperties(host::PropertyBag& bag) {
    for (const Property& p : kRows) {
        QV_ASSIGN(Variant v, p.save(*this));
        QV_TRY(bag.WriteProperty(p.name, v, p.persisted.make(host_)));
    }
    return WriteItemStates(bag);
}

} // namespace quorvel
