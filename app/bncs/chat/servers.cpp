#include "app/bncs/chat/servers.h"

// TODO: placeholders
namespace qerl::bncs {

int GetServerUptime(const Runtime&, std::string_view) {
    return {};
}

std::string GetGatewayName(const Runtime&, std::string_view, bool) {
    return {};
}

} // namespace qerl::bncs
