#pragma once

#include <array>
#include <string_view>

// The keys of Battle.net's user-data requests. Replies list their values in the same order.
namespace qerl {

// clang-format off
inline constexpr std::array<std::string_view, 15> SystemKeys{
    R"(System\Account Created)", R"(System\Username)", R"(System\Last Logon)", R"(System\Last Logoff)",
    R"(System\Time Logged)", R"(System\AuthLevel)", R"(System\League)", R"(System\Icon)", R"(System\MFT Bytes)",
    R"(System\MFT Last Write)", R"(System\MFT Time Logged)", R"(System\IP)", R"(System\Port)", R"(System\Friends)",
    R"(System\Flags)"};

#define QERL_RESULT_KEYS(prefix) \
    prefix "Wins", prefix "Losses", prefix "Disconnects", prefix "Last Game", prefix "Last Game Result"

inline constexpr std::array<std::string_view, 25> RecordKeys{
    QERL_RESULT_KEYS(R"(Record\SSHR\0\)"), QERL_RESULT_KEYS(R"(Record\STAR\0\)"), QERL_RESULT_KEYS(R"(Record\SEXP\0\)"),
    QERL_RESULT_KEYS(R"(Record\JSTR\0\)"), QERL_RESULT_KEYS(R"(Record\W2BN\0\)")};

#define QERL_LADDER_KEYS(ladder) \
    QERL_RESULT_KEYS("Record" ladder), "Record" ladder "Rating", "Record" ladder "High Rating", \
    "Record" ladder "High Rank", "DynKey" ladder "Rank", "Record" ladder "Season", "Record" ladder "Day", \
    "Record" ladder "Day Games"

/// "?" stands for the product code.
inline constexpr std::array<std::string_view, 26> LadderKeys{
    R"(Record\?\League)", R"(Record\?\Icon)", QERL_LADDER_KEYS(R"(\?\1\)"), QERL_LADDER_KEYS(R"(\?\3\)")};

#undef QERL_LADDER_KEYS
#undef QERL_RESULT_KEYS

inline constexpr std::array<std::string_view, 4> ProfileKeys{
    R"(profile\sex)", R"(profile\age)", R"(profile\location)", R"(profile\description)"};

inline constexpr std::array<std::string_view, 3> AccountTimeKeys{
    R"(System\Account Created)", R"(System\Last Logoff)", R"(System\Time Logged)"};
// clang-format on

} // namespace qerl
