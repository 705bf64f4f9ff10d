#pragma once

#include "platform/clock.h"
#include "platform/random_source.h"
#include "platform/views.h"

#include <cstdint>

// What QerlBotCore exports: ordinal, name and signature, declared once for the library and for the program.
//
// Texts are zero-terminated and in code page 1252; a null text counts as empty. Truth is 1 or 0. Buffers carry no
// length, so the program calls these only through the wrappers of app/foundation, which size them. A two-call export
// computes its text when the buffer is null and returns the length; called again with a buffer, it copies that text.
// clang-format off
#define QERL_CORE_EXPORTS(X) \
    /* The library itself */ \
    X(79, ReservedEntry, int(int, int, int, int, int, int, int)) \
    X(84, AttachPlatform, void(const Clock* clock, RandomSource* random)) \
    /* User database */ \
    \
    /* Record lists */ \
    \
    /* Patterns */ \
    \
    /* Time */ \
    X(31, AddDaysToFileTime, std::uint64_t(const std::uint64_t* time, std::uint32_t days)) \
    X(32, Subtract32, int(int a, int b)) \
    X(36, SplitMilliseconds, int(const std::uint64_t* span, int* days, int* hours, int* minutes, int* seconds)) \
    X(37, Subtract64, std::uint64_t(const std::uint64_t* a, const std::uint64_t* b)) \
    X(38, MulDiv1000, std::uint64_t(const std::uint64_t* a, const std::uint64_t* b)) \
    X(40, IsGreater64, int(const std::uint64_t* a, std::uint32_t b)) \
    X(52, SplitSeconds, int(const std::uint64_t* span, int* days, int* hours, int* minutes, int* seconds)) \
    X(76, AddSeconds64, std::uint64_t(const std::uint64_t* milliseconds, std::uint32_t seconds)) \
    /* Text, random numbers and views */ \
    X(39, SanitizeText, int(const char* text, char* buffer)) \
    X(42, GetRandomNumber, std::uint32_t(int seed)) \
    X(43, HandleLinkClick, int(TextPane* pane, const char* link)) \
    X(44, AppendColoredText, int(TextPane* pane, int italic, ChatColor color, const char* text)) \
    X(45, RedrawWindowNow, int(ListView* list)) \
    /* Pacing */ \
    X(51, CheckSendDelay, int(const char* text, int* wait)) \
    X(81, UpdateDecayCounter, std::uint32_t(int index, std::uint32_t amount)) \
    /* Hashes, logon and chat encryption */ \
    \
    /* End of the table */
// clang-format on

namespace qerl::core {

using AnyExport = void();

/// The library's one symbol: the function of an ordinal, or null for one that is not assigned.
using ExportLookup = AnyExport*(int ordinal);
inline constexpr const char* kLookupSymbol = "QerlBotCoreExport";

} // namespace qerl::core
