// inspect: one line describing the current control, one of its children or its state.
#include "automation/format.h"
#include "automation/inspection.h"
#include "automation/interpreter.h"

namespace quorvel::automation {

namespace {

// "Frame1 left=120 top=0 ...", or "ItemCaptions(2) = "Medium"".
std::string line(const Inspection& in) {
    // isValue guarantees exactly one field, so front() is valid here.
    if (in.isValue()) return in.subject + " = " + formatValue(in.fields.front().value);
    std::string out = in.subject;
    for (const InspectField& f : in.fields) {
        out += ' ';
        out += f.name;
        out += '=';
        out += formatValue(f.value);
    }
    return out;
}

Parsed<Action> parseInspect(const CommandLine& line) {
    constexpr std::string_view usage =
        "inspect control|Frame1|state, inspect Image1|Image2|Image3|Label1 I, or inspect "
        "ItemCaptions K";
    // A first, loose check: the exact count depends on the target, which is not known yet.
    if (auto e = checkArity(line, 1, 2, usage)) return *e;
    auto name = nameArg(line, 0);
    if (!name.ok()) return name.error();
    const auto target = inspectTargetNamed(*name);
    if (!target)
        return SyntaxError{"unknown target \"" + excerpt(*name) +
                           "\", usage: " + std::string(usage)};

    host::Variant index;
    // Now the count is exact: "inspect state 1" has too many arguments and "inspect Label1" too
    // few. The item target passes its own usage text because the general one does not list it.
    if (!inspectTakesIndex(*target)) {
        if (auto e = checkArity(line, 1, 1, usage)) return *e;
    } else {
        if (auto e =
                checkArity(line, 2, 2, *target == InspectTarget::Item ? "inspect item I" : usage))
            return *e;
        auto parsed = parseNumber(line.arg(1));
        if (!parsed.ok()) return parsed.error();
        index = *parsed;
    }
    // Target and index are captured by value, since the action can be kept as an event handler and
    // run long after this line is gone. The current control is looked up at each run, so the
    // action follows a later change of selection, and the index is resolved against the items that
    // exist then.
    return Action([target = *target, index](Interpreter& in) {
        PlacedControl* pc = in.current();
        if (pc == nullptr) return noCurrentControl();
        auto r = inspect(pc->control(), target, index);
        // The qualification is needed because the parameter named line hides the function.
        return r.ok() ? Reply::line(automation::line(*r)) : Reply::from(r.status());
    });
}

} // namespace

void addInspectCommands(CommandTable& table) {
    table.add("inspect", parseInspect);
}

} // namespace quorvel::automation
