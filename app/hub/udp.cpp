/*
 * Runs the UDP socket: binds it, reports pings, answers them while a game is joined, and keeps the
 * token from Battle.net's port probe. A datagram starts with a number that says what it is. Pings
 * are taken from any sender, the token from the server's address alone.
 */
#include "app/hub/udp.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/packet_reader.h"
#include "app/foundation/socket_errors.h"

namespace qerl::hub {
namespace {

enum DatagramId : std::uint32_t { kPing = 3, kPortProbe = 5, kPingFollowUp = 6 };

void OnPing(clsQerlBotv3& hub, bool isAnswer) {
    Runtime& rt = hub.rt;
    clsSocket& socket = hub.sockets.wsUDP;
    const Endpoint sender{socket.RemoteHostIP(), static_cast<std::uint16_t>(socket.RemotePort())};
    AddChat(rt, kGrey, fmt::format("UDP ping received from {}:{}.", sender.address, sender.port));
    // An answer is not answered again, or two programs would ping each other without end.
    if (isAnswer || !rt.bnet.GameJoined)
        return;
    SendUDPDatagram(hub, sender.address, sender.port, true);
    // Goes to the same sender, because SendUDPDatagram has left the socket's remote end set to it.
    rt.packet.InsertDWORD(RandomLong(rt.core)).SendUDPPacket(socket, kPingFollowUp);
}

void HandleDatagram(clsQerlBotv3& hub, PacketReader datagram) {
    const clsSocket& server = hub.sockets.wsBNCS;
    // The sender counts as the server when its IP matches that of the standing Battle.net
    // connection. While there is none, no token is taken.
    const bool fromServer = server.IsConnected() && hub.sockets.wsUDP.RemoteHostIP() == server.RemoteHostIP();
    const std::uint32_t id = datagram.ReadDWORD();
    if (id == kPing)
        OnPing(hub, datagram.ReadDWORD() != 0);
    if (!fromServer)
        return;
    if (id == kPortProbe)
        hub.rt.bnet.UDPToken = datagram.ReadDWORD();
    AddChat(hub.rt, kGrey, "UDP port probe received from Battle.net.");
}

} // namespace

void StartUDP(clsQerlBotv3& hub) {
    Runtime& rt = hub.rt;
    if (rt.settings.DisableUDP)
        return;
    hub.sockets.wsUDP.SetProtocol(SocketProtocol::Udp);
    // A failed bind is reported and not tried again here.
    if (const SocketError error = hub.sockets.wsUDP.Bind(rt.settings.UDPPort); error != kNoSocketError)
        AddChat(rt, kRed,
                fmt::format("Could not bind UDP port {}: {}", rt.settings.UDPPort, GetErrorDescription(error)));
    else
        AddChat(rt, kGreen, "UDP communication subsystem online.");
}

void UDPDataArrival(clsQerlBotv3& hub, std::string_view datagram) {
    try {
        HandleDatagram(hub, PacketReader(datagram));
    } catch (const MessageError&) {
        return; // anyone can send us a short datagram; it deserves no line
    }
}

void SendUDPDatagram(clsQerlBotv3& hub, std::string_view host, int port, bool answer) {
    hub.sockets.wsUDP.SetRemote(host, port);
    hub.rt.packet.InsertDWORD(answer ? 1 : 0).SendUDPPacket(hub.sockets.wsUDP, kPing);
}

} // namespace qerl::hub
