#include "app/bncs/logon/connection.h"

#include "app/bncs/events/channel_list.h"
#include "app/bncs/logon/account.h"
#include "app/bncs/logon/message_builder.h"
#include "app/bncs/text_gateway.h"
#include "app/foundation/bytes.h"
#include "app/foundation/connect_status.h"

#include <utility>

namespace qerl::bncs {
namespace {

constexpr std::string_view kBinaryProtocol = "\x01";

bool UsesLegacyOpening(int product) {
    return product == kW2BN || product == kJSTR || product == kSSHR || IsFirstDiablo(product);
}

void StartBinaryProtocol(Session& session) {
    SendRawData(session.rt, session.socket, MonitorChannel::BattleNet, kBinaryProtocol);
    if (UsesLegacyOpening(session.rt.lasting.ProductIndex)) {
        BuildBNCSMessage(session, kSidLegacyOpening);
        BuildBNCSMessage(session, kSidLocale);
    } else {
        BuildBNCSMessage(session, kSidLogonHeader);
    }
    // Answering the ping before it is sent makes the server measure next to no latency.
    if (session.rt.settings.CheatLatencyCheck)
        BuildBNCSMessage(session, kSidPing);
}

void ForgetConnection(Session& session) {
    Runtime& rt = session.rt;
    for (const TimerId id :
         {TimerId::IdleCounter, TimerId::HomeChannel, TimerId::LogonTimeout, TimerId::ConnectTimeout})
        rt.timers.StopTimer(id);
    ClearConnectStatus(rt, ConnectionKind::BattleNet);
    rt.links[ConnectionKind::BattleNet].traffic = {};
    rt.links[ConnectionKind::BattleNet].OnlineSince = 0;
    ForgetLogonSecrets(session);
    rt.bnet = {};
    session.connection = {};
}

} // namespace

void StartProtocol(Session& session) {
    ClearChannelList(session);
    if (session.rt.lasting.ProductIndex == kCHAT)
        TextLogonStart(session);
    else
        StartBinaryProtocol(session);
}

void CloseBNCSConnection(Session& session) {
    Runtime& rt = session.rt;
    session.socket.CloseSocket();
    session.realmSocket.CloseSocket();
    const bool wasInChat = std::exchange(rt.bnet.InChat, false);
    if (wasInChat)
        session.ports.SendBotNetStatsUpdate();
    ForgetConnection(session);

    rt.display.UpdateConnectMenus();
    rt.display.UpdateCaption();
    if (wasInChat && rt.program.ShowTrayIcon)
        rt.display.UpdateTrayIcon();
    rt.plugins.CallPluginConnectNotifications(ConnectionKind::BattleNet, false);
}

std::string GetServerIP(const Session& session, bool mask) {
    const Connection& connection = session.connection;
    const std::string& address = connection.ProxyInUse ? connection.proxiedServer : session.socket.RemoteHostIP();
    return mask && IsDottedNumber(address) ? address.substr(0, address.rfind('.')) + ".*" : address;
}

} // namespace qerl::bncs
