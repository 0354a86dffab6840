/*
 * Formats change reports and events as single lines without a line end, looking event names up in
 * the control's event table.
 */
#include "report_line.h"

#include "host/variant.h"
#include "model/quorvel.h"

namespace quorvel::form {

std::string changedLine(std::string_view name) {
    return "changed " + std::string(name);
}

std::string eventLine(host::EventId id, std::span<const host::EventArg> args) {
    const auto events = quorvelEvents();
    const auto index = static_cast<size_t>(id);
    std::string line = "event ";
    // Ids count from 1: id 1 takes events[0], while 0 or an id past the table prints as its
    // number.
    line += index >= 1 && index <= events.size() ? std::string(events[index - 1].name)
                                                 : std::to_string(index);
    for (const host::EventArg& a : args) {
        line += ' ';
        if (auto* i = std::get_if<int16_t*>(&a))
            line += std::to_string(**i);
        else
            line += host::formatSingle(*std::get<float*>(a));
    }
    return line;
}

} // namespace quorvel::form
