#pragma once

#include "app/botnet/session.h"

namespace qerl::botnet {

/// Takes one whole message of the BotNet server.
void ParseBotNetMessage(Session& session, std::string_view message);

} // namespace qerl::botnet
