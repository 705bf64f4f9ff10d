#pragma once

#include "app/state/links.h"

namespace qerl {

/// What every subsystem may ask of the main window.
class Display {
public:
    virtual TextPane& ChatPane() = 0;
    /// Loads the network monitor, without showing it, if need be.
    virtual TextPane& MonitorPane(MonitorChannel channel) = 0;
    virtual ListView& ChannelList() = 0;
    virtual ListView& BotNetList() = 0;
    virtual ListView& IRCList() = 0;

    /// Shown in the input line while that is empty; the empty text takes it away.
    virtual void ShowSpamIndicator(std::string_view text) = 0;
    virtual bool IsInForeground() = 0;
    virtual void FlashWindow() = 0;

    virtual void UpdateCaption() = 0;
    virtual void UpdateTrayIcon() = 0;
    virtual void UpdateListCaption() = 0;
    virtual void UpdateConnectMenus() = 0;

protected:
    ~Display() = default;
};

/// Tells the loaded plug-ins, if there are any, what happens.
class PluginNotifier {
public:
    virtual void CallPluginConnectNotifications(ConnectionKind kind, bool connected) = 0;
    /// True when a plug-in blocks the message. One may change the body's bytes. `length` counts the header too.
    virtual bool CallPluginMessageNotifications(ConnectionKind kind, int id, std::string& body, std::size_t length) = 0;
    /// True when a plug-in knows the command.
    virtual bool CallPluginCommandNotifications(std::string_view command) = 0;

protected:
    ~PluginNotifier() = default;
};

} // namespace qerl
