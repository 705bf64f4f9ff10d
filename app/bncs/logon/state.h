#pragma once

#include "app/foundation/core_logon.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace qerl::bncs {

enum class LogonStep { None, LogonPending, EmailPending, ProofAccepted };

struct Advertisement {
    std::uint32_t id = 0;
    std::uint32_t extension = 0;
    std::uint64_t fileTime = 0;
    std::string file;
    std::string link;
};

/// Dies with the connection.
struct LogonState {
    bool challenged = false;
    int LogonProtocol = 0; // 0 X-SHA1, 1 and 2 the revisions of NLS
    std::uint32_t ClientToken = 0;
    std::uint32_t ServerToken = 0;
    std::uint32_t UDPValue = 0;
    bool UDPReplySent = false;
    LogonStep BNCSLogonState = LogonStep::None;
    std::deque<std::string> BNCSRequestList; // the accounts of the unanswered requests
    std::string PasswordHash;
    std::optional<LogonContext> CurrentLogonContext;
    std::optional<std::string> PendingNewPassword; // held while an NLS password change is under way
    bool serverUnproven = false;                   // its last NLS proof was wrong, and it has no excuse
    bool RealmLogonPending = false;                // entering chat waits for the realm's answer

    int NLSRevision = 0;
    std::string ServerSignature;
    bool WaitingForBNLS = false;

    int UnofficialServerScore = 0;
    bool UnofficialServerWarned = false;
    std::string RandomCountryName;
    std::string DiabloCharacterText;

    std::string OwnStatProduct;
    std::string ChannelListText;
};

} // namespace qerl::bncs
