#pragma once

#include "app/hub/hub.h"

namespace qerl::hub {

/// Binds the UDP socket, unless "Disable UDP" is on.
void StartUDP(clsQerlBotv3& hub);
/// Takes one datagram; the socket's remote end is its sender.
void UDPDataArrival(clsQerlBotv3& hub, std::string_view datagram);
/// Sends a ping, or the answer to one.
void SendUDPDatagram(clsQerlBotv3& hub, std::string_view host, int port, bool answer);

} // namespace qerl::hub
