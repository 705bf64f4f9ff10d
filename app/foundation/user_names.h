#pragma once

#include "app/foundation/runtime.h"

namespace qerl {

/// The name as server commands need it: the Diablo II products put a "*" before an account.
std::string MangleName(const Runtime& rt, std::string_view name);
/// The account of "character*account".
std::string_view UnmangleName(std::string_view name);
/// Drops the number that tells two logons of one account apart, and keeps a gateway.
std::string NormalizeQueryName(std::string_view name);

/// Whether a "Username" is a key of the classic chat API, and thereby a secret.
bool IsClassicChatApiKey(std::string_view username);

/// Whether the program is in the channel and the BotNet database that the profile calls its base.
bool IsAtBase(const Runtime& rt);
void UpdateAtBase(Runtime& rt);

/// Whether the user database silences this user, which it can do only at the base.
bool GetUserAccessFlags(const Runtime& rt, std::string_view name);

} // namespace qerl
