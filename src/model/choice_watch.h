// Noticing what changed the choice and the focus mark, whoever changed it: a backend looks
// after every handler it ran and every member it set, and tells its program and assistive
// technology once for each change.
#pragma once

#include <optional>

#include "quorvel/core_export.h"

namespace quorvel {

class Quorvel;

class QUORVEL_CORE_EXPORT ChoiceWatch {
public:
    // A change of Value (0: nothing chosen; item Value - 1 is chosen).
    struct Change {
        int before = 0, now = 0;
        // Made while a person's input ran (UserInput).
        bool byUser = false;
    };

    // What the control shows now counts as seen. `focused`: the control has the focus (the
    // mark counts only then).
    void start(const Quorvel& q, bool focused);
    // The change of Value since the last look, if any.
    std::optional<Change> valueChanged(const Quorvel& q);
    // The item the focus mark moved to since the last look (-1: the control lost the focus).
    std::optional<int> focusMoved(const Quorvel& q, bool focused);

    // While one lives, the changes noticed are a person's input (a key, a click).
    class QUORVEL_CORE_EXPORT UserInput {
    public:
        explicit UserInput(ChoiceWatch& w) : w_(w), was_(w.user_) { w.user_ = true; }
        ~UserInput() { w_.user_ = was_; }
        UserInput(const UserInput&) = delete;
        UserInput& operator=(const UserInput&) = delete;

    private:
        ChoiceWatch& w_;
        bool was_;
    };

private:
    int value_ = 0;
    int focus_ = -1;
    bool user_ = false;
};

} // namespace quorvel
