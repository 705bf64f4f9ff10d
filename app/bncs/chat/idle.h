#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// Starts the idle counter and the home-channel timer; chat has been entered.
void StartChatTimers(Session& session);
/// The user has done something: restarts idle counting and leaves an automatic away state.
void NetResetAwayIdle(Session& session);
void SendAwayMessage(Session& session);

/// Counts a line of talk, and now and then says a filler word so as not to look unattended.
void SendAntiIdleFiller(Session& session);
void RestartFillerCount(Session& session);
bool IsFillerWord(std::string_view line);

/// Minutes since the server's restart; nothing when the date in the settings is not to be believed.
std::optional<int> TrustedServerUptime(const Session& session);

void SendIdleMessage(Session& session);

} // namespace qerl::bncs
