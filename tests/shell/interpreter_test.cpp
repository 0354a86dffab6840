// The interpreter against a recording driver: what reaches the driver, in which form, and how
// the transcript follows.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <streambuf>

#include "automation/headless.h"
#include "automation/interpreter.h"
#include "host/bag.h"
#include "proppage/quorvel_prprts.h"

namespace quorvel::automation {
namespace {

// Records every call of the driver; input goes nowhere, so only the interpreter's own checks
// and printing are seen.
class RecordingDriver final : public Driver {
public:
    // Each placed control wraps a real Quorvel, so property commands such as put and get work on
    // it, while input methods only log their arguments and report success. A logged click or key
    // therefore changes nothing in q_.
    class Placed final : public PlacedControl {
    public:
        Placed(host::Site& site, std::vector<std::string>& log) : q_(site), log_(log) {}
        Quorvel& control() override { return q_; }
        Reply show() override { return note("show"); }
        // Floats go through host::formatSingle, which gives the shortest plain form the expected
        // logs rely on: 1200.5 stays "1200.5", and an argument typed as 1e3 is logged as "1000".
        Reply resize(float w, float h) override {
            return note("resize " + host::formatSingle(w) + " " + host::formatSingle(h));
        }
        // The array is logged as its enum value, so the tests pin the mapping from names to
        // enumerators: "click Label1 0" becomes "click 3 0" and "click image3 0" becomes "click 2
        // 0".
        Reply clickItem(ItemArray a, int i) override {
            return note("click " + std::to_string(static_cast<int>(a)) + " " + std::to_string(i));
        }
        Reply clickSurface() override { return note("click surface"); }
        Reply dblClick() override { return note("dblclick"); }
        // The action comes first as a number: mousedown logs 0, mousemove 1 and mouseup 2.
        // Reordering MouseAction changes these lines.
        Reply mouse(MouseAction a, int16_t b, int16_t s, float x, float y) override {
            return note("mouse " + std::to_string(static_cast<int>(a)) + " " + std::to_string(b) +
                        " " + std::to_string(s) + " " + host::formatSingle(x) + " " +
                        host::formatSingle(y));
        }
        Reply pointer(PointerAction a, int16_t b, int16_t s, float x, float y) override {
            return note("pointer " + std::to_string(static_cast<int>(a)) + " " + std::to_string(b) +
                        " " + std::to_string(s) + " " + host::formatSingle(x) + " " +
                        host::formatSingle(y));
        }
        // Down is logged as 0 and up as 1, followed by code and shift.
        Reply key(KeyAction a, int16_t code, int16_t shift) override {
            return note("key " + std::to_string(static_cast<int>(a)) + " " + std::to_string(code) +
                        " " + std::to_string(shift));
        }
        Reply keyPress(int16_t ascii) override { return note("keypress " + std::to_string(ascii)); }
        Reply focus(bool gained) override { return note(gained ? "gotfocus" : "lostfocus"); }

    private:
        // The single exit of the input methods: it appends one line and returns ok, so an "ok" in
        // the transcript means the call arrived here, and an error line must come from the
        // interpreter itself.
        Reply note(std::string what) {
            log_.push_back(std::move(what));
            return Reply::ok();
        }
        Quorvel q_;
        // Refers to the driver's own log, so all controls placed by one driver write into one list
        // in call order. The driver has to outlive them.
        std::vector<std::string>& log_;
    };

    std::unique_ptr<PlacedControl> place(host::Site& site) override {
        log.push_back("place");
        return std::make_unique<Placed>(site, log);
    }
    Reply screenshot(const std::string& path) override {
        log.push_back("screenshot " + path);
        return Reply::ok();
    }

    std::vector<std::string> log;
};

// Member order matters: interp is built from driver and out, so both must be declared before it,
// and they are destroyed after it.
struct Session {
    RecordingDriver driver;
    std::ostringstream out;
    Interpreter interp{driver, out};

