#pragma once

#include "app/foundation/ports.h"

namespace qerl {

struct Application;

class WindowDisplay final : public Display {
public:
    explicit WindowDisplay(Application& app) : app_(app) {}

    TextPane& ChatPane() override;
    TextPane& MonitorPane(MonitorChannel channel) override;
    ListView& ChannelList() override;
    ListView& BotNetList() override;
    ListView& IRCList() override;
    void ShowSpamIndicator(std::string_view text) override;
    bool IsInForeground() override;
    void FlashWindow() override;
    void UpdateCaption() override;
    void UpdateTrayIcon() override;
    void UpdateListCaption() override;
    void UpdateConnectMenus() override;

private:
    Application& app_;
};

} // namespace qerl
