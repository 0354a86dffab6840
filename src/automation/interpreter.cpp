#include "automation/interpreter.h"

#include <exception>
#include <istream>
#include <ostream>

#include "automation/format.h"

namespace quorvel::automation {

// The container side of one control: change reports and events become transcript lines.
class Interpreter::ControlSite final : public host::Site {
public:
    ControlSite(Interpreter& interp, Instance& instance) : interp_(interp), instance_(instance) {}

    void PropertyChanged(std::string_view name) override { interp_.print(changedLine(name)); }
    void RaiseEvent(host::EventId id, std::span<const host::EventArg> args) override {
        interp_.raise(instance_, id, args);
    }
    host::Font AmbientFont() const override { return interp_.ambient_.font; }
    host::OleColor AmbientForeColor() const override { return interp_.ambient_.foreColor; }
    host::OleColor AmbientBackColor() const override { return interp_.ambient_.backColor; }

    // A script cannot answer a dialog: the driver answers it by its default button. The title
    // is printed when the form comes up and again when it unloads, which is before ShowModal
    // returns when the button closes it.
    host::Status ShowModal(host::ModalForm& form) override {
        std::string title = form.Caption();
        interp_.modalShown(title);
        return interp_.driver().showModal(
            form, [&interp = interp_, title = std::move(title)] { interp.modalClosed(title); });
    }

private:
    Interpreter& interp_;
    Instance& instance_;
};

struct Interpreter::Instance {
    std::unique_ptr<ControlSite> site;
    std::unique_ptr<PlacedControl> placed; // destroyed before its site
    // The script's handlers by event id (1 to 8).
    std::array<Action, 9> handlers;
    static constexpr size_t kSlots = 9;
};

Reply noCurrentControl() {
    return Reply::failure("no current control (use new or read first)");
}

Interpreter::Interpreter(Driver& driver, std::ostream& out) : driver_(&driver), out_(&out) {
    addStandardCommands(commands_);
}

Interpreter::~Interpreter() {
    page_.reset();
    // Controls go before their sites.
    for (auto& instance : instances_)
        instance->placed.reset();
}

void Interpreter::print(std::string_view line) {
    *out_ << line << '\n';
}

void Interpreter::run(std::istream& script) {
    std::string line;
    for (long number = 1;; ++number) {
        line.clear();
        bool ended = false; // by a line break
        try {
            for (char c; script.get(c);) {
                if (c == '\n') {
                    ended = true;
                    break;
                }
                if (line.size() == kMaxLineBytes) {
                    readFailure_ = "line " + std::to_string(number) + " is longer than " +
                                   std::to_string(kMaxLineBytes) + " bytes";
                    break;
                }
                line += c;
            }
        } catch (const std::exception& e) { // the stream's own failure, or no memory
            readFailure_ = "line " + std::to_string(number) + " could not be read: " + e.what();
        }
        if (readFailure_.empty() && script.bad())
            readFailure_ = "line " + std::to_string(number) + " could not be read";
        if (!readFailure_.empty()) break;
        if (!ended && line.empty()) break; // the end of the script
        runLine(line);
        if (!ended) break;
    }
    out_->flush();
}

void Interpreter::runLine(std::string_view line) {
    if (isBlankOrComment(line)) return;
    handlerRuns_ = 0;
    auto action = commands_.parse(line);
    if (!action.ok()) {
        ++syntaxErrors_;
        print("syntax error: " + action.error().reason);
    } else {
        print((*action)(*this).text());
    }
    out_->flush();
}

PlacedControl* Interpreter::create() {
    if (instanceCount() >= kMaxControls) return nullptr;
    auto instance = std::make_unique<Instance>();
    instance->site = std::make_unique<ControlSite>(*this, *instance);
    instance->placed = driver_->place(*instance->site);
    instances_.push_back(std::move(instance));
    current_ = static_cast<int>(instances_.size()) - 1;
    return instances_.back()->placed.get();
}

PlacedControl* Interpreter::current() {
    return current_ < 0 ? nullptr : instances_[current_]->placed.get();
}

bool Interpreter::select(long number) {
    if (number < 1 || number > static_cast<long>(instances_.size())) return false;
    current_ = static_cast<int>(number - 1);
    return true;
}

PlacedControl* Interpreter::instance(long number) {
    if (number < 1 || number > static_cast<long>(instances_.size())) return nullptr;
    return instances_[number - 1]->placed.get();
}

PlacedPage* Interpreter::openPage() {
    page_.reset();
    page_ = driver_->openPage();
    return page_.get();
}

bool Interpreter::setHandler(host::EventId event, Action action) {
    if (current_ < 0) return false;
    const auto id = static_cast<size_t>(event);
    if (id < 1 || id >= Instance::kSlots) return false;
    instances_[current_]->handlers[id] = std::move(action);
    return true;
}

void Interpreter::raise(Instance& instance, host::EventId id,
                        std::span<const host::EventArg> args) {
    print(eventLine(id, args));

    const auto index = static_cast<size_t>(id);
    if (index >= instance.handlers.size() || !instance.handlers[index]) return;
    if (handlerDepth_ >= kMaxHandlerDepth) {
        print(Reply::failure("event handlers nested " + std::to_string(kMaxHandlerDepth) +
                             " deep; this one does not run")
                  .text());
        return;
    }
    if (handlerRuns_ >= kMaxHandlerRuns) {
        print(Reply::failure("event handlers ran " + std::to_string(kMaxHandlerRuns) +
                             " times for one command; this one does not run")
                  .text());
        return;
    }
    // A copy: the handler may replace itself while it runs.
    Action handler = instance.handlers[index];
    ++handlerRuns_;
    ++handlerDepth_;
    print(handler(*this).text());
    --handlerDepth_;
}

void Interpreter::modalShown(std::string_view title) {
    print("modal " + quote(title));
}
void Interpreter::modalClosed(std::string_view title) {
    print("closed " + quote(title));
}

} // namespace quorvel::automation
