#pragma once

#include "app/foundation/dispatch.h"
#include "app/services/session.h"

namespace qerl::services {

enum CharacterFlag : std::uint16_t {
    kHardcoreCharacter = 0x04,
    kExpansionCharacter = 0x20,
    kLadderCharacter = 0x40,
};

/// Whether the chat server knows the program by its product alone.
bool IsChattingWithoutCharacter(const Runtime& rt);

/// The answer logs a character on, unless one is or `RealmListOnly` is set.
void RequestCharacterList(Session& session);
void LogonCharacter(Session& session, std::string_view name);
void CreateCharacter(Session& session, std::string_view name, int classNumber, std::uint16_t flags);
void DeleteCharacter(Session& session, std::string_view name);

void OnCharacterList(Session& session, Message& message);
void OnCharacterLogon(Session& session, Message& message);
void OnCharacterCreated(Session& session, Message& message);
void OnCharacterDeleted(Session& session, Message& message);

} // namespace qerl::services
