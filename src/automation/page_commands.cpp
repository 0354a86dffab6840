// page: the property page of the current selection. The page itself is not part of this
// build yet: every page command is recognised and answers that the page is missing. The page's
// own commands replace these, registered under the same word.
#include <array>

#include "automation/interpreter.h"

namespace quorvel::automation {

namespace {

constexpr std::array<std::string_view, 10> kPageCommands{
    "open",  "select",     "settext", "setcheck", "apply",
    "click", "selectitem", "keydown", "edit",     "inspect"};

Parsed<Action> parsePage(const CommandLine& line) {
    std::string usage = "page";
    for (std::string_view w : kPageCommands)
        usage += (usage == "page" ? " " : "|") + std::string(w);
    usage += " ...";
    if (line.argCount() < 1) return *checkArity(line, 1, 1, usage);
    auto sub = nameArg(line, 0);
    if (!sub.ok()) return sub.error();
    bool known = false;
    for (std::string_view w : kPageCommands)
        known = known || host::equalsIgnoreCase(w, *sub);
    if (!known)
        return SyntaxError{"unknown page command \"" + excerpt(*sub) + "\", usage: " + usage};
    return Action([](Interpreter&) {
        return Reply::failure("the property page is not available in this container");
    });
}

} // namespace

void addPageCommands(CommandTable& table) {
    table.add("page", parsePage);
}

} // namespace quorvel::automation
