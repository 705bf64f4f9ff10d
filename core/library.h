#pragma once

#include "core/exports.h"
#include "core/pacing.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace qerl::core {

#define QERL_DECLARE(ordinal, name, signature) std::type_identity_t<signature> name;
QERL_CORE_EXPORTS(QERL_DECLARE)
#undef QERL_DECLARE

/// All that the library keeps between calls. `AttachPlatform` starts it afresh.
struct Library {
    const Clock* clock = nullptr;
    RandomSource* random = nullptr;

    std::string ResultText; // shared by the two-call exports
    std::uint32_t randomState = 1;
    DecayCounters decayCounters;
    SendPacingState sendPacing;
};

Library& TheLibrary();

inline std::string_view TextOf(const char* text) {
    return text ? text : "";
}

/// Keeps the text for the second call of a two-call export and returns its length.
int KeepResult(std::string text);

/// Copies the text with its terminating zero.
void CopyWholeText(std::string_view text, char* buffer);

} // namespace qerl::core
