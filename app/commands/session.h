#pragma once

#include "app/hub/hub.h"

namespace qerl::commands {

struct Session {
    Runtime& rt;
    bncs::Session& bncs;
    botnet::Session& botnet;
    irc::Session& irc;
    services::Session& services;
    hub::clsQerlBotv3& hub;
};

} // namespace qerl::commands