    // The transcript of the given lines.
    std::string run(std::string_view script) {
        // Drops the text of earlier runs so that the result holds this script's transcript alone.
        // The interpreter, its controls, its bag and driver.log carry over from one run to the
        // next.
        out.str("");
        std::istringstream in{std::string(script)};
        interp.run(in);
        return out.str();
    }
};

// Covers command and argument names in mixed case, negative and exponent numbers, a quoted path
// with a space, and an omitted shift, which arrives as 0: "keydown 39" is logged as "key 0 39 0".
// Each of the 17 lines answers with one ok and makes one driver call.
TEST(Interpreter, InputCommandsReachTheDriverWithTheirArguments) {
    Session s;
    EXPECT_EQ(s.run("new\n"
                    "click Label1 0\nclick image3 0\nCLICK Surface\ndblclick\n"
                    "mousedown 1 2 120 45.5\nmousemove 0 0 -3 1e3\nmouseup 2 1 0.1 7\n"
                    "keydown 39\nkeydown 40 1\nkeyup 65 2\nkeypress 97\n"
                    "gotfocus\nlostfocus\nresize 3000 1200.5\nshow\nscreenshot \"a b.png\"\n"),
              "ok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\n");
    const std::vector<std::string> expected{"place",
                                            "click 3 0",
                                            "click 2 0",
                                            "click surface",
                                            "dblclick",
                                            "mouse 0 1 2 120 45.5",
                                            "mouse 1 0 0 -3 1000",
                                            "mouse 2 2 1 0.1 7",
                                            "key 0 39 0",
                                            "key 0 40 1",
                                            "key 1 65 2",
                                            "keypress 97",
                                            "gotfocus",
                                            "lostfocus",
                                            "resize 3000 1200.5",
                                            "show",
                                            "screenshot a b.png"};
    EXPECT_EQ(s.driver.log, expected);
}

// A new control has item 0 only, so index 1 and index -1 are error 9, and so is 1e10 although it
// fits no integer index. A key code of 40000 exceeds the 16-bit limit of 32767 and 1e39 exceeds
// the range of a float, which is error 6. A string where a number belongs is a syntax error.
TEST(Interpreter, MissingMembersAndBadArgumentsNeverReachTheDriver) {
    Session s;
    EXPECT_EQ(s.run("new\nclick Label1 1\nclick Image1 -1\nclick Image2 1e10\n"
                    "keydown 40000\nmousedown 1 0 1e39 0\nkeypress \"a\"\n"),
              "ok\nerror 9\nerror 9\nerror 9\nerror 6\nerror 6\n"
              "syntax error: a number expected, not a string: \"a\"\n");
    EXPECT_EQ(s.driver.log, std::vector<std::string>{"place"});
    // The syntax error sets status 2.
    EXPECT_EQ(s.interp.exitStatus(), 2);
}

// The handler is set while control 2 is current. Clicking control 1 prints just the event;
// clicking control 2 prints the event, then the handler's output, then the click's own ok. The
// final "on Click" without a command removes the handler, so the last click prints the event
// alone. A get prints its value and no ok.
TEST(Interpreter, HandlersBelongToTheirControlAndRunInsideTheEvent) {
    // The headless driver, so that clicks raise real events.
    HeadlessDriver driver;
    std::ostringstream out;
    Interpreter interp(driver, out);
    std::istringstream script("new\nput Caption \"one\"\nnew\nput Caption \"two\"\n"
                              "on click get Caption\nuse 1\nclick surface\nuse 2\nclick surface\n"
                              "on Click\nclick surface\n");
    interp.run(script);
    EXPECT_EQ(out.str(), "ok\nchanged Caption\nok\nok\nchanged Caption\nok\n"
                         "ok\nok\nevent Click\nok\nok\nevent Click\nCaption = \"two\"\nok\n"
                         "ok\nevent Click\nok\n");
    EXPECT_EQ(interp.exitStatus(), 0);
}

// Each handler run clicks again, so without the limit the recursion would not end. The command
// after it shows that the script continues once the handlers have unwound.
TEST(Interpreter, AHandlerThatRaisesItsOwnEventStopsAtTheDepthLimit) {
    HeadlessDriver driver;
    std::ostringstream out;
    Interpreter interp(driver, out);
    std::istringstream script("new\non Click click surface\nclick surface\nget Value\n");
    interp.run(script);

    std::string expected = "ok\nok\n";
    // One more event than the limit: the top-level click raises the first, and each of the 32
    // handlers that run raises another. The 33rd event finds the depth used up and gets the error
    // line instead of a handler.
    for (int i = 0; i <= Interpreter::kMaxHandlerDepth; ++i)
        expected += "event Click\n";
    expected += "error event handlers nested 32 deep; this one does not run\n";
    // Unwinding: each of the 32 handlers' clicks prints its ok, and the first ok appended after
    // the loop belongs to the top-level click.
    for (int i = 0; i < Interpreter::kMaxHandlerDepth; ++i)
        expected += "ok\n";
    expected += "ok\nValue = 1\n";
    EXPECT_EQ(out.str(), expected);
}

TEST(Interpreter, HostileLinesGiveOneLineEachAndNoCrash) {
    Session s;
    std::string junk;
    // All byte values except the line feed, so the junk stays one script line. NUL is among them
    // and survives because the string is built and passed on by length.
    for (int i = 0; i < 256; ++i)
        if (i != '\n') junk += static_cast<char>(i);
    const std::string caption(200000, 'x');
    // Sixteen lines that give seventeen lines of output, since the successful put prints "changed
    // Caption" before its ok.
    const std::string script = junk + "\n" + std::string(100000, '(') + "\n" +
                               "put Cols 99999999999999999999999999999999999999999\n" +
                               "put Cols 1e400\n" + "use 0\nuse 99\nuse -1e300\n" + "new\n" +
                               "put Caption \"" + caption + "\"\n" + "get Caption\n" + "get\n" +
                               "inspect\n" + "on\n" + "on Click on Click on Click get Value\n" +
                               "\"new\"\n" + "put Cols 99999999999999999999999999999999999999999\n";
    const std::string out = s.run(script);
    std::vector<std::string> lines;
    std::istringstream split(out);
    for (std::string l; std::getline(split, l);)
        lines.push_back(l);
    // Stops here on a wrong count, as the indexed checks below would read past the end. The
    // message is cut to 2000 characters because the caption alone has 200000.
    ASSERT_EQ(lines.size(), 17u) << out.substr(0, 2000);
    EXPECT_EQ(lines[0].rfind("syntax error: ", 0), 0u);
    EXPECT_EQ(lines[1], "syntax error: missing ')'");
    // The 41-digit number still fits a Double, so the line parses and fails for want of a control.
    // 1e400 in the next line fits no Double and is refused while parsing, before the current
    // control is looked at.
    EXPECT_EQ(lines[2], "error no current control (use new or read first)");
    EXPECT_EQ(lines[3], "syntax error: number out of range: 1e400");
    EXPECT_EQ(lines[4], "error no control 0 (there are 0)");
    EXPECT_EQ(lines[5], "error no control 99 (there are 0)");
    EXPECT_EQ(lines[6], "error no control -1e300 (there are 0)");
    EXPECT_EQ(lines[7], "ok");
    EXPECT_EQ(lines[8], "changed Caption");
    EXPECT_EQ(lines[9], "ok");
    EXPECT_EQ(lines[10], "Caption = \"" + caption + "\"");
    EXPECT_EQ(lines[11], "syntax error: missing argument, usage: get NAME");
    EXPECT_EQ(lines[12].rfind("syntax error: missing argument, usage: inspect", 0), 0u);
    EXPECT_EQ(lines[13], "syntax error: missing argument, usage: on EVENT [COMMAND...]");
    EXPECT_EQ(lines[14], "syntax error: a handler's command cannot be another on");
    EXPECT_EQ(lines[15], "syntax error: unknown command \"new\"");
    EXPECT_EQ(lines[16], "error 6"); // a Double beyond 16 bits
    EXPECT_EQ(s.interp.exitStatus(), 2);
}

TEST(Interpreter, ControlsStopAtTheLimit) {
    Session s;
    std::string script;
    // Runs 101 times, alternating new and read, because both add a control and count toward the
    // same limit of 100. The last pass has i = 100 and is a new, the one refused.
    for (int i = 0; i <= Interpreter::kMaxControls; ++i)
        script += i % 2 == 0 ? "new\n" : "read\n";
    script += "use 100\nget Caption\n";
    std::string expected;
    for (int i = 0; i < Interpreter::kMaxControls; ++i)
        expected += "ok\n";
    // The refused new leaves the existing controls usable: number 100, made by a read, can still
    // be selected and has the default caption.
    expected += "error too many controls (at most 100)\nok\nCaption = \"Quorvel\"\n";
    EXPECT_EQ(s.run(script), expected);
}

TEST(Interpreter, FormFilesGoThroughTheApplicationsHook) {
    struct Files final : BagFiles {
        // Records the path and the entry count, enough to show that quotes are removed from the
        // path and that the bag built by "bag set" is the one handed over.
        Reply save(const host::memory::Bag& bag, const std::string& path) override {
            saved = path + " " + std::to_string(bag.entries().size());
            return Reply::ok();
        }
        // Replaces the bag's content, so after "bag load x" the entry A set earlier is absent and
        // Cols is 4.
        Reply load(const std::string& path, host::memory::Bag& bag) override {
            bag.clear();
            bag.set("Cols", host::Variant::integer(4));
            return path == "missing" ? Reply::failure("cannot read missing") : Reply::ok();
        }
        std::string saved;
    } files;
    Session s;
    EXPECT_EQ(s.run("bag save f.frm\n"), "error form files are not available in this container\n");
    // Passed by pointer. files is declared before s, so it outlives the interpreter that uses it.
    s.interp.setBagFiles(&files);
    EXPECT_EQ(s.run("bag set A 1\nbag set B 2\nbag save \"my form.frm\"\nbag load x\n"
                    "bag get Cols\nbag get A\nbag load missing\n"),
              "ok\nok\nok\nok\nCols = Integer 4\nA absent\nerror cannot read missing\n");
    EXPECT_EQ(files.saved, "my form.frm 2");
    // A NUL would cut the path short and name another file: it never reaches the hook.
    EXPECT_EQ(
        s.run(std::string("bag save \"a.frm\0b\"\nbag load a\0b\n", 32)),
        "syntax error: a path with a NUL character\nsyntax error: a path with a NUL character\n");
    // An unchanged record proves that the save did not run. The script above is built with an
    // explicit length of 32 (19 bytes for the save line, 13 for the load line), since a plain
    // literal would end at its first NUL.
    EXPECT_EQ(files.saved, "my form.frm 2");
}

// A container with a page of its own: logs what reaches it, the selection by the controls'
// captions; the letter A starts an edit.
class PageDriver final : public Driver {
public:
    class Page final : public PlacedPage {
    public:
        explicit Page(std::vector<std::string>& log) : log_(log) {}
        QuorvelPrprts& page() override { return prp_; }
        // Captions identify the controls and their order: "page select 2 1" must arrive as "select
        // two one", not sorted by number.
        Reply select(const std::vector<PlacedControl*>& controls) override {
            std::string line = "select";
            for (PlacedControl* c : controls)
                line += " " + c->control().Caption().value();
            return note(line);
        }
        Reply typeText(int k, const std::string& text) override {
            return note("text " + std::to_string(k) + " " + text);
        }
        Reply setCheck(int16_t state) override { return note("check " + std::to_string(state)); }
        Reply apply() override { return note("apply"); }
        Reply click(ColumnButton b) override {
            return note(b == ColumnButton::Next ? "click next" : "click previous");
        }
        Reply selectItem(int row) override { return note("item " + std::to_string(row)); }
        // The second member of the reply tells whether the key began an edit. For code 65 it is
        // true and the interpreter prints "edit started" before the ok; for code 40 the ok stands
        // alone.
        ListKeyReply keyDown(int16_t code, int16_t shift) override {
            return {note("key " + std::to_string(code) + " " + std::to_string(shift)), code == 65};
        }
        Reply endEdit(const std::string& text) override { return note("edit " + text); }

