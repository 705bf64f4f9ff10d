#pragma once

#include "app/commands/session.h"

namespace qerl {

struct Application;

class CommandPorts final : public commands::Ports {
public:
    explicit CommandPorts(Application& app) : app_(app) {}

    void ShowNews() override;
    void ShowNetworkMonitor() override;
    void LoadIcons(std::string_view fileName) override;
    void UpdateInputHint() override;

private:
    Application& app_;
};

} // namespace qerl
