#pragma once

#include "app/botnet/session.h"

namespace qerl {

struct Application;

class BotNetPorts final : public botnet::Ports {
public:
    explicit BotNetPorts(Application& app) : app_(app) {}

    std::string GetServerIP() override;
    std::string GetGatewayName(std::string_view address, bool withSuffix) override;
    std::size_t SendQueueLength() override;
    void SendInputLine(std::string_view text, bool raw) override;
    void SendRelayedLine(std::string_view text, bool emote) override;

private:
    Application& app_;
};

} // namespace qerl
