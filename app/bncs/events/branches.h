#pragma once

#include "app/bncs/session.h"

// One function for each kind of chat event. The event's name is in its lookup form.
namespace qerl::bncs {

// users.cpp
void OnUserShown(Session& session, ChatEvent& event);
void OnUserJoined(Session& session, ChatEvent& event);
void OnUserLeft(Session& session, ChatEvent& event);
void OnUserFlags(Session& session, ChatEvent& event);

// talk.cpp; these two leave the text converted from UTF-8
void OnTalk(Session& session, ChatEvent& event);
void OnEmote(Session& session, ChatEvent& event);

// whispers.cpp
void OnWhisperReceived(Session& session, ChatEvent& event);
void OnWhisperSent(Session& session, ChatEvent& event);

// channel_entry.cpp
void OnChannelEntered(Session& session, ChatEvent& event);
void OnChannelFull(Session& session, ChatEvent& event);
void OnChannelMissing(Session& session, ChatEvent& event);
void OnChannelRestricted(Session& session, ChatEvent& event);

// server_texts.cpp
void OnBroadcast(Session& session, ChatEvent& event);
void OnInfo(Session& session, ChatEvent& event);
void OnError(Session& session, ChatEvent& event);

} // namespace qerl::bncs
