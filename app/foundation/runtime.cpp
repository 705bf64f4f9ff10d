#include "app/foundation/runtime.h"

#include "app/foundation/chat_output.h"

namespace qerl {

Runtime::Runtime(const Platform& platform, const CoreLibrary& core, Display& display, PluginNotifier& plugins)
    : Platform(platform),
      core(core),
      display(display),
      plugins(plugins),
      timers(clock, [this](std::string_view description) { ReportInternalError(*this, description); }),
      packet(*this) {}

std::uint32_t GetRequestCookie(Runtime& rt) {
    return rt.lasting.lastRequestCookie = rt.lasting.lastRequestCookie % 32768 + 1;
}

void ReportInternalError(Runtime& rt, std::string_view description) {
    rt.packet.ClearBuffer();
    AddChat(rt, kRed, fmt::format("Warning: Internal error ({})!", CleanText(rt.core, description)));
}

} // namespace qerl
