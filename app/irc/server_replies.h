#pragma once

#include "app/irc/line.h"
#include "app/irc/session.h"

// The numeric replies about the connection itself.
namespace qerl::irc {

void OnWelcome(Session& session, const Line& line);
void OnServerInfo(Session& session, const Line& line);
void OnServerFeatures(Session& session, const Line& line);
void OnAwayState(Session& session, const Line& line);
void OnErrorReply(Session& session, const Line& line);

} // namespace qerl::irc
