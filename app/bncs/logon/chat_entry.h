#pragma once

#include "app/bncs/session.h"
#include "app/foundation/dispatch.h"

namespace qerl::bncs {

void OnEnterChat(Session& session, Message& message);
void OnChannelList(Session& session, Message& message);
void OnMessageBox(Session& session, Message& message);

} // namespace qerl::bncs
