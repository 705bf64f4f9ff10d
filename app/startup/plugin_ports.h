#pragma once

#include "app/hub/plugins/plugin_interface.h"

namespace qerl {

struct Application;

class PluginPorts final : public hub::PluginPorts {
public:
    explicit PluginPorts(Application& app) : app_(app) {}

    void SendInputLine(std::string_view text) override;
    bool ProcessCommand(std::string_view command) override;
    QWidget* Window(int index) override;
    QMenuBar* MenuBar() override;
    bool IsInNestedEventLoop() override;

private:
    Application& app_;
};

} // namespace qerl
