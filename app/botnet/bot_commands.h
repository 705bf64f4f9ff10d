#pragma once

#include "app/botnet/chat.h"
#include "app/botnet/ids.h"

namespace qerl::botnet {

enum class CommandAudience { Database = kBncCommand, Everybody = kBncCommandToAll, OneBot = kBncCommandToOne };

/// `source` names whoever wants the command run.
void SendBotNetCommand(Session& session, CommandAudience audience, std::string_view source, std::string_view command,
                       const ChatRecipient& recipient = {});

/// Shows another bot's command. It is never run, whoever sent it.
void HandleCommand(Session& session, Message& message);

} // namespace qerl::botnet
