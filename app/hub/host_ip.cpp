#include "app/hub/host_ip.h"

#include "app/foundation/chat_output.h"

namespace qerl::hub {

std::unique_ptr<Lookup> GetHostIP(Runtime& rt, const std::string& host, Network::Resolved resolved) {
    return rt.network.Resolve(host, [&rt, host, resolved = std::move(resolved)](const std::string& address) {
        try {
            if (address.empty())
                AddChat(rt, kRed, fmt::format("Could not resolve host ({})!", CleanText(rt.core, host)));
            resolved(address);
        } catch (const std::exception& error) {
            ReportInternalError(rt, error.what());
        }
    });
}

} // namespace qerl::hub
