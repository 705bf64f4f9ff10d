#pragma once

#include "app/bncs/session.h"

namespace qerl::bncs {

// The lines about users who come, go and change. Each is printed only where the profile and the user's rank ask for it.

void AnnouncePresence(Runtime& rt, const ChatEvent& event);
void AnnounceJoin(Runtime& rt, const ChatEvent& event);
void AnnounceLeave(Runtime& rt, const ChatEvent& event);
/// A second user of one name, with another ping.
void AnnounceDuplicate(Runtime& rt, const ChatEvent& event);
/// A user whom the server has given flags without ever showing him.
void AnnouncePhantom(Runtime& rt, const ChatEvent& event);
void AnnounceFlags(Session& session, const ChatEvent& event);
void AnnouncePing(Runtime& rt, const ChatEvent& event);
void AnnounceStatstring(Session& session, const ChatEvent& event);

} // namespace qerl::bncs
