#pragma once

#include "platform/clock.h"

#include <string>
#include <string_view>

namespace qerl {

inline constexpr std::string_view ProgramName = "QerlBot";
inline constexpr std::string_view ProgramDescription = "Battle.net chat client";
inline constexpr std::string_view ProgramVersionText = "3.01";

inline constexpr struct {
    int major = 3;
    int minor = 1;
    int revision = 575;
} ProgramVersion;

/// What start-up finds out once.
struct ProgramInfo {
    std::string ProgramFolder; // ends with "/"
    std::string ProfileName;   // empty for the default profile
    bool ShowTrayIcon = true;
    bool ServiceMode = false;
    Ticks StartTicks = 0;
};

} // namespace qerl
