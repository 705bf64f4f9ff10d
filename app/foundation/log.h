#pragma once

#include "app/foundation/runtime.h"

namespace qerl {

/// Where the profile's daily logs and its history are kept. Ends with "/".
std::string LogFolder(const ProgramInfo& program);

/// Adds a line to the day's log. The disk is touched once a second at most, and a second takes 45 lines at most.
void WriteLog(Runtime& rt, std::string_view timePrefix, std::string_view text);

/// Writes the lines that are still waiting for a later second.
void FlushLog(Runtime& rt);

} // namespace qerl
