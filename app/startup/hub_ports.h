#pragma once

#include "app/hub/hub.h"

namespace qerl {

struct Application;

class HubPorts final : public hub::Ports {
public:
    explicit HubPorts(Application& app) : app_(app) {}

    void SaveHistory() override;

private:
    Application& app_;
};

} // namespace qerl
