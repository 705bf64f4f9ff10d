#pragma once

#include "app/foundation/runtime.h"

namespace qerl::profile {

/// Which proxy of the "SOCKS" list is next.
struct ProxyRotation {
    std::size_t SOCKSCursor = 0;
    bool randomStartDone = false;
};

struct Session {
    Runtime& rt;
    bool SettingsCreated = false; // this is the first start on this machine
    Secrets storedSecrets;        // as last loaded or saved; only what differs from these is written
    std::vector<std::string> ServerFileList;
    std::vector<std::string> SOCKSRecordList;
    ProxyRotation proxyRotation;
};

} // namespace qerl::profile
