// What `inspect` shows of the current control, one of its children or its state: named, typed
// fields. The automation language prints them as one line; quorvel.core returns them to Python.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automation/driver.h"
#include "host/variant.h"
#include "model/quorvel.h"

namespace quorvel::automation {

enum class InspectTarget : uint8_t {
    Control,
    Frame1,
    State,
    Item,
    ItemCaptions,
    Image1,
    Image2,
    Image3,
    Label1,
};

// control, Frame1, state, item, ItemCaptions, Image1, Image2, Image3, Label1 (without regard to
// case).
std::optional<InspectTarget> inspectTargetNamed(std::string_view name);
std::string_view inspectTargetName(InspectTarget target);
// item, ItemCaptions and the item arrays take an index; the others none.
bool inspectTakesIndex(InspectTarget target);

struct InspectField {
    std::string_view name; // empty for the one value of ItemCaptions
    host::Variant value;
};

struct Inspection {
    std::string subject; // "Frame1", "Label1(2)", "ItemCaptions(3)", ...
    std::vector<InspectField> fields;
    // ItemCaptions shows one value, a caption, rather than fields.
    bool isValue() const { return fields.size() == 1 && fields.front().name.empty(); }
};

// The fields of `target`; `index` is ignored by the targets that take none. Subscript for an
// index that converts to no member.
host::Result<Inspection> inspect(const Quorvel& q, InspectTarget target,
                                 const host::Variant& index = {});

} // namespace quorvel::automation
