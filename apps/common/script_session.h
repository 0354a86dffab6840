// --script in the Qt containers: the script read from its file or from standard input, run by
// the automation language on a container's driver, its transcript on standard output.
#pragma once

#include <fstream>
#include <functional>

#include <QString>

#include "automation/driver.h"
#include "automation/interpreter.h"

namespace quorvel::form {

class ScriptSession {
public:
    // Opens `file` ("-": standard input). False, with "<application>: cannot open FILE"
    // printed, when it cannot be read.
    bool open(const QString& file);

    // Runs the script on `driver`, `prepare` adding commands of the container's own first.
    // Standard input is read as it arrives, each line run as soon as it is whole, the event
    // loop running in between. Exit status: 0, 2 when a line had a syntax error, 1 when the
    // script could not be read to its end.
    int run(automation::Driver& driver,
            const std::function<void(automation::Interpreter&)>& prepare = {});

private:
    QString file_;
    std::ifstream in_;
};

} // namespace quorvel::form
