// page: the control's property page, as the designer uses it. The page reaches the selected
// controls through their dispatch interface, so the change reports its writes cause reach the
// controls' sites and print as for any other command.
#include <array>
#include <charconv>

#include "automation/format.h"
#include "automation/interpreter.h"
#include "proppage/quorvel_prprts.h"

namespace quorvel::automation {

namespace {

using PageFn = std::function<Reply(Interpreter&, PlacedPage&)>;

// Looks the page up when the action runs, not when the line is parsed, so a script's page commands
// parse before any page is open. Without a page f is not called and the reply is a failure in
// words.
Action withPage(PageFn f) {
    return [f = std::move(f)](Interpreter& in) {
        PlacedPage* page = in.page();
        return page == nullptr ? Reply::failure("no property page (use page open first)")
                               : f(in, *page);
    };
}

// A parser of one page command; `line` still holds the sub-command word as argument 0.
using SubParser = Parsed<Action> (*)(const CommandLine& line);

// A string-literal argument.
Parsed<std::string> stringArg(const CommandLine& line, size_t i) {
    // The quotes are required: page edit 12 is a syntax error, page edit "12" is not.
    const Token& t = line.arg(i);
    if (t.kind != Token::Kind::String) return SyntaxError{"a string expected: " + excerpt(t.text)};
    return t.text;
}

std::string boolean(bool b) {
    return formatBoolean(b ? host::kTrue : host::kFalse);
}

// ---- the commands ---------------------------------------------------------------------------

Parsed<Action> parseOpen(const CommandLine& line) {
    // The sub-command word counts as an argument, so a command without operands has an arity of 1
    // and the first operand is argument 1.
    if (auto e = checkArity(line, 1, 1, "page open")) return *e;
    // Does not go through withPage, which would refuse to run because no page is open yet.
    return Action([](Interpreter& in) {
        return in.openPage() == nullptr ? Reply::failure("the property page could not be opened")
                                        : Reply::ok();
    });
}

Parsed<Action> parseSelect(const CommandLine& line) {
    constexpr std::string_view usage = "page select N...";
    // -1 converted to size_t is its largest value, which leaves the upper count open; the lower
    // bound of 2 demands at least one number.
    if (auto e = checkArity(line, 2, static_cast<size_t>(-1), usage)) return *e;
    // Each number is kept with its text as typed, so that a failure at run time can quote it.
    std::vector<std::pair<host::Variant, std::string>> numbers;
    for (size_t i = 1; i < line.argCount(); ++i) {
        auto n = parseNumber(line.arg(i));
        if (!n.ok()) return n.error();
        numbers.emplace_back(*n, line.arg(i).text);
    }
    return withPage([numbers = std::move(numbers)](Interpreter& in, PlacedPage& page) {
        // Every number names a control before the selection changes.
        std::vector<PlacedControl*> controls;
        for (const auto& [n, text] : numbers) {
            auto number = n.toLong();
            // A number that does not convert and one that names no control end in the same
            // failure, and the page's selection stays as it was.
            PlacedControl* pc = number.ok() ? in.instance(*number) : nullptr;
            if (pc == nullptr)
                return Reply::failure("no control " + excerpt(text) + " (there are " +
                                      std::to_string(in.instanceCount()) + ")");
            controls.push_back(pc);
        }
        return page.select(controls);
    });
}

// TextK: K is any run of digits; a box that does not exist is the page's error, not a syntax
// error.
Parsed<int> textBoxArg(const CommandLine& line, size_t i) {
    auto name = nameArg(line, i);
    if (!name.ok()) return name.error();
    const std::string_view word = *name;
    constexpr std::string_view prefix = "Text";
    // A word no longer than the prefix gives empty digits, which the test below refuses.
    const std::string_view digits =
        word.size() > prefix.size() ? word.substr(prefix.size()) : std::string_view{};
    // Checking for digits only matters because from_chars would accept the sign in Text-1 and
    // would stop quietly at the x of Text1x. Leading zeros pass: Text07 names box 7.
    const bool wellFormed = host::equalsIgnoreCase(word.substr(0, prefix.size()), prefix) &&
                            !digits.empty() &&
                            digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (!wellFormed)
        return SyntaxError{"unknown text box \"" + excerpt(word) + "\" (Text1..Text7)"};
    int k = 0;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), k);
    if (r.ec != std::errc{}) k = -1; // too many digits: no such box either
    return k;
}

