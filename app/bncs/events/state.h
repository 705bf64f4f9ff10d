#pragma once

#include "app/state/chat_event.h"
#include "platform/clock.h"

#include <optional>
#include <vector>

namespace qerl::bncs {

/// An event of a user who is not in the channel list yet.
struct HeldEvent {
    std::string user; // the lookup name
    ChatEvent event;  // as received
};

/// Dies with the connection.
struct EventState {
    std::vector<HeldEvent> ShortVisitQueue; // oldest first
    bool NamePrefixChecked = false;
    bool FieldChangeNoticeShown = false;
    bool StaffLogonNoticeShown = false;
    std::string EntryUserName; // the own name, as the first channel entry gave it
    std::string PreviousChannel;
    std::string CurrentHeir;
    std::string OwnCharacterName;
    std::string LastWhisperFrom;
    std::string LastWhisperTarget;
    bool HomeRejoinPending = false;
    int HomeReturnNotices = 0;
    bool InvisibleCheckActive = false;
    int InvisibleCheckCount = 0;
};

/// Outlives the connection.
struct ChannelMemory {
    std::string LastChannel;
    std::string ReturnChannel;
    bool VoidAtLogon = false;
    int MutedReconnects = 0;
    std::optional<Ticks> LastKickRejoinTime;
};

} // namespace qerl::bncs
