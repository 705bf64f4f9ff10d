/*
 * Takes the BotNet connection from logon to a filled user list and database, and clears it away on
 * closing. Each server reply triggers the next step: the protocol version leads to our stats, and
 * the first successful stats reply leads to the requests for the user list and the database. The
 * protocol version decides when the account step begins and how the database transfer starts.
 * Flags in session.connection keep the requests from being repeated, and CloseBotNetConnection
 * resets them for the next connection.
 */
#include "app/botnet/connection.h"

#include "app/botnet/accounts.h"
#include "app/botnet/database.h"
#include "app/botnet/notices.h"
#include "app/botnet/users.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/choice.h"
#include "app/foundation/connect_status.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"
#include "app/foundation/trace.h"
#include "app/foundation/user_names.h"

#include <utility>

namespace qerl::botnet {
namespace {

constexpr auto kKind = ConnectionKind::BotNet;
constexpr std::uint32_t kWholeDatabase = 1;
constexpr std::uint32_t kClientAwareness = 1;
constexpr std::uint32_t kClientCapabilities = 1;
constexpr std::uint32_t kNotCycling = 0;

std::string_view OwnBotName(const Runtime& rt) {
    // With a classic chat API key the username is itself the credential, so a fixed word is
    // published in its place.
    if (IsClassicChatApiKey(rt.settings.Username))
        return "ChatAPI";
    // The name given by Battle.net exists only in chat. Before that the profile's name serves, and
    // the program's name if that is empty.
    const std::string& name = rt.bnet.InChat ? rt.bnet.UniqueName : rt.settings.Username;
    return ChooseValue(name.empty(), ProgramName, name);
}

std::string_view OwnChannel(const Runtime& rt) {
    return ChooseValue(rt.bnet.InChat && !rt.bnet.CurrentChannel.empty(), rt.bnet.CurrentChannel, kNotLoggedOn);
}

void InsertBody(Session& session, StatsUpdate update) {
    Runtime& rt = session.rt;
    switch (update) {
    case StatsUpdate::Logon:
        rt.packet.InsertString(ProgramName).InsertSecretString(rt.settings.BotNetPassword);
        break;
    case StatsUpdate::Stats:
        rt.packet.InsertString(OwnBotName(rt)).InsertString(OwnChannel(rt));
        rt.packet.InsertDWORD(StringToIP(session.ports.GetServerIP()));
        rt.packet.InsertSecretString(rt.settings.BotNetDatabase).InsertDWORD(kNotCycling);
        break;
    case StatsUpdate::DatabaseRequest:
        rt.packet.InsertDWORD(kWholeDatabase);
        break;
    case StatsUpdate::VersionAnswer:
        rt.packet.InsertDWORD(kClientAwareness).InsertDWORD(kClientCapabilities);
        break;
    // These two messages consist of their packet id alone.
    case StatsUpdate::KeepAlive:
    case StatsUpdate::UserListRequest:
        break;
    }
}

/// The server tells everybody about a change but the one who made it.
void RefreshOwnEntry(Session& session) {
    // Rebuilds our entry from the same sources as the stats message, cleaned for display. Of the
    // database setting, only the part in front of the first space goes into the entry.
    Runtime& rt = session.rt;
    BotNetUser& own = session.connection.own;
    own.name = CleanText(rt.core, OwnBotName(rt));
    own.channel = CleanText(rt.core, OwnChannel(rt));
    own.server = StringToIP(session.ports.GetServerIP());
    own.database = LeftOf(rt.settings.BotNetDatabase, " ");
    StoreOwnEntry(session);
}

} // namespace

void SendBotNetStatsUpdate(Session& session, StatsUpdate update) {
    if (!session.socket.IsConnected())
        return;
    // Until HandleProtocolVersion hears otherwise, the server counts as kVersionAccounts. A
    // version left from an earlier connection would otherwise still apply, as it lies outside
    // session.connection.
    if (update == StatsUpdate::Logon)
        session.BotNetProtocolVersion = kVersionAccounts;
    InsertBody(session, update);
    // The values of StatsUpdate are the packet ids.
    session.rt.packet.SendBotNetPacket(session.socket, static_cast<std::uint8_t>(update));
}

void CloseBotNetConnection(Session& session) {
    Runtime& rt = session.rt;
    session.socket.CloseSocket();
    ClearConnectStatus(rt, kKind);
    MarkTerminated(rt, kKind, MonitorChannel::BotNet);
    rt.links[kKind].traffic = {};
    rt.botnet = {};
    // Also drops the account requests still open, whose answers can no longer come.
    session.connection = {};
    rt.lasting.OwnAddress = 0;
    rt.lasting.AtBase = false;
    ClearUsers(rt);
    rt.display.UpdateConnectMenus();
    // Plug-ins are told last, so they find the connection's state already cleared.
    rt.plugins.CallPluginConnectNotifications(kKind, false);
}

void HandleLogonReply(Session& session, Message& message) {
    Runtime& rt = session.rt;
    const bool accepted = message.ReadDWORD() != 0;
    // Checked by length, since reading an address that was not sent would run past the end of the
    // message. An address is kept even when the logon was refused.
    if (message.Remaining() >= sizeof rt.lasting.OwnAddress) // not every server tells it
        rt.lasting.OwnAddress = message.ReadDWORD();
    if (!accepted)
        return AddChat(rt, kRed, "Failed log on to BotNet!");
    rt.links[kKind].OnlineSince = GetPreciseTicks(rt);
    rt.botnet.BotNetLoggedOn = true;
    // The user list of this logon starts out empty.
    ClearUsers(rt);
}

void HandleProtocolVersion(Session& session, Message& message) {
    const int version = session.BotNetProtocolVersion = message.ReadSignedDWORD();
    if (version >= kVersionRights)
        SendBotNetStatsUpdate(session, StatsUpdate::VersionAnswer);
    // From kVersionDatabases on the account step starts at once. For kVersionAccounts it waits for
    // HandleStatsReply, so until then it must not count as due.
    if (version >= kVersionDatabases)
        BeginAccountStep(session);
    else
        session.connection.BotNetAccountState = AccountState::NotDue;
    const std::string_view name = SelectValue(version, "",
                                              {{kVersionFirst, "Server_Version_1"},
                                               {kVersionAccounts, "Server_Version_Enhanced"},
                                               {kVersionDatabases, "Server_Version_3"}});
    if (!name.empty())
        ReportProtocol(session.rt, name);
    SendBotNetStatsUpdate(session, StatsUpdate::Stats);
}

void HandleStatsReply(Session& session, Message& message) {
    if (message.ReadDWORD() == 0)
        return AddChat(session.rt, kRed, "Failed to update BotNet stats!");
    Connection& connection = session.connection;
    // Before the list is complete there is no entry to refresh, as the server's list has yet to
    // bring it.
    if (connection.BotNetUserListComplete)
        RefreshOwnEntry(session);
    // `exchange` sets the flag and returns its old value, so the first successful reply sends the
    // request and later ones do not. A failed reply returns above and leaves both flags untouched.
    if (!std::exchange(connection.BotNetUserListRequested, true))
        SendBotNetStatsUpdate(session, StatsUpdate::UserListRequest);
    if (!std::exchange(connection.BotNetDatabaseRequested, true)) {
        // The transfer has to be under way before the request goes out, so that the entries find
        // it ready.
        if (session.BotNetProtocolVersion < kVersionRights)
            BeginDatabaseTransfer(session);
        SendBotNetStatsUpdate(session, StatsUpdate::DatabaseRequest);
    }
    // Other versions had this decided in HandleProtocolVersion. Once the list is complete, later
    // stats replies no longer start the step.
    if (!connection.BotNetUserListComplete && session.BotNetProtocolVersion == kVersionAccounts)
        BeginAccountStep(session);
}

} // namespace qerl::botnet
