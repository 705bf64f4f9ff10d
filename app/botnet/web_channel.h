#pragma once

#include "app/botnet/session.h"

// The WebChannel service is a bot on the BotNet that shows our Battle.net channel to web users. We talk in whispers.
namespace qerl::botnet {

bool IsWebChannelService(const Session& session, std::uint32_t id);
/// The service, or whoever is on the account that relays by custom. Only decides how the bot is shown.
bool IsRelayBot(const Session& session, std::uint32_t id, std::string_view displayName);
/// Until this holds, nothing is sent to the service.
bool IsWebChannelLinked(const Session& session);

/// Greets the service, once, as soon as both it and our own account are there. Either can come first.
void OpenWebChannelIfDue(Session& session);
void NoteServiceGone(Session& session);
/// Acts on the service's "status" and "reset". False for any other text.
bool TakeServiceRequest(Session& session, std::string_view text);

/// Relays a channel event to the WebChannel, if that is on.
void SendWebChannelEvent(Session& session, const ChatEvent& event);
/// Tells the service whether its users may talk.
void SetWebChat(Session& session);
/// Introduces the program, the channel and everybody in it.
void ReportWebChannelService(Session& session);

void ReportWebChannelOnline(Session& session);
void ShowWebChannelStatus(Session& session);

} // namespace qerl::botnet
