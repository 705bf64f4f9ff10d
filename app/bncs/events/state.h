#pragma once

#include "app/state/chat_event.h"
#include "platform/clock.h"

namespace qerl::bncs {

/// Dies with the connection.
struct EventState {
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
};

} // namespace qerl::bncs
