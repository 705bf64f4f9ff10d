#include "app/hub/hub.h"

#include "app/hub/connect.h"
#include "app/hub/socket_events.h"
#include "app/hub/udp.h"

namespace qerl::hub {
namespace {

constexpr const SocketEvents* kStreams[] = {&kBattleNetEvents, &kRealmEvents, &kLogonServiceEvents,
                                            &kBotNetEvents,    &kIRCEvents,   &kGameServerEvents};

} // namespace

clsQerlBotv3::clsQerlBotv3(Sockets& sockets, services::Session& services, botnet::Session& botnet, irc::Session& irc,
                           Ports& ports)
    : rt(sockets.rt),
      sockets(sockets),
      bncs(services.bncs),
      services(services),
      botnet(botnet),
      irc(irc),
      ports(ports) {
    for (const SocketEvents* events : kStreams) {
        clsSocket& socket = sockets.*events->socket;
        socket.OnConnect = [this, events] { events->OnConnect(*this); };
        socket.OnDataArrival = [this, events](std::size_t) { events->OnDataArrival(*this); };
        socket.OnClose = [this, events] { events->OnClose(*this); };
        socket.OnError = [this, events](int number) { events->OnError(*this, number); };
    }
    sockets.wsUDP.OnDataArrival = [this](std::size_t) { UDPDataArrival(*this, this->sockets.wsUDP.GetData()); };
}

clsQerlBotv3::~clsQerlBotv3() {
    for (const SocketEvents* events : kStreams) {
        clsSocket& socket = sockets.*events->socket;
        socket.CloseSocket(); // from here on, the close is the only event it can raise
        socket.OnClose = nullptr;
    }
    sockets.wsUDP.CloseSocket();
}

void Init(clsQerlBotv3& hub) {
    if (hub.rt.settings.ConnectToBattleNet) {
        OpenConnection(hub, ConnectionKind::BattleNet);
        OpenConnection(hub, ConnectionKind::LogonService);
    }
    OpenConnection(hub, ConnectionKind::BotNet);
    OpenConnection(hub, ConnectionKind::IRC);
}

} // namespace qerl::hub
