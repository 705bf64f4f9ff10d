/*
 * Runs the realm connection from its first byte to its close. StartRealmProtocol sends the
 * protocol byte and the start-up with the ticket; an accepted start-up sets the realm's flags and
 * requests the character list. Later messages go through Dispatch to the handler table, with game
 * secrets masked by MaskGameTokens. Closing clears the state and the ticket, and may begin a new
 * realm logon over the chat connection.
 */
#include "app/services/realm/connection.h"

#include "app/bncs/logon/realm_logon.h"
#include "app/bncs/replies/common.h"
#include "app/foundation/trace.h"
#include "app/services/realm/characters.h"
#include "app/services/realm/games.h"
#include "app/services/realm/listings.h"

namespace qerl::services {
namespace {

constexpr std::string_view kRealmProtocol = "\x01";
constexpr std::uint32_t kAccepted = 0;
constexpr std::uint32_t kRestricted = 0x7F;

bool MeansNoChatConnection(std::uint32_t status) {
    return status == 2 || (status >= 10 && status <= 13);
}

// A keep-alive has no content, so anything left to read marks it as bad.
void OnKeepAlive(Session&, Message& message) {
    message.badData = !message.AtEnd();
}

void OnStartup(Session& session, Message& message) {
    const std::uint32_t status = message.ReadDWORD();
    if (status == kAccepted) {
        AddChat(session.rt, kGreen, "MCP accepted connection - requesting character list...");
        session.realm.RealmReady = session.realm.RealmMayCreateGame = true;
        // Clearing the first flag lets the first character logon ask for the message of the day.
        session.realm.RealmMotdRequested = session.realm.RealmListOnly = false;
        RequestCharacterList(session);
    } else if (MeansNoChatConnection(status)) {
        AddChat(session.rt, kRed, "MCP refused connection - no BNCS connection detected!");
    } else if (status == kRestricted) {
        AddChat(session.rt, kRed,
                "Your connection has been temporarily restricted from this realm. "
                "Please try to log in at another time.");
        CloseMCPConnection(session);
    } else {
        message.badData = true;
    }
}

void OnMotd(Session& session, Message& message) {
    message.Skip(1);
    if (const std::string_view text = message.ReadString(); !text.empty())
        Report(session.bncs, kYellow, "{}", text);
}

// kMcpCancelCreation has no entry: the program only sends it, from OnCreationQueue.
constexpr MessageHandler<Session> kHandlers[] = {
    {kMcpKeepAlive, OnKeepAlive},
    {kMcpStartup, OnStartup},
    {kMcpCreateCharacter, OnCharacterCreated},
    {kMcpCreateGame, OnGameCreated},
    {kMcpJoinGame, OnGameJoined},
    {kMcpGameList, OnGameListEntry},
    {kMcpGameInfo, OnGameInfo},
    {kMcpCharacterLogon, OnCharacterLogon},
    {kMcpDeleteCharacter, OnCharacterDeleted},
    {kMcpLadder, OnLadder},
    {kMcpMotd, OnMotd},
    {kMcpCreationQueue, OnCreationQueue},
    {kMcpCharacterList, OnCharacterList},
};

/// A game's token and hash let anybody in as this character.
void MaskGameTokens(std::uint8_t id, std::string& body) {
    // Stops at the end of the body, so a message cut short is masked as far as it goes.
    const auto mask = [&body](std::size_t offset, std::size_t length) {
        for (std::size_t i = offset; i < offset + length && i < body.size(); ++i)
            body[i] = kMaskedByte;
    };
    // The offsets must follow the layout that OnGameJoined reads: the token comes after 2 bytes,
    // and the hash after 2 + 2 + 2 + 4 = 10.
    if (id == kMcpCreateGame || id == kMcpJoinGame)
        mask(2, 2);
    if (id == kMcpJoinGame)
        mask(10, 4);
}

} // namespace

void StartRealmProtocol(Session& session) {
    session.realm = {}; // a new ticket replaces a connection without closing it
    // This byte must go out before the first framed message.
    SendRawData(session.rt, session.realmSocket, MonitorChannel::Realm, kRealmProtocol);
    SendMCPMessage(session, kMcpStartup);
}

void ParseMCPMessage(Session& session, std::string_view message) {
    const auto handle = [&session](Message& reply) { return RunHandler(kHandlers, session, reply); };
    Dispatch(session.rt, {.framing = kMCPFraming, .handle = handle, .mask = MaskGameTokens}, message);
}

void SendMCPMessage(Session& session, std::uint8_t id) {
    clsPacketBuffer& packet = session.rt.packet;
    const bncs::RealmTicket& ticket = session.bncs.connection.replies.realm;
    // Only the start-up has content; the request for the message of the day is sent empty.
    if (id == kMcpStartup)
        packet.InsertSecretData(ticket.RealmStartupHead + ticket.RealmStartupData)
            .InsertString(ticket.RealmAccountName);
    if (id == kMcpStartup || id == kMcpMotd)
        packet.SendMCPPacket(session.realmSocket, id);
}

void CloseMCPConnection(Session& session) {
    Runtime& rt = session.rt;
    // Read before the reset below, which clears the flag and so limits it to one new logon.
    const bool reconnect = session.realm.RealmReconnect;
    session.realmSocket.CloseSocket();
    session.realm = {};
    session.bncs.connection.replies.realm = {};
    // With a character in the chat server's statstring, the name stays valid without the realm.
    if (IsChattingWithoutCharacter(rt))
        session.OwnCharacterName().clear();
    MarkTerminated(rt, ConnectionKind::Realm, MonitorChannel::Realm);
    // The realm logon goes through the chat connection, so it is pointless once that is down.
    if (reconnect && session.bncs.socket.IsConnected())
        LogonRealm(session.bncs, rt.settings.RealmName);
}

} // namespace qerl::services
