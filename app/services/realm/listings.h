#pragma once

#include "app/foundation/dispatch.h"
#include "app/services/session.h"

// What the realm tells about its games and its ladder.
namespace qerl::services {

void RequestRealmGames(Session& session);
void RequestRealmGameInfo(Session& session, std::string_view name);
void RequestRealmLadder(Session& session, std::uint8_t ladder, std::uint16_t firstRank);

void OnGameListEntry(Session& session, Message& message);
void OnGameInfo(Session& session, Message& message);
void OnLadder(Session& session, Message& message);

} // namespace qerl::services
