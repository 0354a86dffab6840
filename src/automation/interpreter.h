// The interpreter of the automation language: it owns the controls of a script, the current
// property bag and the container's ambient values, runs one line after another and prints the
// transcript. Everything that differs between containers goes through a Driver.
#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "automation/commands.h"
#include "automation/driver.h"
#include "host/bag.h"
#include "host/color.h"
#include "host/font.h"
#include "host/memory/site.h"
#include "host/site.h"

namespace quorvel::automation {

// Saving the bag to, and loading it from, a form file; supplied by the application.
class BagFiles {
public:
    virtual ~BagFiles() = default;
    virtual Reply save(const host::memory::Bag& bag, const std::string& path) = 0;
    // Replaces the bag's contents with the file's.
    virtual Reply load(const std::string& path, host::memory::Bag& bag) = 0;
};

// The container's ambient values, as the controls fetch them.
using Ambient = host::memory::Ambient;

class Interpreter {
public:
    // Handlers that run handlers stop at this depth (a handler whose command raises its own
    // event again).
    static constexpr int kMaxHandlerDepth = 32;
    // One command runs at most this many handlers in all: a handler whose command raises two
    // events with handlers (a real double click brings two MouseUps) would otherwise double the
    // work at every level of the depth limit.
    static constexpr int kMaxHandlerRuns = 256;
    // A script line holds at most this many bytes (its end of line not counted).
    static constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
    // A script creates at most this many controls (each holds its caption table).
    static constexpr int kMaxControls = 100;

    Interpreter(Driver& driver, std::ostream& out);
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // Runs every line of a script. It stops at a line it cannot read (a read error, or a line
    // longer than kMaxLineBytes); readFailure() then says which line and why.
    void run(std::istream& script);
    // Runs one line: nothing for a blank or comment line, else its notifications and result.
    void runLine(std::string_view line);
    // A script that arrives a piece at a time (a pipe read as it fills): each whole line runs as
    // soon as its line break arrives. False once reading has stopped, as run() stops.
    bool feed(std::string_view bytes);
    // The script's end: its last line, when no line break ended it.
    void finish();
    // The script could not be read further (`why`, such as "could not be read: ..."): reading
    // stops at the current line, as run() stops.
    void readFailed(std::string_view why);

    int syntaxErrors() const { return syntaxErrors_; }
    // Why run() stopped before the end of its script ("line 3: ..."), or empty.
    const std::string& readFailure() const { return readFailure_; }
    // 1 when the script could not be read to its end, else 2 when any line had a syntax error,
    // else 0.
    int exitStatus() const {
        if (!readFailure_.empty()) return 1;
        return syntaxErrors_ > 0 ? 2 : 0;
    }

    // ---- for commands -------------------------------------------------------------------
    CommandTable& commands() { return commands_; }
    Driver& driver() { return *driver_; }
    // Prints one transcript line.
    void print(std::string_view line);

    // A new control (numbered from 1 in creation order); it becomes the current one.
    // nullptr when kMaxControls exist already.
    PlacedControl* create();
    // The current control, or nullptr before the first `new` or `read`.
    PlacedControl* current();
    int instanceCount() const { return static_cast<int>(instances_.size()); }
    // Makes control `number` current; false when there is none of that number.
    bool select(long number);
    // Control `number` (from 1), or nullptr when there is none of that number.
    PlacedControl* instance(long number);

    // From now on the current control's `event` runs `action` (an empty action removes it).
    // False when there is no current control.
    bool setHandler(host::EventId event, Action action);

    host::memory::Bag& bag() { return bag_; }
    Ambient& ambient() { return ambient_; }

    // Form files for `bag save` and `bag load`; nullptr (the default) when the container has
    // none.
    void setBagFiles(BagFiles* files) { bagFiles_ = files; }
    BagFiles* bagFiles() { return bagFiles_; }

    // The property page, or nullptr before `page open`. Opening replaces an open page.
    PlacedPage* page() { return page_.get(); }
    PlacedPage* openPage();

    // The lines a container prints around a modal dialog that the script answers.
    void modalShown(std::string_view title);
    void modalClosed(std::string_view title);

private:
    struct Instance;
    std::unique_ptr<host::memory::Site> makeSite(Instance& instance);

    void raise(Instance& instance, host::EventId id, std::span<const host::EventArg> args);

    Driver* driver_;
    std::ostream* out_;
    CommandTable commands_;
    std::vector<std::unique_ptr<Instance>> instances_;
    int current_ = -1;
    std::unique_ptr<PlacedPage> page_; // points at controls: destroyed before them
    host::memory::Bag bag_;
    Ambient ambient_;
    BagFiles* bagFiles_ = nullptr;
    int syntaxErrors_ = 0;
    int handlerDepth_ = 0;
    int handlerRuns_ = 0; // by the command of the current line
    std::string readFailure_;
    std::string pending_; // the line being read, up to its line break
    long lineNumber_ = 1;
};

// The result of a command that needs a control when there is none.
Reply noCurrentControl();

} // namespace quorvel::automation