Parsed<Action> parseSetText(const CommandLine& line) {
    if (auto e = checkArity(line, 3, 3, "page settext TextK \"VALUE\"")) return *e;
    auto k = textBoxArg(line, 1);
    if (!k.ok()) return k.error();
    auto text = stringArg(line, 2);
    if (!text.ok()) return text.error();
    return withPage(
        [k = *k, text = *text](Interpreter&, PlacedPage& page) { return page.typeText(k, text); });
}

Parsed<Action> parseSetCheck(const CommandLine& line) {
    if (auto e = checkArity(line, 2, 2, "page setcheck 0|1|2")) return *e;
    auto v = parseNumber(line.arg(1));
    if (!v.ok()) return v.error();
    // The number is converted when the action runs, so one too large for an Integer replies "error
    // N" instead of a syntax error. The range 0 to 2 is not tested here: any Integer is handed to
    // setCheck, whose reply decides.
    return withPage([v = *v](Interpreter&, PlacedPage& page) {
        auto state = v.toInteger();
        return state.ok() ? page.setCheck(*state) : Reply::from(state.status());
    });
}

Parsed<Action> parseApply(const CommandLine& line) {
    if (auto e = checkArity(line, 1, 1, "page apply")) return *e;
    return withPage([](Interpreter&, PlacedPage& page) { return page.apply(); });
}

Parsed<Action> parseClick(const CommandLine& line) {
    constexpr std::string_view usage = "page click Command1|Command2";
    if (auto e = checkArity(line, 2, 2, usage)) return *e;
    auto target = nameArg(line, 1);
    if (!target.ok()) return target.error();
    // Needs no initial value: both accepted names set it and any other word returns.
    ColumnButton button;
    if (host::equalsIgnoreCase(*target, "Command1"))
        button = ColumnButton::Next;
    else if (host::equalsIgnoreCase(*target, "Command2"))
        button = ColumnButton::Previous;
    else
        return SyntaxError{"unknown button \"" + excerpt(*target) +
                           "\", usage: " + std::string(usage)};
    return withPage([button](Interpreter&, PlacedPage& page) { return page.click(button); });
}

Parsed<Action> parseSelectItem(const CommandLine& line) {
    if (auto e = checkArity(line, 2, 2, "page selectitem R")) return *e;
    auto row = parseNumber(line.arg(1));
    if (!row.ok()) return row.error();
    // The row only has to convert to a Long here; whether the list has such a row is left to the
    // page's reply.
    return withPage([row = *row](Interpreter&, PlacedPage& page) {
        auto r = row.toLong();
        return r.ok() ? page.selectItem(*r) : Reply::from(r.status());
    });
}

Parsed<Action> parseKeyDown(const CommandLine& line) {
    if (auto e = checkArity(line, 2, 3, "page keydown CODE [SHIFT]")) return *e;
    auto code = parseNumber(line.arg(1));
    if (!code.ok()) return code.error();
    // SHIFT may be left out and is then 0; a third argument replaces it.
    host::Variant shift = host::Variant::integer(0);
    if (line.argCount() == 3) {
        auto s = parseNumber(line.arg(2));
        if (!s.ok()) return s.error();
        shift = *s;
    }
    return withPage([code = *code, shift](Interpreter& in, PlacedPage& page) {
        // The code is converted before the shift, so when neither converts, the code's status is
        // the one reported. The page sees no key unless both convert.
        auto c = code.toInteger();
        if (!c.ok()) return Reply::from(c.status());
        auto s = shift.toInteger();
        if (!s.ok()) return Reply::from(s.status());
        ListKeyReply r = page.keyDown(*c, *s);
        // Printed at once, so the notice comes ahead of the result that is returned.
        if (r.editStarted) in.print("edit started");
        return r.result;
    });
}

// Does not test whether an edit has been started; the reply from endEdit tells how it went.
Parsed<Action> parseEdit(const CommandLine& line) {
    if (auto e = checkArity(line, 2, 2, "page edit \"VALUE\"")) return *e;
    auto text = stringArg(line, 1);
    if (!text.ok()) return text.error();
    return withPage([text = *text](Interpreter&, PlacedPage& page) { return page.endEdit(text); });
}

