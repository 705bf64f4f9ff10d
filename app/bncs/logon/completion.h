#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// The server is ready for the account: logs on, or leaves that to the setup dialog if it is open.
void BeginAccountLogon(Session& session);
void AnnounceLogon(Session& session);
/// Goes on into chat after an accepted NLS logon.
void CompleteLogon(Session& session);
/// Goes on into chat, and to the realm if one is set, after an accepted X-SHA1 logon.
void CompleteHashedLogon(Session& session);
/// Asks to enter chat, then for the news, the channel list and the first channel.
void RequestChatEntry(Session& session);
/// Takes the step that was held back while the setup dialog was open.
void ResumeLogon(Session& session);
/// Leaves the channel that the server chose, for `earlierChannel` or else the home channel. Does so once a connection;
/// whenever the client stays where it is, BotNet is told.
void SettleInChannel(Session& session, std::string_view earlierChannel);

} // namespace qerl::bncs
