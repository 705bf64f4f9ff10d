#pragma once

#include "app/botnet/session.h"

namespace qerl::botnet {

/// "write", "read" or "restricted".
std::string GetBotNetAccessText(std::uint32_t access);
/// "main (with write access)". Our own entry is `session.connection.own`.
std::string DescribeDatabase(const BotNetUser& user);

/// Lines joined by CR LF. Both take the handles of `FindBotNetUser`.
std::string GetBotNetUserToolTip(Session& session, std::string_view handle);
void ShowBotNetWhois(Session& session, std::string_view handle);

} // namespace qerl::botnet