// The page line, the text boxes, the check box, then one line per list; the last line is the
// result.
Reply inspectPage(Interpreter& in, QuorvelPrprts& prp) {
    const host::PropertyPage& page = prp.page();
    in.print("page changed=" + boolean(page.Changed()) + " column=" +
             std::to_string(prp.CurrentColumn()) + " title=" + quote(prp.Label7().Caption()) +
             " next=" + boolean(prp.Command1().Enabled()) + " prev=" +
             boolean(prp.Command2().Enabled()) + " lists=" + std::to_string(prp.lvw().Count()));
    // The boxes count from 1. If one cannot be fetched, its status becomes the result and the
    // lines printed so far stay printed.
    for (int k = 1; k <= 7; ++k) {
        auto box = prp.Text(k);
        if (!box.ok()) return Reply::from(box.status());
        in.print("Text" + std::to_string(k) + " " + quote((*box)->Text()));
    }
    // Holds the one line not printed yet. Each list prints the line before it and puts its own in
    // its place, so the last one is left over as the result. With two lists, Check1 and lvw(0) are
    // printed and lvw(1) is returned; with none, Check1 itself is the result.
    std::string lines = "Check1 " + std::to_string(prp.Check1().Value());
    // Members are numbered without gaps after every rebuild; a gap would be skipped.
    for (int j = 0; j < prp.lvw().UBoundPlusOne(); ++j) {
        auto member = prp.lvw().member(j);
        if (!member.ok()) continue;
        const host::ui::ListView& list = **member;
        in.print(lines);
        // A list without columns is shown with an empty header, because front() must not be called
        // on an empty sequence.
        const auto& headers = list.ColumnHeaders();
        lines = "lvw(" + std::to_string(j) + ") visible=" + boolean(list.Visible()) +
                " header=" + quote(headers.empty() ? std::string() : headers.front().text) +
                " items=";
        // Items count from 1, and the comma goes before every item but the first. Staying within
        // ItemCount is what the unchecked value() below relies on.
        for (int i = 1; i <= list.ItemCount(); ++i) {
            if (i > 1) lines += ',';
            lines += quote(list.ItemText(i).value());
        }
    }
    return Reply::line(lines);
}

Parsed<Action> parseInspect(const CommandLine& line) {
    if (auto e = checkArity(line, 1, 1, "page inspect")) return *e;
    return withPage([](Interpreter& in, PlacedPage& page) { return inspectPage(in, page.page()); });
}

// Ties a sub-command word to its parser. The order of the table is also the order of the words in
// the usage text.
struct SubCommand {
    std::string_view word;
    SubParser parse;
};

// The size is written out and must grow with the table. A size larger than the number of entries
// would leave elements with an empty word and a null parser.
constexpr std::array<SubCommand, 10> kPageCommands{{
    {"open", parseOpen},
    {"select", parseSelect},
    {"settext", parseSetText},
    {"setcheck", parseSetCheck},
    {"apply", parseApply},
    {"click", parseClick},
    {"selectitem", parseSelectItem},
    {"keydown", parseKeyDown},
    {"edit", parseEdit},
    {"inspect", parseInspect},
}};

Parsed<Action> parsePage(const CommandLine& line) {
    std::string usage = "page";
    // usage equals "page" only before the first word is added, which gives that word a blank and
    // the later ones a bar: page open|select|settext and so on.
    for (const SubCommand& c : kPageCommands)
        usage += (usage == "page" ? " " : "|") + std::string(c.word);
    usage += " ...";
    // With no argument a required count of one cannot be met, so this call serves only to build
    // the error.
    if (line.argCount() < 1) return *checkArity(line, 1, 1, usage);
    auto sub = nameArg(line, 0);
    if (!sub.ok()) return sub.error();
    // The parser gets the whole line, sub-command word included, which is why operands are read
    // from argument 1 on.
    for (const SubCommand& c : kPageCommands)
        if (host::equalsIgnoreCase(c.word, *sub)) return c.parse(line);
    return SyntaxError{"unknown page command \"" + excerpt(*sub) + "\", usage: " + usage};
}

} // namespace

void addPageCommands(CommandTable& table) {
    table.add("page", parsePage);
}

} // namespace quorvel::automation
