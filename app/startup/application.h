#pragma once

#include "app/startup/bncs_ports.h"
#include "app/startup/botnet_ports.h"
#include "app/startup/command_ports.h"
#include "app/startup/hub_ports.h"
#include "app/startup/plugin_ports.h"
#include "app/startup/window_display.h"
#include "app/ui/dialogs/dialogs.h"
#include "app/ui/main_window.h"

namespace qerl {

/// The whole program: the one place where its parts are constructed and wired to each other.
struct Application {
    Application(const Platform& platform, const CoreLibrary& core, const ProgramInfo& program);

    /// Loads the profile, shows the window and opens the connections.
    void Start();
    void ShutDown();

    // The ports only keep the reference; they use it once everything stands.
    WindowDisplay display{*this};
    BattleNetPorts bncsPorts{*this};
    BotNetPorts botNetPorts{*this};
    HubPorts hubPorts{*this};
    CommandPorts commandPorts{*this};
    PluginPorts pluginPorts{*this};
    hub::modPluginInterface plugins{hub, pluginPorts};

    Runtime rt;
    profile::Session profile{rt};
    hub::Sockets sockets{rt};
    bncs::Session bncs{rt, profile, sockets.wsBNCS, sockets.wsMCP, bncsPorts};
    botnet::Session botnet{rt, sockets.wsBotNet, botNetPorts};
    irc::Session irc{rt, sockets.wsIRC};
    services::Session services{rt, bncs, sockets.wsBNLS, sockets.wsMCP, sockets.wsD2GS};
    hub::clsQerlBotv3 hub{sockets, services, botnet, irc, hubPorts};

    commands::Session commands{rt, bncs, botnet, irc, services, hub, plugins, commandPorts};
    ui::Session ui{rt, profile, bncs, botnet, commands, dialogs};
    ui::frmMain window{ui};
    ui::Dialogs dialogs{ui, window};
};

} // namespace qerl
