#pragma once

#include "app/services/session.h"

namespace qerl::services {

/// Fetches a file into the program folder, never through a proxy. Does nothing on the classic chat API.
void StartFileDownload(Session& session, std::string_view host, int port, std::string_view name,
                       std::uint64_t fileTime);

} // namespace qerl::services
