#pragma once

#include "app/hub/plugins/plugin_interface.h"

namespace qerl::commands {

/// What the commands need of the folders that they cannot include.
class Ports {
public:
    virtual void ShowNews() = 0;
    virtual void ShowNetworkMonitor() = 0;
    virtual void LoadIcons(std::string_view fileName) = 0;
    /// Typed chat has a new target.
    virtual void UpdateInputHint() = 0;

protected:
    ~Ports() = default;
};

struct Session {
    Runtime& rt;
    bncs::Session& bncs;
    botnet::Session& botnet;
    irc::Session& irc;
    services::Session& services;
    hub::clsQerlBotv3& hub;
    hub::modPluginInterface& plugins;
    Ports& ports;
};

} // namespace qerl::commands
