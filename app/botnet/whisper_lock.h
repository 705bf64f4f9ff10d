#pragma once

#include "app/botnet/chat.h"

#include <optional>

// The lock outlasts the connection, lest typed chat become public. Its id does not: the server may give that to
// anybody.
namespace qerl::botnet {

void SetBotNetWhisperLock(Session& session, const BotNetUser& user);
void ClearBotNetWhisperLock(Session& session);

/// The id of the lock's user; 0 without a lock, or while its user has not been seen on this connection.
std::uint32_t WhisperLockId(const Session& session);
/// Keeps the lock with its user, who after a reconnect is known by account and name.
void FollowWhisperLock(Session& session, const BotNetUser& listed);
/// Says so when the lock's user is not there.
std::optional<ChatRecipient> FindWhisperLockTarget(Session& session);

} // namespace qerl::botnet
