#pragma once

#include "app/foundation/runtime.h"

namespace qerl::ui {

/// Runs what the user has asked for, and reports what it throws, which must never reach the event loop.
template <class Action>
void Guarded(Runtime& rt, const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        ReportInternalError(rt, error.what());
    }
}

} // namespace qerl::ui
