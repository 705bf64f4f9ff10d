#pragma once

#include "core/encryption.h"
#include "core/exports.h"
#include "core/pacing.h"
#include "core/records.h"

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace qerl::core {

#define QERL_DECLARE(ordinal, name, signature) std::type_identity_t<signature> name;
QERL_CORE_EXPORTS(QERL_DECLARE)
#undef QERL_DECLARE

/// All that the library keeps between calls. `AttachPlatform` starts it afresh.
struct Library {
    const Clock* clock = nullptr;
    RandomSource* random = nullptr;

    std::string ResultText; // shared by the two-call exports
    std::uint32_t ResultFlags = 0;
    std::string PatternListText;
    UserDatabase DatabaseList;
    RecordList<std::uint32_t, BotNetUser> BotNetUserList; // by id
    RecordList<std::string, ChannelUser> ChannelUserList; // by name
    RecordList<std::string, IRCUser> IRCUserList;         // by lower-cased nick
    std::map<std::string, NamedTextEntry> NamedTextList;  // by name
    std::vector<std::string> PatternList;                 // oldest first

    std::uint32_t randomState = 1;
    DecayCounters decayCounters;
    SendPacingState sendPacing;
    Encryption encryption;
};

Library& TheLibrary();

inline std::string_view TextOf(const char* text) {
    return text ? text : "";
}

/// A text as the record lists store it and look for it.
inline std::string_view FieldOf(const char* text) {
    return TextOf(text).substr(0, kLongestField);
}

/// Keeps the text for the second call of a two-call export and returns its length.
int KeepResult(std::string text);

/// Copies the text with its terminating zero.
void CopyWholeText(std::string_view text, char* buffer);

} // namespace qerl::core
