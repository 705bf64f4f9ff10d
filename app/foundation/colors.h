#pragma once

#include "platform/views.h"

namespace qerl {

inline constexpr ChatColor kWhite = 0xFFFFFF;
inline constexpr ChatColor kNearWhite = 0xF0FFFF; // talk and its brackets
inline constexpr ChatColor kLightGrey = 0xBEBEBE; // whispers, sent traffic
inline constexpr ChatColor kGrey = 0x7F7F7F;      // notices
inline constexpr ChatColor kRed = 0x3232FF;       // errors and warnings
inline constexpr ChatColor kGreen = 0x32FF32;     // success, joins and leaves
inline constexpr ChatColor kYellow = 0x4BFFFF;    // what a server has to say
inline constexpr ChatColor kCyan = 0xFFFF00;
inline constexpr ChatColor kLightBlue = 0xE1C896; // tags such as "(Hex)"

inline constexpr ChatColor kOwnNameColor = 0xEFD050;
inline constexpr ChatColor kOtherNameColor = 0x96FF32;
inline constexpr ChatColor kSquelchedColor = 0x0000F0;
inline constexpr ChatColor kStaffColor = 0xF000F0;

} // namespace qerl
