#pragma once

#include "app/state/shared_state.h"

namespace qerl::fuzz {

/// Where an input starts. With no setup step, or one of zeros, that is logged on with the usual settings.
struct Setup {
    explicit Setup(std::string_view bytes = {});

    unsigned product;     // a `Product`, or 0 for the target's own
    unsigned withheld;    // how many of the last messages of the peer's opening are not sent: above 0, mid-logon
    unsigned variant;     // the target's own choice, such as a protocol version
    std::string switches; // each bit turns one setting round
};

void ApplySetup(SharedState& state, const Setup& setup);

} // namespace qerl::fuzz
