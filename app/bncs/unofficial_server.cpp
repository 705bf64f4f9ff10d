#include "app/bncs/unofficial_server.h"

#include "app/foundation/chat_output.h"

#include <utility>

namespace qerl::bncs {

void WarnOfUnofficialServer(Session& session) {
    // Before chat, a server could use this to excuse itself from proving that it knows the password.
    if (!session.rt.bnet.InChat || std::exchange(session.connection.logon.UnofficialServerWarned, true))
        return;
    session.rt.bnet.DynamicPings = session.rt.bnet.UsingThirdPartyServer = true;
    AddChat(session.rt, kRed,
            "Warning: This appears to be an unofficial Battle.net server! Some features may not work correctly.");
}

} // namespace qerl::bncs
