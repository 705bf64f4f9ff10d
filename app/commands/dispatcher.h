#pragma once

#include "app/commands/session.h"

namespace qerl::commands {

/// Runs a command, given without its slash. False when neither the program nor a plug-in knows it.
bool ProcessCommand(Session& session, std::string_view command);

} // namespace qerl::commands
