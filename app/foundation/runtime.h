#pragma once

#include "app/foundation/core_library.h"
#include "app/foundation/output_state.h"
#include "app/foundation/packet_buffer.h"
#include "app/foundation/ports.h"
#include "app/foundation/timer_table.h"
#include "app/state/shared_state.h"
#include "platform/platform.h"

namespace qerl {

/// What every subsystem works with: the shared state, the operating system's services, and the foundation's own.
struct Runtime : SharedState, Platform {
    Runtime(const Platform& platform, const CoreLibrary& core, Display& display, PluginNotifier& plugins);
    Runtime(const Runtime&) = delete;

    const CoreLibrary& core;
    Display& display;
    PluginNotifier& plugins;
    TimerTable timers;
    clsPacketBuffer packet;
    OutputState output;
};

inline Ticks GetPreciseTicks(const Runtime& rt) {
    return rt.clock.Now();
}

inline Ticks MillisecondsSince(const Runtime& rt, Ticks then) {
    return GetPreciseTicks(rt) - then;
}

/// Numbers the requests whose answers must be told apart: 1 to 32768, then 1 again.
std::uint32_t GetRequestCookie(Runtime& rt);

/// Reports an exception that got as far as a timer or a socket event.
void ReportInternalError(Runtime& rt, std::string_view description);

} // namespace qerl
