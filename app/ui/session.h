#pragma once

#include "app/commands/session.h"

namespace qerl::ui {

/// What the windows work with.
struct Session {
    Runtime& rt;
    profile::Session& profile;
    bncs::Session& bncs;
    botnet::Session& botnet;
    commands::Session& commands;
};

} // namespace qerl::ui
