// Change reports and events as lines of the automation language ("changed Cols",
// "event MouseDown 1 0 120 45.5").
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/site.h"

namespace quorvel::form {

std::string changedLine(std::string_view name);
std::string eventLine(host::EventId id, std::span<const host::EventArg> args);

} // namespace quorvel::form
