#pragma once

#include "app/botnet/session.h"

// Only the users of the databases in the profile's mask are announced.
namespace qerl::botnet {

inline constexpr int kReasonLeft = 7;

void AnnounceArrival(Session& session, const BotNetUser& user);
void AnnounceChange(Session& session, const BotNetUser& user, const BotNetUserChange& before);
void AnnounceDeparture(Runtime& rt, const BotNetUser& user, int reason);

} // namespace qerl::botnet
