#pragma once

#include "app/profile/session.h"

namespace qerl::ui {

/// What the windows work with.
struct Session {
    Runtime& rt;
    profile::Session& profile;
};

} // namespace qerl::ui
