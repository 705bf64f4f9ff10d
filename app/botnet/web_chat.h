#pragma once

#include "app/botnet/chat.h"
#include "app/botnet/session.h"

namespace qerl::botnet {

/// In a web user's name "_" stands for a blank, and "\_" for an underscore.
std::string UnescapeWebName(std::string_view escaped);

/// Says in the channel what the service has whispered as "chat key name message". Ignores any other text.
void RelayWebChat(Session& session, std::string_view text, ChatKind kind);

} // namespace qerl::botnet
