#pragma once

#include "app/services/session.h"

namespace qerl::services {

/// Announces a game to the chat server. Without a title it takes one from "gametitles.txt".
void CreateGame(Session& session, std::string_view title);
/// Tells the chat server that the user has joined a game.
void SendNotifyJoin(Session& session, std::string_view name);

} // namespace qerl::services
