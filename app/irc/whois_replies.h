#pragma once

#include "app/irc/line.h"
#include "app/irc/session.h"

// The numeric replies about a user. Those between the start and the end of a WHOIS block are indented.
namespace qerl::irc {

void OnWhoisUser(Session& session, const Line& line);
void OnWhoisRemark(Session& session, const Line& line);
void OnUserAway(Session& session, const Line& line);
void OnWhoisServer(Session& session, const Line& line);
void OnWhoisIdle(Session& session, const Line& line);
void OnWhoisChannels(Session& session, const Line& line);
void OnWhoisAccount(Session& session, const Line& line);
void OnWhoisEnd(Session& session, const Line& line);

} // namespace qerl::irc
