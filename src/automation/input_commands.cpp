// The input commands: each is one user action on the current control, delivered by the driver.
#include <array>

#include "automation/interpreter.h"
#include "automation/targets.h"

namespace quorvel::automation {

namespace {

// The current control is looked up when the action runs, not when its line is parsed. An action
// may be stored as an event handler and run much later, and it then acts on whichever control is
// current at that time, or reports that there is none.
Action withControl(std::function<Reply(PlacedControl&)> f) {
    return [f = std::move(f)](Interpreter& in) {
        PlacedControl* pc = in.current();
        return pc == nullptr ? noCurrentControl() : f(*pc);
    };
}

// The numeric arguments of a line, from argument `first` on.
Parsed<std::vector<host::Variant>> numbers(const CommandLine& line, size_t first = 0) {
    std::vector<host::Variant> out;
    for (size_t i = first; i < line.argCount(); ++i) {
        // Reading stops at the first argument that is not a number, so the error concerns the
        // leftmost bad one and no partial list is returned.
        auto v = parseNumber(line.arg(i));
        if (!v.ok()) return v.error();
        out.push_back(*v);
    }
    return out;
}

Parsed<Action> parseClick(const CommandLine& line) {
    constexpr std::string_view usage = "click Image1|Image2|Image3|Label1 I, or click surface";
    // This is only an outer bound for both forms. The target decides the exact count below, so
    // "click surface 1" and "click Image1" still fail, and an unknown target is reported by name
    // before its count is looked at.
    if (auto e = checkArity(line, 1, 2, usage)) return *e;
    auto target = nameArg(line, 0);
    if (!target.ok()) return target.error();
    if (host::equalsIgnoreCase(*target, "surface")) {
        if (auto e = checkArity(line, 1, 1, "click surface")) return *e;
        return withControl([](PlacedControl& pc) { return pc.clickSurface(); });
    }
    auto array = itemArrayNamed(*target);
    if (!array)
        return SyntaxError{"unknown target \"" + excerpt(*target) +
                           "\", usage: " + std::string(usage)};
    if (auto e = checkArity(line, 2, 2, usage)) return *e;
    auto index = parseNumber(line.arg(1));
    if (!index.ok()) return index.error();
    // The index stays a number until the action runs, because checking it needs the control. An
    // index without a member is therefore an error reply of the command, not a syntax error of the
    // line.
    return withControl([array = *array, index = *index](PlacedControl& pc) {
        auto i = memberIndex(pc.control(), array, index);
        if (!i.ok()) return Reply::from(i.status());
        return pc.clickItem(array, *i);
    });
}

Parsed<Action> parseNoArgs(const CommandLine& line, std::string_view usage,
                           std::function<Reply(PlacedControl&)> f) {
    if (auto e = checkArity(line, 0, 0, usage)) return *e;
    return withControl(std::move(f));
}

// Builds the parser shared by the three mouse commands. The parser outlives this call and keeps
// usage as a view, so the text must live as long as the command table; the callers pass string
// literals.
CommandParser mouseCommand(MouseAction action, std::string_view usage) {
    return [action, usage](const CommandLine& line) -> Parsed<Action> {
        if (auto e = checkArity(line, 4, 4, usage)) return *e;
        auto args = numbers(line);
        if (!args.ok()) return args.error();
        return withControl([action, a = *args](PlacedControl& pc) {
            // Parsing proved only that the arguments are numbers. Whether they fit is decided
            // here: a button of 40000 parses, but it fails as a 16-bit Integer when the command
            // runs.
            auto button = a[0].toInteger();
            auto shift = a[1].toInteger();
            auto x = a[2].toSingle();
            auto y = a[3].toSingle();
            // The results are dereferenced only after all four have passed. If several fail, the
            // first in the order B, S, X, Y is reported.
            for (host::Status s : {button.status(), shift.status(), x.status(), y.status()})
                if (s.failed()) return Reply::from(s);
            return pc.mouse(action, *button, *shift, *x, *y);
        });
    };
}

// As with mouseCommand, usage is kept as a view and must outlive the parser.
CommandParser keyCommand(KeyAction action, std::string_view usage) {
    return [action, usage](const CommandLine& line) -> Parsed<Action> {
        if (auto e = checkArity(line, 1, 2, usage)) return *e;
        auto args = numbers(line);
        if (!args.ok()) return args.error();
        return withControl([action, a = *args](PlacedControl& pc) {
            auto code = a[0].toInteger();
            if (!code.ok()) return Reply::from(code.status());
            // The shift state is optional: "keydown 65" passes 0, "keydown 65 1" passes 1.
            auto shift = a.size() > 1 ? a[1].toInteger() : host::Result<int16_t>(int16_t{0});
            if (!shift.ok()) return Reply::from(shift.status());
            return pc.key(action, *code, *shift);
        });
    };
}

// pointer press|move|release B S X Y, pointer click|dblclick X Y [S]
Parsed<Action> parsePointer(const CommandLine& line) {
    constexpr std::string_view usage =
        "pointer press|move|release B S X Y, or pointer click|dblclick X Y [S]";
    // The bound is wide enough for every action, so an unknown action is named before the number
    // of its arguments is judged.
    if (auto e = checkArity(line, 1, 5, usage)) return *e;
    auto verb = nameArg(line, 0);
    if (!verb.ok()) return verb.error();
    struct Verb {
        std::string_view name;
        PointerAction action;
        bool withButton;
    };
    constexpr std::array<Verb, 5> verbs{{{"press", PointerAction::Press, true},
                                         {"move", PointerAction::Move, true},
                                         {"release", PointerAction::Release, true},
                                         {"click", PointerAction::Click, false},
                                         {"dblclick", PointerAction::DblClick, false}}};
    // Points into the local table, so the action below captures a copy of the row; the pointer
    // itself would dangle once parsing has returned.
    const Verb* v = nullptr;
    for (const Verb& c : verbs)
        if (host::equalsIgnoreCase(c.name, *verb)) v = &c;
    if (v == nullptr)
        return SyntaxError{"unknown pointer action \"" + excerpt(*verb) +
                           "\", usage: " + std::string(usage)};
    // The counts include the action word: press with B S X Y makes 5, click with X Y makes 3, or 4
    // with S.
    if (auto e = v->withButton ? checkArity(line, 5, 5, usage) : checkArity(line, 3, 4, usage))
        return *e;
    // Skips the action word, so a[0] is the first number after it.
    auto args = numbers(line, 1);
    if (!args.ok()) return args.error();
    return withControl([v = *v, a = *args](PlacedControl& pc) {
        // press|move|release: B S X Y; click|dblclick: X Y [S]
        const size_t at = v.withButton ? 2 : 0;
        // For "press 1 0 120 45.5" at is 2: button 1, shift 0, x is a[2] = 120 and y is a[3] =
        // 45.5. For "click 120 45.5" at is 0: x is a[0], y is a[1], the button is 1 and the shift,
        // having no a[2], is 0.
        auto button = v.withButton ? a[0].toInteger() : host::Result<int16_t>(int16_t{1});
        auto shift = v.withButton   ? a[1].toInteger()
                     : a.size() > 2 ? a[2].toInteger()
                                    : host::Result<int16_t>(int16_t{0});
        auto x = a[at].toSingle();
        auto y = a[at + 1].toSingle();
        for (host::Status s : {button.status(), shift.status(), x.status(), y.status()})
            if (s.failed()) return Reply::from(s);
        // A press or release concerns exactly one button, so 0 or 3 is refused. A move is exempt
        // and passes its button value on as given. Click and dblclick always meet the test, as
        // their button is set to 1 above.
        const bool oneButton = *button == 1 || *button == 2 || *button == 4;
        if (v.action != PointerAction::Move && !oneButton)
            return Reply::failure("a mouse button is 1 (left), 2 (right) or 4 (middle), not " +
                                  std::to_string(*button));
        return pc.pointer(v.action, *button, *shift, *x, *y);
    });
}

Parsed<Action> parseKeyPress(const CommandLine& line) {
    constexpr std::string_view usage = "keypress ASCII";
    if (auto e = checkArity(line, 1, 1, usage)) return *e;
    auto arg = parseNumber(line.arg(0));
    if (!arg.ok()) return arg.error();
    // Any 16-bit code reaches the control as it is (a value outside 16 bits is error 6).
    return withControl([a = *arg](PlacedControl& pc) {
        auto ascii = a.toInteger();
        if (!ascii.ok()) return Reply::from(ascii.status());
        return pc.keyPress(*ascii);
    });
}

} // namespace

// Only registers parsers; no control is needed until an action runs. The mouse commands go to
// PlacedControl::mouse and pointer goes to PlacedControl::pointer, so a driver can treat the two
// differently.
void addInputCommands(CommandTable& table) {
    table.add("click", parseClick);
    // Takes no position, unlike "pointer dblclick X Y", and reaches the driver through its own
    // method.
    table.add("dblclick", [](const CommandLine& line) {
        return parseNoArgs(line, "dblclick", [](PlacedControl& pc) { return pc.dblClick(); });
    });
    table.add("mousedown", mouseCommand(MouseAction::Down, "mousedown B S X Y"));
    table.add("mousemove", mouseCommand(MouseAction::Move, "mousemove B S X Y"));
    table.add("mouseup", mouseCommand(MouseAction::Up, "mouseup B S X Y"));
    table.add("keydown", keyCommand(KeyAction::Down, "keydown CODE [SHIFT]"));
    table.add("keyup", keyCommand(KeyAction::Up, "keyup CODE [SHIFT]"));
    table.add("keypress", parseKeyPress);
    table.add("pointer", parsePointer);
    table.add("gotfocus", [](const CommandLine& line) {
        return parseNoArgs(line, "gotfocus", [](PlacedControl& pc) { return pc.focus(true); });
    });
    table.add("lostfocus", [](const CommandLine& line) {
        return parseNoArgs(line, "lostfocus", [](PlacedControl& pc) { return pc.focus(false); });
    });
}

} // namespace quorvel::automation
