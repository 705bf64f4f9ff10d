#pragma once

#include "app/botnet/session.h"
#include "app/foundation/dispatch.h"

// What the server sends only to be shown.
namespace qerl::botnet {

void ReportProtocol(Runtime& rt, std::string_view name);

void HandleCycle(Session& session, Message& message);
void HandleViolation(Session& session, Message& message);
void HandleServerVersion(Session& session, Message& message);
void HandleChatControl(Session& session, Message& message);
void HandleAdministrationReply(Session& session, Message& message);

} // namespace qerl::botnet
