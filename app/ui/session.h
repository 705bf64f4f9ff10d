#pragma once

#include "app/commands/session.h"

namespace qerl::ui {

class Dialogs;

/// What the windows work with.
struct Session {
    Runtime& rt;
    profile::Session& profile;
    bncs::Session& bncs;
    botnet::Session& botnet;
    commands::Session& commands;
    Dialogs& dialogs;
};

} // namespace qerl::ui
