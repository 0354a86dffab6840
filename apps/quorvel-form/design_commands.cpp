/*
 * Turns the words after `design` in a script line into actions on the designer window. Work
 * happens in two stages: the handler registered at the bottom picks a parser by the first word,
 * and that parser checks the argument count and values and returns either a syntax error or an
 * Action. The Action touches the window only when it is run, and answers with a Reply. Anything
 * that depends on the form's state, such as the selection or a control's name, is therefore looked
 * up inside the Action and not while parsing. Each Action holds a reference to the window, which
 * must outlive it.
 */
#include "design_commands.h"

#include <QuorvelWidget>

#include "automation/format.h"
#include "automation/interpreter.h"
#include "form_window.h"
#include "property_sheet.h"

namespace quorvel::form {

using automation::Action;
using automation::CommandLine;
using automation::Parsed;
using automation::Reply;
using automation::SyntaxError;

namespace {

constexpr std::string_view kUsage =
    "design select [NAME...] | add | delete | move LEFT TOP | resize WIDTH HEIGHT | "
    "put NAME VALUE | undo | redo | cut | copy | paste | duplicate | "
    "align left|top|right|bottom|width|height | front | back | save [PATH] | inspect [NAME]";

// Wraps the value as a double Variant so that formatValue(), and not the C++ library, decides how
// numbers look in the replies of inspect.
std::string number(double v) {
    return automation::formatValue(host::Variant::dbl(v));
}

// Two conversions can fail here, the parse of the word and the change of the parsed value to a
// double, and both come back as a syntax error. A caller that gets a value can use it without a
// further check.
Parsed<double> numberArg(const CommandLine& line, size_t i) {
    auto v = automation::parseNumber(line.arg(i));
    if (!v.ok()) return v.error();
    auto d = v->toDouble();
    if (!d.ok()) return SyntaxError{"a number expected"};
    return *d;
}

// The flag is an argument, so the window's operation has finished before this body runs, and
// lastMessage() is read after it. On success the message is not looked at.
Reply lastMessageOr(FormWindow& w, bool ok) {
    if (ok) return Reply::ok();
    return Reply::failure(w.lastMessage().toStdString());
}

// The parsers of the words after `design`; each gets the line and the window.
using Sub = std::function<Parsed<Action>(const CommandLine&, FormWindow&)>;

// Shared by the subcommands that take nothing after their word. The word itself is argument 0, so
// an arity of exactly 1 means no further arguments. The function is moved into the Action and runs
// against the window when the Action does.
Parsed<Action> simple(const CommandLine& line, FormWindow& w, std::string_view usage,
                      std::function<Reply(FormWindow&)> f) {
    if (auto e = automation::checkArity(line, 1, 1, usage)) return *e;
    return Action([&w, f = std::move(f)](automation::Interpreter&) { return f(w); });
}

// Returns true when nothing is selected, so callers read it as the condition for refusing the
// command with noSelection().
bool needsSelection(FormWindow& w) {
    return w.canvas().selection().empty();
}

Reply noSelection() {
    return Reply::failure("nothing selected (use design select first)");
}

// Only the form of the names is checked while parsing. With no names at all the list stays empty,
// and running the Action clears the selection.
Parsed<Action> select(const CommandLine& line, FormWindow& w) {
    std::vector<std::string> names;
    for (size_t i = 1; i < line.argCount(); ++i) {
        auto n = automation::nameArg(line, i);
        if (!n.ok()) return n.error();
        names.push_back(*n);
    }
    return Action([&w, names](automation::Interpreter&) {
        std::vector<CanvasControl*> sel;
        for (const std::string& n : names) {
            // The lookup happens when the Action runs, so it sees the controls the form has at
            // that moment. An unknown name returns before setSelection(), which leaves the old
            // selection whole instead of half replaced.
            CanvasControl* c = w.canvas().find(QString::fromStdString(n));
            if (c == nullptr) return Reply::failure("no control " + n + " on the form");
            // find() ignores case, so `design select Box1 box1` reaches the same control twice; it
            // is kept once, at its first place. The order matters because the first selected
            // control is the reference for `design move`.
            if (std::find(sel.begin(), sel.end(), c) == sel.end()) sel.push_back(c);
        }
        w.canvas().setSelection(std::move(sel));
        return Reply::ok();
    });
}

Parsed<Action> move(const CommandLine& line, FormWindow& w) {
    if (auto e = automation::checkArity(line, 3, 3, "design move LEFT TOP")) return *e;
    auto left = numberArg(line, 1);
    if (!left.ok()) return left.error();
    auto top = numberArg(line, 2);
    if (!top.ok()) return top.error();
    return Action([&w, to = QPointF(*left, *top)](automation::Interpreter&) {
        if (needsSelection(w)) return noSelection();
        FormCanvas& canvas = w.canvas();
        // LEFT TOP is the target of the first selected control, and the others get the same shift.
        // With the first at 300,600 and a target of 900,600 the step handed on is 600,0, so a
        // second control at 1500,600 is asked to go to 2100,600.
        canvas.moveSelection(to - canvas.selection().front()->position());
        // moveSelection() is followed by this signal here just as in the overlay's drag and
        // arrow-key handling; a new way of moving controls needs the pair as well.
        emit canvas.edited(QObject::tr("Move"), {});
        return Reply::ok();
    });
}

Parsed<Action> resize(const CommandLine& line, FormWindow& w) {
    if (auto e = automation::checkArity(line, 3, 3, "design resize WIDTH HEIGHT")) return *e;
    auto width = numberArg(line, 1);
    if (!width.ok()) return width.error();
    auto height = numberArg(line, 2);
    if (!height.ok()) return height.error();
    return Action([&w, width = *width, height = *height](automation::Interpreter&) {
        if (needsSelection(w)) return noSelection();
        const host::Status st = w.resizeSelection(QSizeF(width, height));
        // The property list is refreshed whether or not the resize succeeded, before the status
        // becomes the reply.
        w.propertySheet().refresh();
        return Reply::from(st);
    });
}

// The value is parsed before the Action exists, so a malformed value is a syntax error and not a
// failed run. No selection is asked for here: the rows in the property list at run time decide
// whether the name is known.
Parsed<Action> put(const CommandLine& line, FormWindow& w) {
    if (auto e = automation::checkArity(line, 3, 3, "design put NAME VALUE")) return *e;
    auto name = automation::nameArg(line, 1);
    if (!name.ok()) return name.error();
    auto value = automation::parseValue(line.arg(2));
    if (!value.ok()) return value.error();
    return Action([&w, name = *name, value = *value](automation::Interpreter&) {
        PropertySheet& sheet = w.propertySheet();
        const QString row = QString::fromStdString(name);
        // A missing row is answered here with the name in the message, so put() is reached only
        // for a row the sheet has.
        if (sheet.rowOf(row) < 0) return Reply::failure("no row " + name + " in the property list");
        return Reply::from(sheet.put(row, value));
    });
}

Parsed<Action> align(const CommandLine& line, FormWindow& w) {
    if (auto e =
            automation::checkArity(line, 2, 2, "design align left|top|right|bottom|width|height"))
        return *e;
    auto how = automation::nameArg(line, 1);
    if (!how.ok()) return how.error();
    static const std::pair<const char*, FormWindow::Align> kWays[] = {
        {"left", FormWindow::Align::Left},   {"top", FormWindow::Align::Top},
        {"right", FormWindow::Align::Right}, {"bottom", FormWindow::Align::Bottom},
        {"width", FormWindow::Align::Width}, {"height", FormWindow::Align::Height}};
    // The word is matched without regard to case. An unknown word is a syntax error at parsing,
    // while too few selected controls is a failure at running, since the selection may differ by
    // then.
    for (const auto& [word, way] : kWays)
        if (host::equalsIgnoreCase(*how, word))
            return Action([&w, way](automation::Interpreter&) {
                // One control has nothing to be aligned with, so one or none is refused before the
                // window is asked.
                if (w.canvas().selection().size() < 2)
                    return Reply::failure("align needs two or more selected controls");
                w.align(way);
                return Reply::ok();
            });
    return SyntaxError{"unknown alignment \"" + *how +
                       "\", usage: design align "
                       "left|top|right|bottom|width|height"};
}

Parsed<Action> save(const CommandLine& line, FormWindow& w) {
    if (auto e = automation::checkArity(line, 1, 2, "design save [PATH]")) return *e;
    std::string path;
    if (line.argCount() == 2) {
        auto p = automation::pathArg(line, 1);
        if (!p.ok()) return p.error();
        path = *p;
    }
    // An empty path stands for the argument left out. The window's own path is read when the
    // Action runs, so an earlier save to a new path can count.
    return Action([&w, path](automation::Interpreter&) {
        const QString to = path.empty() ? w.path() : QString::fromStdString(path);
        if (to.isEmpty()) return Reply::failure("the form has no file yet (use design save PATH)");
        return lastMessageOr(w, w.saveTo(to));
    });
}

// Joins the quoted names with commas and no spaces, in selection order, so the first name is the
// first selected control. An empty selection gives an empty string.
std::string quotedNames(const std::vector<CanvasControl*>& controls) {
    std::string out;
    for (const CanvasControl* c : controls) {
        if (!out.empty()) out += ',';
        out += automation::quote(c->name().toStdString());
    }
    return out;
}

Parsed<Action> inspect(const CommandLine& line, FormWindow& w) {
    if (auto e = automation::checkArity(line, 1, 2, "design inspect [NAME]")) return *e;
    if (line.argCount() == 1)
        return Action([&w](automation::Interpreter&) {
            FormCanvas& canvas = w.canvas();
            QUndoStack& stack = w.history().stack();
            return Reply::line(
                "design controls=" + std::to_string(canvas.controls().size()) +
                " selected=" + quotedNames(canvas.selection()) +
                " modified=" + (w.isDirty() ? "True" : "False") + " undo=" +
                automation::quote(stack.canUndo() ? stack.undoText().toStdString() : "") +
                " redo=" +
                automation::quote(stack.canRedo() ? stack.redoText().toStdString() : ""));
        });
    auto name = automation::nameArg(line, 1);
    if (!name.ok()) return name.error();
    return Action([&w, name = *name](automation::Interpreter&) {
        FormCanvas& canvas = w.canvas();
        // The word form is taken before the controls are searched, so a control with that name, in
        // any case, cannot be reached through inspect.
        if (host::equalsIgnoreCase(name, "form")) {
            return Reply::line("form width=" + number(canvas.formSize().width()) +
                               " height=" + number(canvas.formSize().height()) + " caption=" +
                               automation::quote(canvas.caption().toStdString()) + " look=" +
                               (canvas.look() == formfile::Look::Native ? "Native" : "Classic"));
        }
        CanvasControl* c = canvas.find(QString::fromStdString(name));
        if (c == nullptr) return Reply::failure("no control " + name + " on the form");
        const QRectF r = canvas.rectOf(*c);
        // The position is the control's index in controls() plus one. The canvas stacks that list
        // from back to front, so order=1 is the rearmost control and the highest number is the
        // front one. The pointer came from find(), so the search meets it.
        std::string order =
            std::to_string(std::find_if(canvas.controls().begin(), canvas.controls().end(),
                                        [&](const auto& p) { return p.get() == c; }) -
                           canvas.controls().begin() + 1);
        return Reply::line(c->name().toStdString() + " left=" + number(r.left()) +
                           " top=" + number(r.top()) + " width=" + number(r.width()) +
                           " height=" + number(r.height()) + " order=" + order);
    });
}

} // namespace

// Adds one command, `design`, to the table and dispatches to the parsers itself. The table's
// handler keeps a reference to the window, so the window must outlive the table's use of it.
void addDesignCommands(automation::CommandTable& table, FormWindow& window) {
    const std::vector<std::pair<const char*, Sub>> subs = {
        {"select", select},
        {"move", move},
        {"resize", resize},
        {"put", put},
        {"align", align},
        {"save", save},
        {"inspect", inspect},
        {"add",
         [](const CommandLine& l, FormWindow& w) {
             return simple(l, w, "design add", [](FormWindow& w) {
                 return lastMessageOr(w, w.addControl() != nullptr);
             });
         }},
        {"delete",
         [](const CommandLine& l, FormWindow& w) {
             return simple(l, w, "design delete", [](FormWindow& w) {
                 if (needsSelection(w)) return noSelection();
                 w.deleteSelection();
                 return Reply::ok();
             });
         }},
        {"undo",
         [](const CommandLine& l, FormWindow& w) {
             return simple(l, w, "design undo", [](FormWindow& w) {
                 // The flush comes before the check, so that canUndo() judges the stack as it
                 // stands after flushing. The redo command keeps the same order.
                 w.history().flush();
                 if (!w.history().stack().canUndo()) return Reply::failure("nothing to undo");
                 w.undo();
                 return Reply::ok();
             });
         }},
        {"redo",
         [](const CommandLine& l, FormWindow& w) {
             return simple(l, w, "design redo", [](FormWindow& w) {
                 w.history().flush();
                 if (!w.history().stack().canRedo()) return Reply::failure("nothing to redo");
                 w.redo();
                 return Reply::ok();
             });
         }},
        {"cut",
         [](const CommandLine& l, FormWindow& w) {
             return simple(l, w, "design cut", [](FormWindow& w) {
                 if (needsSelection(w)) return noSelection();
                 w.cutSelection();
                 return Reply::ok();
             });
         }},
        {"copy",
         [](const CommandLine& l, FormWindow& w) {
             return simple(l, w, "design copy", [](FormWindow& w) {
                 if (needsSelection(w)) return noSelection();
                 w.copySelection();
                 return Reply::ok();
             });
         }},
        {"paste",
         [](const CommandLine& l, FormWindow& w) {
             return simple(l, w, "design paste",
                           [](FormWindow& w) { return lastMessageOr(w, w.paste() > 0); });
         }},
        {"duplicate",
         [](const CommandLine& l, FormWindow& w) {
             return simple(l, w, "design duplicate", [](FormWindow& w) {
                 if (needsSelection(w)) return noSelection();
                 return lastMessageOr(w, w.duplicateSelection() > 0);
             });
         }},
        {"front",
         [](const CommandLine& l, FormWindow& w) {
             return simple(l, w, "design front", [](FormWindow& w) {
                 if (needsSelection(w)) return noSelection();
                 w.bringToFront();
                 return Reply::ok();
             });
         }},
        {"back",
         [](const CommandLine& l, FormWindow& w) {
             return simple(l, w, "design back", [](FormWindow& w) {
                 if (needsSelection(w)) return noSelection();
                 w.sendToBack();
                 return Reply::ok();
             });
         }},
    };
    // The parser list is copied into the handler because the local one ends with this call. Words
    // are compared whole, so the order of the list has no effect. The empty line is caught first,
    // since the next step reads argument 0.
    table.add("design", [subs, &window](const CommandLine& line) -> Parsed<Action> {
        if (line.argCount() == 0)
            return SyntaxError{"missing argument, usage: " + std::string(kUsage)};
        auto word = automation::nameArg(line, 0);
        if (!word.ok()) return word.error();
        for (const auto& [name, parse] : subs)
            if (host::equalsIgnoreCase(*word, name)) return parse(line, window);
        return SyntaxError{"unknown design command \"" + *word +
                           "\", usage: " + std::string(kUsage)};
    });
}

} // namespace quorvel::form
