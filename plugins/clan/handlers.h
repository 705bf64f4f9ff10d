#pragma once

#include "plugins/clan/session.h"

namespace tovrel {

/// True when the program need not see the message. One that is too short changes nothing and is left to the program.
bool ClanPacketHandler(Session& session, int connection, int id, const char* data, int length);
void ClanConnectionHandler(Session& session, int connection, bool connected);
/// True for /claninvite and /clanstats.
bool ClanCommandHandler(Session& session, std::string_view command);

} // namespace tovrel
