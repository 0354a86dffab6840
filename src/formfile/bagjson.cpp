/*
 * Converts property bags to JSON entries and back. Writing walks the bag in order, labels each
 * value with its type name and lets variantToJson choose the JSON shape. Reading validates an
 * entry's members, key and type name in turn, and only then lets readValue interpret the value,
 * because the same JSON number can mean several types. The first problem ends the read with an
 * error, so a partly filled bag is never returned. Both directions use a VarType as the index into
 * one name table, so the table and the enum must change together.
 */
#include "formfile/bagjson.h"
#include "host/bag.h"

#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "formfile/codec.h"

namespace quorvel::formfile {

using namespace detail;
using host::Msg;
using host::Text;
using host::Variant;
using host::VarType;

namespace {

// The type names as the file spells them, in the order of VarType.
constexpr std::array<std::string_view, 8> kTypeNames = {"Empty",  "Integer", "Long",    "Single",
                                                        "Double", "String",  "Boolean", "Font"};

// Joins the table as "Empty, Integer, Long, ..." for error messages, so a newly added type name
// shows up there by itself.
std::string typeList() {
    std::string s;
    for (auto n : kTypeNames)
        s += (s.empty() ? "" : ", ") + std::string(n);
    return s;
}

// The size goes through doubleToJson, so a whole size such as 12 is written without a fraction and
// a non-finite one as a string that readDouble accepts.
ojson fontToJson(const host::Font& f) {
    ojson o = ojson::object();
    o["name"] = f.name;
    o["size"] = doubleToJson(f.size);
    o["bold"] = f.bold;
    o["italic"] = f.italic;
    o["underline"] = f.underline;
    o["strikethrough"] = f.strikethrough;
    return o;
}

// expectMembers must come first: indexing a const JSON object by a name it lacks is undefined, and
// the check guarantees that all six exist. On a problem, `out` may already hold the earlier
// members, so the caller must drop it.
Check readFont(const json& j, const std::string& path, host::Font& out) {
    if (auto p = expectMembers(j, path, Msg::AFontObject,
                               {"name", "size", "bold", "italic", "underline", "strikethrough"}))
        return p;
    if (auto p = readString(j["name"], member(path, "name"), false, out.name)) return p;
    if (auto p = readDouble(j["size"], member(path, "size"), out.size)) return p;
    if (auto p = readBool(j["bold"], member(path, "bold"), out.bold)) return p;
    if (auto p = readBool(j["italic"], member(path, "italic"), out.italic)) return p;
    if (auto p = readBool(j["underline"], member(path, "underline"), out.underline)) return p;
    return readBool(j["strikethrough"], member(path, "strikethrough"), out.strikethrough);
}

// Sets `out` only on success. The declared type sets the limits: 40000 is refused as an Integer,
// whose top is 32767, but accepted as a Long.
Check readValue(VarType type, const json& j, const std::string& path, Variant& out) {
    constexpr int64_t i16lo = std::numeric_limits<int16_t>::min();
    constexpr int64_t i16hi = std::numeric_limits<int16_t>::max();
    int64_t i = 0;
    switch (type) {
    case VarType::Empty:
        if (!j.is_null()) return Problem{path, {Msg::ExpectedEmpty, {describe(j)}}};
        out = Variant();
        return std::nullopt;
    case VarType::Integer:
        if (auto p = readInteger(j, path, i16lo, i16hi, i)) return p;
        out = Variant::integer(static_cast<int16_t>(i));
        return std::nullopt;
    case VarType::Long:
        if (auto p = readInteger(j, path, std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max(), i))
            return p;
        out = Variant::long32(static_cast<int32_t>(i));
        return std::nullopt;
    case VarType::Single: {
        float f = 0;
        if (auto p = readSingle(j, path, f)) return p;
        out = Variant::single(f);
        return std::nullopt;
    }
    case VarType::Double: {
        double d = 0;
        if (auto p = readDouble(j, path, d)) return p;
        out = Variant::dbl(d);
        return std::nullopt;
    }
    case VarType::String: {
        std::string s;
        if (auto p = readString(j, path, false, s)) return p;
        out = Variant::string(std::move(s));
        return std::nullopt;
    }
    case VarType::Boolean:
        // true and false for the usual values; any other 16 bits as an integer.
        if (j.is_boolean()) {
            out = Variant::boolean(j.get<bool>());
            return std::nullopt;
        }
        // The integer reader's own message would speak only of a range, so it is replaced by one
        // that describes what a Boolean may be.
        if (readInteger(j, path, i16lo, i16hi, i))
            return Problem{path, {Msg::ExpectedBoolBits, {describe(j)}}};
        out = Variant::booleanBits(static_cast<int16_t>(i));
        return std::nullopt;
    case VarType::Font: {
        host::Font f;
        if (auto p = readFont(j, path, f)) return p;
        out = Variant::font(std::move(f));
        return std::nullopt;
    }
    }
    // Answers a type that has no case above.
    return Problem{path, Msg::UnsupportedType};
}

} // namespace

// Writes the bare value without its type; readValue needs the type name beside it to restore the
// same variant.
ojson variantToJson(const Variant& v) {
    switch (v.type()) {
    case VarType::Empty:
        return nullptr;
    case VarType::Integer:
        return v.rawInteger();
    case VarType::Long:
        return v.rawLong();
    case VarType::Single:
        return singleToJson(v.rawSingle());
    case VarType::Double:
        return doubleToJson(v.rawDouble());
    case VarType::String:
        return v.rawString();
    case VarType::Boolean:
        // Only the two usual bit patterns become true and false. Any other pattern is written as
        // its number, so that reading it back through booleanBits keeps the exact bits.
        if (v.rawBoolean() == host::kTrue) return true;
        if (v.rawBoolean() == host::kFalse) return false;
        return v.rawBoolean();
    case VarType::Font:
        return fontToJson(v.rawFont());
    }
    return nullptr;
}

ojson bagToJson(const host::memory::Bag& bag) {
    ojson entries = ojson::array();
    for (const auto& [key, value] : bag.entries()) {
        ojson e = ojson::object();
        e["key"] = key;
        e["type"] = kTypeNames[static_cast<std::size_t>(value.type())];
        e["value"] = variantToJson(value);
        entries.push_back(std::move(e));
    }
    return entries;
}

Expected<host::memory::Bag> bagFromJson(const json& entries, std::string_view sourceName,
                                        std::string_view path) {
    // Attaches the source name to a problem, which by itself knows only its place in the document.
    auto fail = [&](const Problem& p) { return formError(sourceName, p); };
    if (!entries.is_array())
        return fail({std::string(path), {Msg::ExpectedEntries, {describe(entries)}}});
    host::memory::Bag bag;
    std::unordered_map<std::string, std::size_t> firstWithKey; // lower-cased key -> entry
    for (std::size_t n = 0; n < entries.size(); ++n) {
        const json& e = entries[n];
        const std::string at = element(path, n);
        if (auto p = expectMembers(e, at, Msg::AnEntryObject, {"key", "type", "value"}))
            return fail(*p);

        std::string key;
        if (auto p = readString(e["key"], member(at, "key"), true, key)) return fail(*p);
        // Keys that differ only in case count as duplicates. With "Caption" in entry 0 and
        // "caption" in entry 2, emplace inserts nothing and `seen` points at 0, so the error is
        // placed at entry 2 and quotes entry 0 with its original spelling.
        auto [seen, fresh] = firstWithKey.emplace(lowered(key), n);
        if (!fresh)
            return fail(
                {member(at, "key"),
                 {Msg::DuplicateKey,
                  {Text::literal(jsonQuoted(key)), Text::literal(element(path, seen->second)),
                   Text::literal(jsonQuoted(bag.entries()[seen->second].first))}}});

        const json& t = e["type"];
        // One past the last index stands for "not found". Unlike keys, type names must match
        // exactly: "integer" is unknown.
        std::size_t type = kTypeNames.size();
        if (t.is_string()) {
            for (std::size_t k = 0; k < kTypeNames.size(); ++k)
                if (t.get_ref<const std::string&>() == kTypeNames[k]) type = k;
        }
        if (type == kTypeNames.size())
            return fail({member(at, "type"),
                         {t.is_string() ? Msg::UnknownType : Msg::ExpectedTypeName,
                          {describe(t), Text::literal(typeList())}}});

        Variant v;
        if (auto p = readValue(static_cast<VarType>(type), e["value"], member(at, "value"), v))
            return fail(*p);
        // A rejected entry has already returned, so entry n always lands at bag index n. The
        // duplicate message above depends on that when it looks up the first spelling.
        bag.entries().emplace_back(std::move(key), std::move(v));
    }
    return bag;
}

} // namespace quorvel::formfile
