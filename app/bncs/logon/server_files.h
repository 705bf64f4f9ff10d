#pragma once

#include "app/bncs/session.h"
#include "app/foundation/dispatch.h"

namespace qerl::bncs {

/// The answer to the request for this file's time starts the account logon.
inline constexpr std::string_view kLogonProbe = "icons_STAR.bni";
/// The answer for this one ends the listing of a channel's users.
inline constexpr std::string_view kListingProbe = "bnserver.ini";

void OnAdBanner(Session& session, Message& message);
void OnIconFile(Session& session, Message& message);
/// The server answers in order, so the times of three files also serve as marks in the stream.
void OnFileTime(Session& session, Message& message);

} // namespace qerl::bncs
