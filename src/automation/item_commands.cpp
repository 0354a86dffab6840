// The per-item members by name (getitem, putitem).
#include "automation/format.h"
#include "automation/interpreter.h"

namespace quorvel::automation {

namespace {

// The current control is looked up each time the action runs, not when the line is parsed. An
// action kept as an event handler therefore acts on whichever control is current by then, and
// answers noCurrentControl() when there is none.
Action withControl(std::function<Reply(Quorvel&)> f) {
    return [f = std::move(f)](Interpreter& in) {
        PlacedControl* pc = in.current();
        return pc == nullptr ? noCurrentControl() : f(pc->control());
    };
}

// Both arguments are checked before the action is built, so a malformed index is a syntax error
// and no control is touched. Failures of the get itself surface only when the action runs, as
// "error N".
Parsed<Action> parseGetItem(const CommandLine& line) {
    if (auto e = checkArity(line, 2, 2, "getitem NAME I")) return *e;
    auto name = nameArg(line, 0);
    if (!name.ok()) return name.error();
    auto index = parseNumber(line.arg(1));
    if (!index.ok()) return index.error();
    return withControl([name = *name, index = *index](Quorvel& q) {
        auto value = host::getItemByName(q, name, index);
        if (!value.ok()) return Reply::from(value.status());
        // The member's type decides how the value is formatted. This relies on the get having
        // succeeded, since neither the member nor the index is checked again.
        const host::MemberInfo* m = host::findMember(q.Members(), name);
        const auto i = index.toInteger(); // converted already by the get
        // Prints the index as converted, not as typed.
        return Reply::line(name + "(" + std::to_string(*i) +
                           ") = " + formatMember(*value, m->type));
    });
}

Parsed<Action> parsePutItem(const CommandLine& line) {
    if (auto e = checkArity(line, 3, 3, "putitem NAME I VALUE")) return *e;
    auto name = nameArg(line, 0);
    if (!name.ok()) return name.error();
    auto index = parseNumber(line.arg(1));
    if (!index.ok()) return index.error();
    auto value = parseValue(line.arg(2));
    if (!value.ok()) return value.error();
    // The parsed name, index and value are captured by copy, so the action can outlive its line
    // and run repeatedly.
    return withControl([name = *name, index = *index, v = *value](Quorvel& q) {
        return Reply::from(host::putItemByName(q, name, index, v));
    });
}

} // namespace

void addItemCommands(CommandTable& table) {
    table.add("getitem", parseGetItem);
    table.add("putitem", parsePutItem);
}

} // namespace quorvel::automation
