#include "app/bncs/logon/challenge.h"

#include "app/bncs/chat/requests.h"
#include "app/bncs/logon/account.h"
#include "app/bncs/logon/completion.h"
#include "app/bncs/logon/message_builder.h"
#include "app/bncs/logon/server_files.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/connect_status.h"

#include <utility>

namespace qerl::bncs {
namespace {

void ShowHeldStatus(Runtime& rt) {
    FlushConnectStatus(rt, ConnectionKind::BattleNet);
    ClearConnectStatus(rt, ConnectionKind::BattleNet);
}

/// A connection's first challenge means that the server accepts the product.
void AcceptChallenge(Session& session) {
    if (std::exchange(session.connection.logon.challenged, true))
        return;
    ShowHeldStatus(session.rt);
    BuildBNCSMessage(session, kSidIconFile);
    RequestFileTime(session, kLogonProbe, 0);
    // A third-party server may never answer the probe.
    if (session.rt.bnet.UsingThirdPartyServer)
        BeginAccountLogon(session);
}

void CheckSignature(Session& session) {
    LogonState& logon = session.connection.logon;
    if (logon.NLSRevision > 0 && logon.ServerSignature.empty()) {
        AddChat(session.rt, kRed, "Server did not send a validation signature!");
        ++logon.UnofficialServerScore;
    }
    logon.WaitingForBNLS = true;
    session.ports.VerifyServerSignature();
}

} // namespace

void OnPing(Session& session, Message& message) {
    Runtime& rt = session.rt;
    if (rt.bnet.InChat || !(rt.settings.IgnorePingCheck || rt.settings.CheatLatencyCheck))
        rt.packet.InsertData(message.body).SendBNCSPacket(session.socket, kSidPing);
}

void OnLogonHeader(Session& session, Message& message) {
    const int logonType = message.ReadSignedDWORD();
    const std::uint32_t serverToken = message.ReadDWORD();
    const std::uint32_t udpValue = message.ReadDWORD();
    // The time, archive and formula of the game-version check, which is not performed.
    message.ReadFileTime();
    message.ReadString();
    message.ReadString();

    LogonState& logon = session.connection.logon;
    logon.ServerToken = serverToken;
    logon.UDPValue = udpValue;
    logon.NLSRevision = logonType;
    logon.ServerSignature = message.ReadRest();

    ShowHeldStatus(session.rt);
    SetLogonProtocol(session, logonType);
    CheckSignature(session);
    AcceptChallenge(session);
}

void OnChallenge(Session& session, Message& message) {
    session.connection.logon.ServerToken = message.ReadDWORD();
    AcceptChallenge(session);
}

void OnChallengeWithUdp(Session& session, Message& message) {
    session.connection.logon.UDPValue = message.ReadDWORD();
    OnChallenge(session, message);
}

} // namespace qerl::bncs
