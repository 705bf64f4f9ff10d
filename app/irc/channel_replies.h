/*
 * Declares handlers that each take one parsed server line; those for topics and names gather parts
 * in the session, so OnNamesEnd has to follow the OnNames calls it sums up.
 */
#pragma once

#include "app/irc/line.h"
#include "app/irc/session.h"

// The numeric replies about a channel.
namespace qerl::irc {

void OnChannelListed(Session& session, const Line& line);
void OnChannelModes(Session& session, const Line& line);
void OnNoTopic(Session& session, const Line& line);
void OnTopicText(Session& session, const Line& line);
void OnTopicSetter(Session& session, const Line& line);
void OnNames(Session& session, const Line& line);
void OnNamesEnd(Session& session, const Line& line);
void OnKnock(Session& session, const Line& line);

} // namespace qerl::irc
