#pragma once

#include "app/foundation/core_lists.h"
#include "app/irc/session.h"

// Keeps the core library's list of IRC users and the rows of the window's list in step. Only joined channels have
// users, and no name from outside acts as one of the library's wildcards.
namespace qerl::irc {

std::optional<IRCUser> FindUser(const Runtime& rt, std::string_view nick, std::string_view channel);

/// Adds or updates a user; an empty host leaves the stored one. The caller refreshes the list, once for many.
void StoreUser(Session& session, std::string_view nick, std::string_view prefixes, std::string_view host,
               std::string_view channel);
void RemoveUser(Runtime& rt, std::string_view nick, std::string_view channel);
void RemoveUserEverywhere(Runtime& rt, std::string_view nick);
void RenameUser(Runtime& rt, std::string_view oldNick, std::string_view newNick);

/// The one character to print before the nick, if the user has one and the profile wants it.
std::string GetIRCUserPrefix(const Runtime& rt, std::string_view nick, std::string_view channel);

/// The nick as its owner spells it, when that is a listed user or one of the network's services.
std::optional<std::string> GetIRCNickProperCase(const Runtime& rt, std::string_view nick);

} // namespace qerl::irc
