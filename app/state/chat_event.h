#pragma once

#include "app/state/flags.h"

#include <string>
#include <string_view>

namespace qerl {

enum ChatEventId : std::uint32_t {
    kEventUserShown = 0x01,
    kEventJoin = 0x02,
    kEventLeave = 0x03,
    kEventWhisperReceived = 0x04,
    kEventTalk = 0x05,
    kEventBroadcast = 0x06,
    kEventChannel = 0x07,
    kEventUserFlags = 0x09,
    kEventWhisperSent = 0x0A,
    kEventChannelFull = 0x0D,
    kEventChannelMissing = 0x0E,
    kEventChannelRestricted = 0x0F,
    kEventInfo = 0x12,
    kEventError = 0x13,
    kEventEmote = 0x17,
};

/// What an official server puts into the fields that it no longer uses.
inline constexpr std::uint32_t kUnusedField = 0xBAADF00D;

/// Where a server puts users that it has thrown out of a channel.
inline constexpr std::string_view kTheVoid = "The Void";

struct ChatEvent {
    std::uint32_t eventId = 0;
    UserFlags flags = 0;
    int ping = 0;
    std::uint32_t address = 0;
    std::uint32_t accountNumber = kUnusedField;
    std::uint32_t regAuthority = kUnusedField;
    std::string name;
    std::string text;
};

} // namespace qerl
