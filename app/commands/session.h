#pragma once

#include "app/botnet/session.h"
#include "app/irc/session.h"
#include "app/services/session.h"

namespace qerl::commands {

struct Session {
    Runtime& rt;
    bncs::Session& bncs;
    botnet::Session& botnet;
    irc::Session& irc;
    services::Session& services;
};

} // namespace qerl::commands
