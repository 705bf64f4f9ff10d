#pragma once

#include "app/bncs/session.h"

#include <span>

namespace qerl::bncs {

/// Shows the cached news and asks for what is newer.
void RequestNews(Session& session);
/// With a clan tag, asks for the user's membership instead.
void RequestProfile(Session& session, std::string_view name, std::uint32_t clanTag);
void RequestUserData(Session& session, std::string_view name, std::string_view kind,
                     std::span<const std::string_view> keys);
void RequestFileTime(Session& session, std::string_view fileName, std::uint32_t tag);

} // namespace qerl::bncs
