#pragma once

#include "app/commands/command.h"

#include <vector>

namespace qerl::commands {

/// Runs a command, given without its slash. False when neither the program nor a plug-in knows it.
bool ProcessCommand(Session& session, std::string_view command);

std::vector<Command> AllCommands();

} // namespace qerl::commands
