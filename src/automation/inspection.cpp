/*
 * Reads a control's present state into named, typed fields without changing it. A name is first
 * resolved to a target through one table, then inspect dispatches on that target, and indexed
 * targets go to a helper that converts the index before reading. Field order is fixed here and is
 * the order in which the fields are printed.
 */
#include "automation/inspection.h"

#include <array>
#include <utility>

#include "automation/targets.h"
#include "host/bag.h"

namespace quorvel::automation {

namespace {

using host::Variant;

// Serves both directions: lookup ignores case, while inspectTargetName returns the spelling given
// here. The size is explicit, so a new target needs both an entry and a larger count.
constexpr std::array<std::pair<std::string_view, InspectTarget>, 9> kTargets{{
    {"control", InspectTarget::Control},
    {"Frame1", InspectTarget::Frame1},
    {"state", InspectTarget::State},
    {"item", InspectTarget::Item},
    {"ItemCaptions", InspectTarget::ItemCaptions},
    {"Image1", InspectTarget::Image1},
    {"Image2", InspectTarget::Image2},
    {"Image3", InspectTarget::Image3},
    {"Label1", InspectTarget::Label1},
}};

Variant boolean(bool b) {
    return Variant::boolean(b);
}

// Appends the fields that every child shares; callers add their own afterwards, so these come
// first in the output.
void geometry(std::vector<InspectField>& out, const host::Child& c) {
    out.push_back({"left", Variant::single(c.Left())});
    out.push_back({"top", Variant::single(c.Top())});
    out.push_back({"width", Variant::single(c.Width())});
    out.push_back({"height", Variant::single(c.Height())});
    out.push_back({"visible", boolean(c.Visible())});
    out.push_back({"enabled", boolean(c.Enabled())});
}

std::string indexed(std::string_view name, long index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

host::Result<Inspection> member(const Quorvel& q, ItemArray array, const Variant& index) {
    // The index is turned into a member number before any array is subscripted. For Label1 and
    // index 2 the subject becomes "Label1(2)".
    QV_ASSIGN(const int i, memberIndex(q, array, index));
    Inspection out{indexed(itemArrayName(array), i), {}};
    switch (array) {
    case ItemArray::Image1:
        geometry(out.fields, q.Image1()[i]);
        break;
    case ItemArray::Image2:
        geometry(out.fields, q.Image2()[i]);
        break;
    case ItemArray::Image3:
        geometry(out.fields, q.Image3()[i]);
        break;
    // Only labels add fields to the shared geometry; the three image arrays show nothing more.
    case ItemArray::Label1: {
        const host::Label& l = q.Label1()[i];
        geometry(out.fields, l);
        out.fields.push_back({"border", Variant::integer(l.BorderStyle())});
        out.fields.push_back({"caption", Variant::string(l.Caption())});
        break;
    }
    }
    return out;
}

host::Result<Inspection> item(const Quorvel& q, const Variant& index) {
    auto i = index.toInteger();
    // Whatever the conversion error was, the caller sees Subscript.
    if (!i.ok()) return host::Err::Subscript;
    // This read can fail, so it comes before the state reads below, which report no error of their
    // own. The raw 16 bits are kept rather than reduced to a bool, so a value such as 2 prints as
    // 2 and not as True.
    QV_ASSIGN(const int16_t enabled, q.ItemEnabled(*i));
    const ItemStates& s = q.itemStates();
    return Inspection{indexed("item", *i),
                      {{"enabled", Variant::booleanBits(enabled)},
                       {"visible", boolean(s.visible(*i))},
                       {"tooltip", Variant::string(s.toolTip(*i))},
                       {"helptext", Variant::string(s.helpText(*i))}}};
}

host::Result<Inspection> caption(const Quorvel& q, const Variant& index) {
    auto k = index.toLong();
    if (!k.ok()) return host::Err::Subscript;
    QV_ASSIGN(std::string text, q.ItemCaptions(static_cast<int>(*k)));
    // The empty field name makes isValue true, so the caption prints as one assignment instead of
    // a name=value list.
    return Inspection{indexed("ItemCaptions", *k), {{{}, Variant::string(std::move(text))}}};
}

} // namespace

std::optional<InspectTarget> inspectTargetNamed(std::string_view name) {
    for (const auto& [n, t] : kTargets)
        if (host::equalsIgnoreCase(n, name)) return t;
    return std::nullopt;
}

std::string_view inspectTargetName(InspectTarget target) {
    for (const auto& [n, t] : kTargets)
        if (t == target) return n;
    // Reached only for a target that has no entry in the table.
    return "";
}

bool inspectTakesIndex(InspectTarget target) {
    // Written as exclusions, so a target added to the enumeration takes an index unless it is
    // listed here. The inspect parser relies on this answer to choose how many arguments to
    // require.
    return target != InspectTarget::Control && target != InspectTarget::Frame1 &&
           target != InspectTarget::State;
}

host::Result<Inspection> inspect(const Quorvel& q, InspectTarget target, const Variant& index) {
    switch (target) {
    case InspectTarget::Control: {
        const host::UserControl& uc = q.userControl();
        // Unlike a child, the control reports no position or visibility, only its size and whether
        // it is enabled.
        return Inspection{"control",
                          {{"width", Variant::single(uc.Width())},
                           {"height", Variant::single(uc.Height())},
                           {"enabled", boolean(uc.Enabled())}}};
    }
    case InspectTarget::Frame1: {
        const host::Frame& f = q.Frame1();
        Inspection out{"Frame1", {}};
        geometry(out.fields, f);
        out.fields.push_back({"caption", Variant::string(f.Caption())});
        out.fields.push_back({"border", Variant::integer(f.BorderStyle())});
        out.fields.push_back({"appearance", Variant::integer(f.Appearance())});
        return out;
    }
    case InspectTarget::State: {
        // Value can fail, and then no state is returned at all, not even the fields that could be
        // read.
        QV_ASSIGN(const int16_t value, q.Value());
        // The items field is the member count of the Image1 array, so it stands for the number of
        // items only while that array has one member per item.
        return Inspection{"state",
                          {{"CurrentItem", Variant::integer(q.CurrentItem())},
                           {"FocusItem", Variant::integer(q.FocusItem())},
                           {"Value", Variant::integer(value)},
                           {"items", Variant::long32(q.Image1().Count())}}};
    }
    case InspectTarget::Item:
        return item(q, index);
    case InspectTarget::ItemCaptions:
        return caption(q, index);
    case InspectTarget::Image1:
        return member(q, ItemArray::Image1, index);
    case InspectTarget::Image2:
        return member(q, ItemArray::Image2, index);
    case InspectTarget::Image3:
        return member(q, ItemArray::Image3, index);
    case InspectTarget::Label1:
        return member(q, ItemArray::Label1, index);
    }
    // The switch covers each enumerator, so only a value cast from outside the enumeration gets
    // here.
    return host::Err::Subscript;
}

} // namespace quorvel::automation
