#pragma once

#include "app/services/session.h"

#include <optional>
#include <string>

namespace qerl::services {

/// Why that file cannot be fetched now, or nothing when it can.
std::optional<std::string> RefusedDownload(const Session& session, std::string_view name);

/// Fetches a file into the program folder, never through a proxy. Does nothing on the classic chat API.
void StartFileDownload(Session& session, std::string_view host, int port, std::string_view name,
                       std::uint64_t fileTime);

} // namespace qerl::services
