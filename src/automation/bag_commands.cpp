// bag: the current property bag, an ordered map from key to typed value.
#include "automation/format.h"
#include "automation/interpreter.h"

namespace quorvel::automation {

namespace {

Reply noFormFiles() {
    return Reply::failure("form files are not available in this container");
}

// The first arity check admits one to three arguments so that argument 0 can be read; each
// subcommand then checks its own exact count. For example, "bag clear x" passes the first check
// and fails the second. The subcommand is chosen while parsing, so a malformed line yields a
// syntax error and no action at all.
Parsed<Action> parseBag(const CommandLine& line) {
    constexpr std::string_view usage =
        "bag clear|write, bag set KEY VALUE, bag unset|get KEY, bag save|load PATH";
    if (auto e = checkArity(line, 1, 3, usage)) return *e;
    auto sub = nameArg(line, 0);
    if (!sub.ok()) return sub.error();
    auto is = [&](std::string_view w) { return host::equalsIgnoreCase(*sub, w); };

    if (is("clear")) {
        if (auto e = checkArity(line, 1, 1, "bag clear")) return *e;
        return Action([](Interpreter& in) {
            in.bag().clear();
            return Reply::ok();
        });
    }
    if (is("write")) {
        if (auto e = checkArity(line, 1, 1, "bag write")) return *e;
        return Action([](Interpreter& in) {
            PlacedControl* pc = in.current();
            if (pc == nullptr) return noCurrentControl();
            // The bag is emptied so that keys left from earlier content don't mix with what the
            // control writes. This comes after the check for a current control, so without one the
            // bag keeps its content; when WriteProperties fails, the earlier content is already
            // gone.
            in.bag().clear();
            return Reply::from(pc->control().WriteProperties(in.bag()));
        });
    }
    if (is("set")) {
        if (auto e = checkArity(line, 3, 3, "bag set KEY VALUE")) return *e;
        auto key = nameArg(line, 1);
        if (!key.ok()) return key.error();
        auto value = parseValue(line.arg(2));
        if (!value.ok()) return value.error();
        // Key and value are copied into the action because the tokens they came from are gone by
        // the time it runs, and it may run more than once.
        return Action([key = *key, value = *value](Interpreter& in) {
            in.bag().set(key, value);
            return Reply::ok();
        });
    }
    if (is("unset") || is("get")) {
        const bool get = is("get");
        if (auto e = checkArity(line, 2, 2, get ? "bag get KEY" : "bag unset KEY")) return *e;
        auto key = nameArg(line, 1);
        if (!key.ok()) return key.error();
        if (!get) {
            return Action([key = *key](Interpreter& in) {
                in.bag().unset(key);
                return Reply::ok();
            });
        }
        return Action([key = *key](Interpreter& in) {
            const host::Variant* v = in.bag().find(key);
            // An absent key is answered with an ordinary result line, such as "KEY absent", and
            // not through Reply::failure.
            if (v == nullptr) return Reply::line(key + " absent");
            return Reply::line(key + " = " + std::string(host::typeName(v->type())) + " " +
                               formatValue(*v));
        });
    }
    if (is("save") || is("load")) {
        const bool save = is("save");
        if (auto e = checkArity(line, 2, 2, save ? "bag save PATH" : "bag load PATH")) return *e;
        auto path = pathArg(line, 1);
        if (!path.ok()) return path.error();
        return Action([save, path = *path](Interpreter& in) {
            // Whether the container offers form files is known only from the interpreter, so this
            // check waits until the action runs.
            BagFiles* files = in.bagFiles();
            if (files == nullptr) return noFormFiles();
            return save ? files->save(in.bag(), path) : files->load(path, in.bag());
        });
    }
    return SyntaxError{"unknown bag command \"" + excerpt(*sub) +
                       "\", usage: " + std::string(usage)};
}

} // namespace

void addBagCommands(CommandTable& table) {
    table.add("bag", parseBag);
}

} // namespace quorvel::automation
