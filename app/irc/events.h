#pragma once

#include "app/irc/line.h"
#include "app/irc/session.h"

// What users do in channels, other than talk.
namespace qerl::irc {

void OnNick(Session& session, const Line& line);
void OnJoin(Session& session, const Line& line);
void OnPart(Session& session, const Line& line);
void OnQuit(Session& session, const Line& line);
void OnMode(Session& session, const Line& line);
void OnKick(Session& session, const Line& line);
void OnInvite(Session& session, const Line& line);
void OnTopic(Session& session, const Line& line);

} // namespace qerl::irc
