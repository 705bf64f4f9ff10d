#pragma once

#include "app/hub/hub.h"
#include "app/hub/plugins/host_library.h"

namespace qerl::hub {

/// What the plug-in interface needs of the folders that it cannot include.
class PluginPorts {
public:
    virtual void SendInputLine(std::string_view text) = 0;
    virtual bool ProcessCommand(std::string_view command) = 0;
    virtual QWidget* Window(int index) = 0;
    virtual QMenuBar* MenuBar() = 0;
    /// Whether something is waiting for a dialog or a menu, as a plug-in might be.
    virtual bool IsInNestedEventLoop() = 0;

protected:
    ~PluginPorts() = default;
};

/// The program's side of the plug-ins. Without a host it tells nobody anything.
struct modPluginInterface final : PluginNotifier {
    /// Only keeps the references.
    modPluginInterface(clsQerlBotv3& hub, PluginPorts& ports) : hub(hub), ports(ports) {}
    modPluginInterface(const modPluginInterface&) = delete;
    ~modPluginInterface();

    void CallPluginConnectNotifications(ConnectionKind kind, bool connected) override;
    bool CallPluginMessageNotifications(ConnectionKind kind, int id, std::string& body, std::size_t length) override;
    bool CallPluginCommandNotifications(std::string_view command) override;

    bool PluginHostLoaded() const { return host.has_value(); }
    std::size_t PluginCount() const { return loaded.size(); }

    clsQerlBotv3& hub;
    PluginPorts& ports;

    std::vector<std::string> loaded;    // full paths, in the order of loading
    std::vector<std::string> departing; // unloaded and silenced, but their code may still be on the stack
    std::unique_ptr<Timer> departureTimer;

    int callbacksUnderWay = 0;
    ChatColor outputColor = 0;
    std::string lineTimePrefix;
    std::string profileKey;

    std::optional<HostLibrary> host; // last, so that it is the first to go
};

} // namespace qerl::hub
