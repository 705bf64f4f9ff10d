/*
 * Brings each message of the BotNet server to its handler. `ParseBotNetMessage` gives `Dispatch`
 * the framing and a callback to `Handle`, which finds the handler in `kHandlers`. For protocols
 * before version 4 it first closes transfers that the new message shows to be over, so the handler
 * already sees the updated flags.
 */
#include "app/botnet/parser.h"

#include "app/botnet/accounts.h"
#include "app/botnet/bot_commands.h"
#include "app/botnet/chat.h"
#include "app/botnet/connection.h"
#include "app/botnet/database.h"
#include "app/botnet/ids.h"
#include "app/botnet/notices.h"
#include "app/botnet/users.h"
#include "app/botnet/web_channel.h"

namespace qerl::botnet {
namespace {

void RejectData(Session&, Message& message) {
    message.badData = true;
}

// Ids 0x07, 0x08 and 0x09 stand here for what they mean from the server, not from a client.
constexpr MessageHandler<Session> kHandlers[] = {
    {kBncKeepAlive, nullptr},
    {kBncLogon, HandleLogonReply},
    {kBncStats, HandleStatsReply},
    {kBncDatabase, HandleDatabase},
    {kBncCommand, HandleCommand},
    {kBncCycle, HandleCycle},
    {kBncUserInfo, HandleUserInfo},
    {kBncUserLogoff, HandleUserLogoff},
    {kBncViolation, HandleViolation},
    {kBncServerVersion, HandleServerVersion},
    {kBncProtocolVersion, HandleProtocolVersion},
    {kBncChat, HandleChat},
    {kBncAdministration, HandleAdministrationReply},
    {kBncAccount, HandleAccountReply},
    {0x0E, RejectData},
    {0x0F, RejectData},
    {kBncChatControl, HandleChatControl},
};

/// Older servers do not mark the end of a transfer: it is over when something else arrives.
void InferEndOfTransfers(Session& session, std::uint8_t id) {
    Connection& connection = session.connection;
    Link& link = session.rt.links[ConnectionKind::BotNet];
    // The user list must be checked first, because the database check relies on it being complete.
    // A database message ends just the user list; a later chat message then ends the database
    // transfer.
    if (id != kBncUserInfo && connection.BotNetUserListRequested && !connection.BotNetUserListComplete) {
        connection.BotNetUserListComplete = true;
        link.silent = false;
        ReportWebChannelOnline(session);
    }
    if (id != kBncDatabase && connection.BotNetDatabaseRequested && connection.BotNetUserListComplete &&
        !session.BotNetDatabaseComplete) {
        EndDatabaseTransfer(session);
        link.silent = false;
    }
}

bool Handle(Session& session, Message& message) {
    if (session.BotNetProtocolVersion < kVersionRights)
        InferEndOfTransfers(session, message.id);
    return RunHandler(kHandlers, session, message);
}

} // namespace

void ParseBotNetMessage(Session& session, std::string_view message) {
    Dispatch(session.rt, {kBotNetFraming, [&](Message& taken) { return Handle(session, taken); }}, message);
}

} // namespace qerl::botnet
