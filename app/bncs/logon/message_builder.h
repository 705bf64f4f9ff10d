#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

/// Builds and sends a message that needs nothing but the session's state. Does nothing for any other id.
void BuildBNCSMessage(Session& session, int id);
void SendEnterChat(Session& session, std::string_view account, std::string_view statstring);
/// Adds an account's name to the message being built. A key of the classic chat API stays out of the trace.
clsPacketBuffer& InsertAccountName(Runtime& rt, std::string_view name);
/// Adds the platform's code and the product's.
clsPacketBuffer& InsertClientCodes(Runtime& rt);
/// Joins the channel even if it has to be created; on the text gateway, by the command.
void JoinChannel(Session& session, std::string_view channel);

} // namespace qerl::bncs
