#pragma once

#include <cstdint>

namespace qerl {

using UserFlags = std::uint32_t;
inline constexpr UserFlags kUserRepresentative = 0x01;
inline constexpr UserFlags kUserOperator = 0x02;
inline constexpr UserFlags kUserSpeaker = 0x04;
inline constexpr UserFlags kUserAdministrator = 0x08;
inline constexpr UserFlags kUserNoUdp = 0x10;
inline constexpr UserFlags kUserSquelched = 0x20;
inline constexpr UserFlags kUserGuest = 0x40;

constexpr bool IsSpecialUser(UserFlags flags) {
    return (flags & (kUserRepresentative | kUserSpeaker | kUserAdministrator)) != 0;
}

using ChannelFlags = std::uint32_t;
inline constexpr ChannelFlags kChannelPublic = 0x01;
inline constexpr ChannelFlags kChannelModerated = 0x02;
inline constexpr ChannelFlags kChannelRestricted = 0x04;
inline constexpr ChannelFlags kChannelSilent = 0x08;
inline constexpr ChannelFlags kChannelSystem = 0x10;
inline constexpr ChannelFlags kChannelProductSpecific = 0x20;
inline constexpr ChannelFlags kChannelGlobal = 0x1000;

/// Rights in the user database: bit n stands for the letter 'A' + n.
using FlagLetters = std::uint32_t;

constexpr FlagLetters FlagLetter(char letter) {
    return FlagLetters{1} << (letter - 'A');
}

/// The bits of `OpenWindowFlags`.
enum WindowFlag : std::uint32_t {
    kBattleNetSetupWindow = 1,
    kBotNetSetupWindow = 2,
    kIRCSetupWindow = 4,
    kAboutWindow = 8,
};

} // namespace qerl
