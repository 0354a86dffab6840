// Creating, choosing, showing and sizing controls; the container's ambient values; property
// get, put and method call by name; event handlers; screenshots.
#include "automation/format.h"
#include "automation/interpreter.h"

namespace quorvel::automation {

namespace {

// Wraps a command that needs a control. The current control is looked up at each run and not while
// parsing, so one action works on whichever control is current at that moment; without one, f
// isn't called and the reply says so.
Action withControl(std::function<Reply(Interpreter&, PlacedControl&)> f) {
    return [f = std::move(f)](Interpreter& in) {
        PlacedControl* pc = in.current();
        return pc == nullptr ? noCurrentControl() : f(in, *pc);
    };
}

Reply tooManyControls() {
    return Reply::failure("too many controls (at most " +
                          std::to_string(Interpreter::kMaxControls) + ")");
}

// The size a designer gives a newly placed control.
Status placeAtDesignSize(Quorvel& q) {
    return q.userControl().SetSize(kDesignWidth, kDesignHeight);
}

Parsed<Action> parseNew(const CommandLine& line) {
    if (auto e = checkArity(line, 0, 0, "new")) return *e;
    // A null result from create() is reported as the limit on controls being reached. If sizing
    // fails, its status is the reply, but nothing here removes the new control.
    return Action([](Interpreter& in) {
        PlacedControl* pc = in.create();
        return pc == nullptr ? tooManyControls() : Reply::from(placeAtDesignSize(pc->control()));
    });
}

Parsed<Action> parseRead(const CommandLine& line) {
    if (auto e = checkArity(line, 0, 0, "read")) return *e;
    return Action([](Interpreter& in) {
        PlacedControl* pc = in.create();
        if (pc == nullptr) return tooManyControls();
        Quorvel& q = pc->control();
        // The instance stays, partly loaded, when the read fails.
        const Status read = q.ReadProperties(in.bag());
        // Sizing runs even after a failed read, since the instance stays. The read's failure takes
        // precedence in the reply, and the sizing result counts only when the read succeeded.
        const Status sized = placeAtDesignSize(q);
        return Reply::from(read.failed() ? read : sized);
    });
}

Parsed<Action> parseUse(const CommandLine& line) {
    if (auto e = checkArity(line, 1, 1, "use N")) return *e;
    auto n = parseNumber(line.arg(0));
    if (!n.ok()) return n.error();
    // The literal is kept beside the parsed number so that the failure can quote what was typed. A
    // number that doesn't convert to a Long and one that select() refuses get the same reply.
    return Action([n = *n, text = line.arg(0).text](Interpreter& in) {
        auto number = n.toLong();
        if (!number.ok() || !in.select(*number)) {
            return Reply::failure("no control " + excerpt(text) + " (there are " +
                                  std::to_string(in.instanceCount()) + ")");
        }
        return Reply::ok();
    });
}

Parsed<Action> parseShow(const CommandLine& line) {
    if (auto e = checkArity(line, 0, 0, "show")) return *e;
    return withControl([](Interpreter&, PlacedControl& pc) { return pc.show(); });
}

Parsed<Action> parseResize(const CommandLine& line) {
    if (auto e = checkArity(line, 2, 2, "resize W H")) return *e;
    auto w = parseNumber(line.arg(0));
    if (!w.ok()) return w.error();
    auto h = parseNumber(line.arg(1));
    if (!h.ok()) return h.error();
    // Both numbers are converted before the control is touched, so a height that doesn't fit a
    // Single leaves the width unchanged too.
    return withControl([w = *w, h = *h](Interpreter&, PlacedControl& pc) {
        auto width = w.toSingle();
        if (!width.ok()) return Reply::from(width.status());
        auto height = h.toSingle();
        if (!height.ok()) return Reply::from(height.status());
        return pc.resize(*width, *height);
    });
}

// The name is settled while parsing, but the value is converted to a font or a color only when the
// action runs. A value of the wrong kind is therefore a failed command and not a syntax error. No
// current control is needed, as the ambient values belong to the interpreter.
Parsed<Action> parseAmbient(const CommandLine& line) {
    constexpr std::string_view usage = "ambient forecolor|backcolor|font VALUE";
    if (auto e = checkArity(line, 2, 2, usage)) return *e;
    auto which = nameArg(line, 0);
    if (!which.ok()) return which.error();
    auto value = parseValue(line.arg(1));
    if (!value.ok()) return value.error();

    if (host::equalsIgnoreCase(*which, "font")) {
        return Action([v = *value](Interpreter& in) {
            // Conversion comes before the assignment, so a failure leaves the previous font in
            // place.
            auto font = v.toFont();
            if (!font.ok()) return Reply::from(font.status());
            in.ambient().font = *font;
            return Reply::ok();
        });
    }
    // From here on, a false fore can only mean backcolor, because any other name is turned away
    // below.
    const bool fore = host::equalsIgnoreCase(*which, "forecolor");
    if (!fore && !host::equalsIgnoreCase(*which, "backcolor"))
        return SyntaxError{"unknown ambient value \"" + excerpt(*which) +
                           "\", usage: " + std::string(usage)};
    return Action([v = *value, fore](Interpreter& in) {
        auto color = v.toLong();
        if (!color.ok()) return Reply::from(color.status());
        (fore ? in.ambient().foreColor : in.ambient().backColor) =
            static_cast<host::OleColor>(*color);
        return Reply::ok();
    });
}

Parsed<Action> parseGet(const CommandLine& line) {
    if (auto e = checkArity(line, 1, 1, "get NAME")) return *e;
    auto name = nameArg(line, 0);
    if (!name.ok()) return name.error();
    return withControl([name = *name](Interpreter&, PlacedControl& pc) {
        Quorvel& q = pc.control();
        auto value = host::getByName(q, name);
        if (!value.ok()) return Reply::from(value.status());
        // The successful get comes first, because m->type relies on the name being a member. The
        // declared type goes to formatMember along with the value. The reply repeats the name as
        // it was typed, whatever its case.
        const host::MemberInfo* m = host::findMember(q.Members(), name);
        return Reply::line(name + " = " + formatMember(*value, m->type));
    });
}

Parsed<Action> parsePut(const CommandLine& line) {
    if (auto e = checkArity(line, 2, 2, "put NAME VALUE")) return *e;
    auto name = nameArg(line, 0);
    if (!name.ok()) return name.error();
    auto value = parseValue(line.arg(1));
    if (!value.ok()) return value.error();
    return withControl([name = *name, v = *value](Interpreter&, PlacedControl& pc) {
        return Reply::from(host::putByName(pc.control(), name, v));
    });
}

Parsed<Action> parseCall(const CommandLine& line) {
    if (auto e = checkArity(line, 1, 1, "call NAME")) return *e;
    auto name = nameArg(line, 0);
    if (!name.ok()) return name.error();
    return withControl([name = *name](Interpreter&, PlacedControl& pc) {
        return Reply::from(host::callByName(pc.control(), name));
    });
}

Parsed<Action> parseOn(const CommandLine& line) {
    constexpr std::string_view usage = "on EVENT [COMMAND...]";
    // With no arguments this checkArity call is certain to return an error, which makes the
    // dereference valid. There is no upper limit to check, since the handler's command may have
    // any number of arguments.
    if (line.argCount() < 1) return *checkArity(line, 1, 1, usage);
    auto name = nameArg(line, 0);
    if (!name.ok()) return name.error();
    const host::EventInfo* event = nullptr;
    for (const host::EventInfo& e : quorvelEvents())
        if (host::equalsIgnoreCase(e.name, *name)) event = &e;
    if (event == nullptr) {
        // The known event names are gathered for the message, each with a space in front, which is
        // why "(events:" has none after it.
        std::string known;
        for (const host::EventInfo& e : quorvelEvents())
            known += " " + std::string(e.name);
        return SyntaxError{"unknown event \"" + excerpt(*name) + "\" (events:" + known + ")"};
    }
    const auto id = static_cast<host::EventId>(event->id);

    // With only an event name the handler stays empty, and setHandler() receives that empty
    // action.
    Action handler;
    if (line.argCount() > 1) {
        // One level only: a handler's command is no handler definition itself.
        if (host::equalsIgnoreCase(line.arg(1).text, "on"))
            return SyntaxError{"a handler's command cannot be another on"};
        // The handler is parsed from the original text and not from the tokens, so quotes survive.
        // In `on EVENT put NAME "a b"`, argument 1 is put, and the nested parse sees `put NAME "a
        // b"`. Parsing it now also means that a mistake in the handler is reported when it is
        // defined, not when the event occurs.
        auto command = line.table->parse(line.restFrom(1));
        if (!command.ok()) return SyntaxError{"in the handler: " + command.error().reason};
        handler = std::move(command).value();
    }
    // The lambda keeps its own handler and passes on a copy each time, so the same definition can
    // be run again, for instance after another control has been chosen. A false result from
    // setHandler() is reported as having no current control.
    return Action([id, handler = std::move(handler)](Interpreter& in) {
        return in.setHandler(id, handler) ? Reply::ok() : noCurrentControl();
    });
}

Parsed<Action> parseScreenshot(const CommandLine& line) {
    if (auto e = checkArity(line, 1, 1, "screenshot PATH")) return *e;
    auto path = pathArg(line, 0);
    if (!path.ok()) return path.error();
    // The picture is taken by the driver and shows the form, so this works without a current
    // control.
    return Action([path = *path](Interpreter& in) { return in.driver().screenshot(path); });
}

} // namespace

// The order of these entries doesn't matter, as the words differ. A handler given to on is looked
// up in the same table while its line is parsed, so it can use commands from the other groups as
// well.
void addControlCommands(CommandTable& table) {
    table.add("new", parseNew);
    table.add("read", parseRead);
    table.add("use", parseUse);
    table.add("show", parseShow);
    table.add("resize", parseResize);
    table.add("ambient", parseAmbient);
    table.add("get", parseGet);
    table.add("put", parsePut);
    table.add("call", parseCall);
    table.add("on", parseOn);
    table.add("screenshot", parseScreenshot);
}

} // namespace quorvel::automation
