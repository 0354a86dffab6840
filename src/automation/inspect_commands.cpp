// inspect: one line describing the current control, one of its children or its state.
#include "automation/format.h"
#include "automation/interpreter.h"
#include "automation/targets.h"

namespace quorvel::automation {

namespace {

// Goes through formatBoolean so that flags read True and False, just as Boolean values do
// elsewhere in the transcript.
std::string boolean(bool b) {
    return formatBoolean(b ? host::kTrue : host::kFalse);
}
std::string number(float v) {
    return host::formatSingle(v);
}

// The part of the line that frames, images and labels have in common. It has no space at either
// end; callers put the name before it and any extra fields after it.
std::string geometry(const host::Child& c) {
    return "left=" + number(c.Left()) + " top=" + number(c.Top()) + " width=" + number(c.Width()) +
           " height=" + number(c.Height()) + " visible=" + boolean(c.Visible()) +
           " enabled=" + boolean(c.Enabled());
}

Reply inspectControl(const Quorvel& q) {
    const host::UserControl& uc = q.userControl();
    return Reply::line("control width=" + number(uc.Width()) + " height=" + number(uc.Height()) +
                       " enabled=" + boolean(uc.Enabled()));
}

Reply inspectFrame(const Quorvel& q) {
    const host::Frame& f = q.Frame1();
    return Reply::line("Frame1 " + geometry(f) + " caption=" + quote(f.Caption()) +
                       " border=" + std::to_string(f.BorderStyle()) +
                       " appearance=" + std::to_string(f.Appearance()));
}

// The index is resolved against the control first, and the line shows the resolved number, not the
// argument as written. If that fails, its status is the whole reply.
Reply inspectMember(const Quorvel& q, ItemArray array, const host::Variant& index) {
    auto i = memberIndex(q, array, index);
    if (!i.ok()) return Reply::from(i.status());
    std::string head = std::string(itemArrayName(array)) + "(" + std::to_string(*i) + ") ";
    switch (array) {
    case ItemArray::Image1:
        return Reply::line(head + geometry(q.Image1()[*i]));
    case ItemArray::Image2:
        return Reply::line(head + geometry(q.Image2()[*i]));
    case ItemArray::Image3:
        return Reply::line(head + geometry(q.Image3()[*i]));
    case ItemArray::Label1: {
        const host::Label& l = q.Label1()[*i];
        return Reply::line(head + geometry(l) + " border=" + std::to_string(l.BorderStyle()) +
                           " caption=" + quote(l.Caption()));
    }
    }
    return Reply::from(host::Err::Subscript);
}

Reply inspectState(const Quorvel& q) {
    // Of the fields printed here only Value comes with a status, so it is read first; if it fails,
    // the error replaces the whole line. The items field is the member count of Image1.
    auto value = q.Value();
    if (!value.ok()) return Reply::from(value.status());
    return Reply::line("state CurrentItem=" + std::to_string(q.CurrentItem()) + " FocusItem=" +
                       std::to_string(q.FocusItem()) + " Value=" + std::to_string(*value) +
                       " items=" + std::to_string(q.Image1().Count()));
}

Reply inspectCaption(const Quorvel& q, const host::Variant& index) {
    auto k = index.toLong();
    // An index that does not convert to a Long is reported as a subscript error, whatever the
    // conversion's own status was. One that converts is left to ItemCaptions to accept or refuse.
    if (!k.ok()) return Reply::from(host::Err::Subscript);
    auto caption = q.ItemCaptions(*k);
    if (!caption.ok()) return Reply::from(caption.status());
    return Reply::line("ItemCaptions(" + std::to_string(*k) + ") = " + quote(*caption));
}

Parsed<Action> parseInspect(const CommandLine& line) {
    constexpr std::string_view usage =
        "inspect control|Frame1|state, inspect Image1|Image2|Image3|Label1 I, or inspect "
        "ItemCaptions K";
    if (auto e = checkArity(line, 1, 2, usage)) return *e;
    auto target = nameArg(line, 0);
    if (!target.ok()) return target.error();

    using Simple = Reply (*)(const Quorvel&);
    // Set only for the targets that take no index. When it is set, a second argument is a syntax
    // error, so "inspect state 1" never reaches a control.
    Simple simple = nullptr;
    if (host::equalsIgnoreCase(*target, "control")) simple = inspectControl;
    if (host::equalsIgnoreCase(*target, "Frame1")) simple = inspectFrame;
    if (host::equalsIgnoreCase(*target, "state")) simple = inspectState;
    if (simple != nullptr) {
        if (auto e = checkArity(line, 1, 1, usage)) return *e;
        return Action([simple](Interpreter& in) {
            PlacedControl* pc = in.current();
            return pc == nullptr ? noCurrentControl() : simple(pc->control());
        });
    }

    // Has its own usage text for a wrong count. Like the other indexed forms it checks here only
    // that the index is a number; which item that means is settled when the action runs.
    if (host::equalsIgnoreCase(*target, "item")) {
        if (auto e = checkArity(line, 2, 2, "inspect item I")) return *e;
        auto index = parseNumber(line.arg(1));
        if (!index.ok()) return index.error();
        return Action([index = *index](Interpreter& in) {
            PlacedControl* pc = in.current();
            return pc == nullptr ? noCurrentControl() : inspectItem(pc->control(), index);
        });
    }

    const auto array = itemArrayNamed(*target);
    const bool captions = host::equalsIgnoreCase(*target, "ItemCaptions");
    // Past this test the target is either a control array or ItemCaptions, and both take exactly
    // one index.
    if (!array && !captions)
        return SyntaxError{"unknown target \"" + excerpt(*target) +
                           "\", usage: " + std::string(usage)};
    if (auto e = checkArity(line, 2, 2, usage)) return *e;
    auto index = parseNumber(line.arg(1));
    if (!index.ok()) return index.error();
    // Only array needs to be captured to tell the two apart: an empty one can now mean nothing but
    // ItemCaptions. As in withControl, the control is the one that is current when the action
    // runs.
    return Action([array, index = *index](Interpreter& in) {
        PlacedControl* pc = in.current();
        if (pc == nullptr) return noCurrentControl();
        return array ? inspectMember(pc->control(), *array, index)
                     : inspectCaption(pc->control(), index);
    });
}

} // namespace

void addInspectCommands(CommandTable& table) {
    table.add("inspect", parseInspect);
}

} // namespace quorvel::automation
