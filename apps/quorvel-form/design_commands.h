// The designer's commands of the automation language, for `quorvel-form FORM --script FILE`:
// `design select`, `move`, `resize`, `add`, `delete`, `put`, `undo`, `redo`, `cut`, `copy`,
// `paste`, `duplicate`, `align`, `front`, `back`, `save` and `inspect`, each the designer's own
// action on the opened form (and so one step of its undo history).
#pragma once

#include "automation/commands.h"

namespace quorvel::form {

class FormWindow;

void addDesignCommands(automation::CommandTable& table, FormWindow& window);

} // namespace quorvel::form
