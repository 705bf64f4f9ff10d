#pragma once

#include "app/botnet/session.h"
#include "app/hub/proxy_handshake.h"
#include "app/hub/sockets.h"
#include "app/irc/session.h"
#include "app/services/session.h"

#include <map>
#include <optional>

namespace qerl::hub {

/// What the hub needs of the folders that it cannot include.
class Ports {
public:
    virtual void SaveHistory() = 0;

protected:
    ~Ports() = default;
};

struct ProxyTarget {
    std::string host;
    int port = 0;
    int method = kSocks5; // the one in use: SOCKS4 while falling back
    std::string targetHost;
    int targetPort = 0;
};

/// One try at Battle.net. It lasts until the next one is scheduled, which depends on how far it got.
struct Attempt {
    std::optional<ProxyTarget> proxy;
    bool BNCSConnected = false;
    bool proxyRecorded = false;
};

/// The hub's session. While it exists, it takes the events of the sockets and hands them to the protocols.
struct clsQerlBotv3 {
    clsQerlBotv3(Sockets& sockets, services::Session& services, botnet::Session& botnet, irc::Session& irc,
                 Ports& ports);
    clsQerlBotv3(const clsQerlBotv3&) = delete;
    ~clsQerlBotv3();

    Runtime& rt;
    Sockets& sockets;
    bncs::Session& bncs;
    services::Session& services;
    botnet::Session& botnet;
    irc::Session& irc;
    Ports& ports;

    Attempt attempt;
    bool Socks4Fallback = false;
    ProxyHandshake battleNetProxy{rt, sockets.wsBNCS, MonitorChannel::BattleNet};
    ProxyHandshake realmProxy{rt, sockets.wsMCP, MonitorChannel::Realm};

    std::map<ConnectionKind, Ticks> LastReconnectTime;
    int BotNetStatsTicks = 0;
    int HistorySaveTicks = 0;
};

/// Opens the configured connections.
void Init(clsQerlBotv3& hub);

} // namespace qerl::hub
