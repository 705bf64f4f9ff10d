#pragma once

#include "app/bncs/session.h"
#include "app/services/download/file_server.h"
#include "app/services/game/state.h"
#include "app/services/random/word_lists.h"

#include <list>
#include <optional>

namespace qerl::services {

/// Dies with the connection to the logon service.
struct LogonServiceState {
    std::uint32_t BNLSServerCode = 0;
    bool BNLSAuthorized = false;
};

/// Dies with the realm connection.
struct RealmState {
    bool RealmReady = false;     // the realm has accepted the ticket
    bool RealmReconnect = false; // log on again once this connection has closed
    bool RealmMotdRequested = false;
    bool RealmMayCreateGame = false;
    bool RealmListOnly = false; // the next character list is only to be shown
    bool CharacterLoggedOn = false;
    std::string PendingCharacter;
};

struct Session {
    Runtime& rt;
    bncs::Session& bncs;
    clsSocket& logonServiceSocket;
    clsSocket& realmSocket;
    clsSocket& gameSocket;

    LogonServiceState logonService;
    RealmState realm;
    GameState game;
    std::optional<Ticks> LastGameCreateTime;
    std::list<clsFileServer> FileDownloads;
    WordLists words;

    /// The realm character in use. The chat server names it too, in the own statstring.
    std::string& OwnCharacterName() const { return bncs.connection.events.OwnCharacterName; }
};

} // namespace qerl::services
