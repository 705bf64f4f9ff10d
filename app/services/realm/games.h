#pragma once

#include "app/foundation/dispatch.h"
#include "app/services/session.h"

// The program has one game of its own. Its name and password follow from the character and the chat connection.
namespace qerl::services {

/// The difficulty is 0 for normal, 1 for nightmare and 2 for hell.
void CreateRealmGame(Session& session, std::int64_t difficulty);
void JoinRealmGame(Session& session, bool afterCreate);

void OnGameCreated(Session& session, Message& message);
void OnCreationQueue(Session& session, Message& message);
void OnGameJoined(Session& session, Message& message);

} // namespace qerl::services
