#include "automation/interpreter.h"

#include <exception>
#include <istream>
#include <ostream>

#include "automation/format.h"

namespace quorvel::automation {

// The container side of one control: change reports and events become transcript lines.
struct Interpreter::Instance {
    std::unique_ptr<host::memory::Site> site;
    std::unique_ptr<PlacedControl> placed; // destroyed before its site
    // The script's handlers by event id (1 to 8).
    std::array<Action, 9> handlers;
    static constexpr size_t kSlots = 9;
};

// A control's site prints its change reports and runs the script's handlers of its events;
// the ambient values are the script's, for every control.
std::unique_ptr<host::memory::Site> Interpreter::makeSite(Instance& instance) {
    auto site = std::make_unique<host::memory::Site>();
    site->shareAmbient(&ambient_);
    site->onChanged = [this](std::string_view name) { print(changedLine(name)); };
    site->onEvent = [this, &instance](host::EventId id, std::span<const host::EventArg> args) {
        raise(instance, id, args);
    };
    // A script cannot answer a dialog: the driver answers it by its default button. The title
    // is printed when the form comes up and again when it unloads, which is before ShowModal
    // returns when the button closes it.
    site->onModal = [this](host::ModalForm& form) {
        std::string title = form.Caption();
        modalShown(title);
        return driver().showModal(form, [this, title = std::move(title)] { modalClosed(title); });
    };
    return site;
}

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
    try {
        for (char c; script.get(c);)
            if (!feed(std::string_view(&c, 1))) break;
    } catch (const std::exception& e) { // the stream's own failure, or no memory
        readFailed(std::string("could not be read: ") + e.what());
    }
    if (readFailure_.empty() && script.bad()) readFailed("could not be read");
    finish();
}

bool Interpreter::feed(std::string_view bytes) {
    if (!readFailure_.empty()) return false;
    for (char c : bytes) {
        if (c == '\n') {
            runLine(pending_);
            pending_.clear();
            ++lineNumber_;
            continue;
        }
        if (pending_.size() == kMaxLineBytes) {
            readFailed("is longer than " + std::to_string(kMaxLineBytes) + " bytes");
            return false;
        }
        pending_ += c;
    }
    return true;
}

void Interpreter::finish() {
    if (readFailure_.empty() && !pending_.empty()) runLine(pending_);
    pending_.clear();
    out_->flush();
}

void Interpreter::readFailed(std::string_view why) {
    if (readFailure_.empty())
        readFailure_ = "line " + std::to_string(lineNumber_) + " " + std::string(why);
    pending_.clear();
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
    instance->site = makeSite(*instance);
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
