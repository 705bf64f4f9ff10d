#pragma once

#include "app/irc/line.h"
#include "app/irc/session.h"

// Talk: in a channel or in private, received or sent.
namespace qerl::irc {

/// Takes a PRIVMSG or a NOTICE.
void OnMessage(Session& session, const Line& line);

/// Sends the text to a channel or a nick, and prints it, since the server does not send it back.
void SendIRCMessage(Session& session, std::string_view target, std::string_view text);

bool IsIRCChannelName(std::string_view name);

} // namespace qerl::irc
