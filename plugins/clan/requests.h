/*
 * Declares the clan requests, which queue a message and return without waiting for an answer.
 */
#pragma once

#include "plugins/clan/session.h"

namespace tovrel {

/// These two do nothing outside a clan.
void RequestClanMotd(Session& session);
void RequestMemberList(Session& session);

// From here on membership is not checked, so the message is queued even outside a clan.
void RequestDisband(Session& session);
void RequestInvitation(Session& session, std::string_view name);
void RequestRemoval(Session& session, std::string_view name);
void RequestRankChange(Session& session, std::string_view name, int rank);
void SetClanMotd(Session& session, std::string_view text);

} // namespace tovrel