    private:
        Reply note(std::string what) {
            log_.push_back(std::move(what));
            return Reply::ok();
        }
        std::vector<std::string>& log_;
        QuorvelPrprts prp_;
    };

    std::unique_ptr<PlacedPage> openPage() override {
        log.push_back("open");
        return std::make_unique<Page>(log);
    }
    std::unique_ptr<PlacedControl> place(host::Site& site) override {
        // The HeadlessDriver is a temporary that ends with this statement, so the control it
        // returns must not depend on it afterwards.
        return HeadlessDriver().place(site);
    }
    Reply screenshot(const std::string&) override { return Reply::ok(); }

    std::vector<std::string> log;
};

// "page click command1" must arrive as Next and command2 as Previous. The quoted "x;y" shows that
// a semicolon inside quotes stays part of the text, and the second "page open" opens another page.
TEST(Interpreter, PageCommandsReachTheContainersPage) {
    PageDriver driver;
    std::ostringstream out;
    Interpreter interp(driver, out);
    std::istringstream script("new\nput Caption \"one\"\nnew\nput Caption \"two\"\n"
                              "page open\npage select 2 1\npage settext text3 \"a b\"\n"
                              "page setcheck 2\npage apply\npage click command1\n"
                              "page click COMMAND2\npage selectitem 2\npage keydown 65 1\n"
                              "page keydown 40\npage edit \"x;y\"\npage open\n");
    interp.run(script);
    EXPECT_EQ(out.str(), "ok\nchanged Caption\nok\nok\nchanged Caption\nok\n"
                         "ok\nok\nok\nok\nok\nok\nok\nok\nedit started\nok\nok\nok\nok\n");
    const std::vector<std::string> expected{
        "open",           "select two one", "text 3 a b", "check 2",  "apply",    "click next",
        "click previous", "item 2",         "key 65 1",   "key 40 0", "edit x;y", "open"};
    EXPECT_EQ(driver.log, expected);
}

// A container that answers a dialog its own way: the close line comes from the form's unload,
// whoever unloads it.
TEST(Interpreter, ModalDialogsGoThroughTheContainer) {
    struct Case {
        bool closes;       // the container closes the dialog (as its window frame would)
        host::Status give; // what its modal display returns
        std::string result;
    };
    // A default Status is success and prints "ok"; InvalidCall prints "error 5". In the second
    // case the driver never unloads the form, yet the transcript still has its closed line, so the
    // unload happens after showModal has returned.
    for (const Case& c : {Case{true, {}, "ok"}, Case{false, host::Err::InvalidCall, "error 5"}}) {
        struct ModalDriver final : Driver {
            std::unique_ptr<PlacedControl> place(host::Site& site) override {
                return HeadlessDriver().place(site);
            }
            Reply screenshot(const std::string&) override { return Reply::ok(); }
            host::Status showModal(host::ModalForm& form, std::function<void()> unloaded) override {
                log.push_back("shown " + form.Caption());
                // Must be set before Unload below, or the unload would go unnoticed. The callback
                // is captured by value because in the second case it runs after this function's
                // parameters are gone; the captured driver is still alive then.
                form.onUnload([this, unloaded] {
                    log.push_back("unloaded");
                    unloaded();
                });
                if (closes) form.Unload();
                return give;
            }
            bool closes = false;
            host::Status give;
            std::vector<std::string> log;
        } driver;
        // A local class cannot use the enclosing function's variable c, so the row's values are
        // copied into the driver.
        driver.closes = c.closes;
        driver.give = c.give;
        std::ostringstream out;
        Interpreter interp(driver, out);
        std::istringstream script("new\ncall ShowAboutBox\n");
        interp.run(script);
        // Fixes the order: the modal line, the closed line, then the result of the call.
        EXPECT_EQ(out.str(),
                  "ok\nmodal \"About Quorvel\"\nclosed \"About Quorvel\"\n" + c.result + "\n");
        EXPECT_EQ(driver.log, (std::vector<std::string>{"shown About Quorvel", "unloaded"}));
    }
}

// A stream whose reads fail after `good` bytes, as a disk or a pipe may.
class FailingBuf final : public std::streambuf {
public:
    FailingBuf(std::string text, std::size_t good) : text_(std::move(text)), good_(good) {}

protected:
    int_type underflow() override {
        // Tested before the end of the text, so reads fail at exactly byte good_ even if the text
        // ends there too; npos means no failure. An istream catches what its buffer throws during
        // a read and sets badbit, which is how the failure becomes visible to the reader.
        if (pos_ >= good_) throw std::runtime_error("Input/output error");
        if (pos_ >= text_.size()) return traits_type::eof();
        ch_ = text_[pos_++];
        // The get area is a single character, so every further byte comes back through underflow
        // and the failure point is exact to the byte.
        setg(&ch_, &ch_, &ch_ + 1);
        // to_int_type keeps a byte of value 255 distinct from eof.
        return traits_type::to_int_type(ch_);
    }

private:
    std::string text_;
    std::size_t good_, pos_ = 0;
    // A member because the get area points at it after underflow returns.
    char ch_ = 0;
};

// `quorvel-shell /dev/zero` read one endless line and exited 0 without a word, and so did a
// 300 MB line once memory ran out. A line is now at most kMaxLineBytes; a longer one, or a read
// that fails, stops the script with the line's number and exit status 1.
TEST(ScriptThatCannotBeRead, StopsAtTheLineWithItsNumberAndStatusOne) {
    constexpr std::size_t kMax = Interpreter::kMaxLineBytes;
    // Exactly kMax bytes with the '#', the line end not counted. A line starting with '#' prints
    // nothing, so the rows show acceptance through the commands around it.
    const std::string atLimit = "#" + std::string(kMax - 1, 'x');
    struct Case {
        const char* label;
        std::string script;
        std::size_t goodBytes; // reads fail from there on
        std::string transcript, failure;
        int status;
    } cases[] = {
        {"a line just at the limit", "new\n" + atLimit + "\nget Rows\n", std::string::npos,
         "ok\nRows = 1\n", "", 0},
        {"a line at the limit without a line end", "new\n" + atLimit, std::string::npos, "ok\n", "",
         0},
        {"a line one byte over", "new\nget Rows\n#" + std::string(kMax, 'x') + "\nget Cols\n",
         std::string::npos, "ok\nRows = 1\n", "line 3 is longer than 1048576 bytes", 1},
        {"endless zero bytes", std::string(3 * kMax, '\0'), std::string::npos, "",
         "line 1 is longer than 1048576 bytes", 1},
        {"a read error", "new\nget Rows\nget Cols\n", 13, "ok\nRows = 1\n",
         "line 3 could not be read", 1},
        {"a syntax error before a read error", "nonsense\nnew\n", 9,
         "syntax error: unknown command \"nonsense\"\n", "line 2 could not be read", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HeadlessDriver driver;
        std::ostringstream out;
        Interpreter interp(driver, out);
        FailingBuf buf(c.script, c.goodBytes);
        std::istream in(&buf);
        interp.run(in);
        // Lines before the failure have run and kept their output, while nothing after it runs.
        // The failure text is read from readFailure and does not appear in the transcript.
        EXPECT_EQ(out.str(), c.transcript);
        EXPECT_EQ(interp.readFailure(), c.failure);
        EXPECT_EQ(interp.exitStatus(), c.status);
    }
}

} // namespace
} // namespace quorvel::automation
