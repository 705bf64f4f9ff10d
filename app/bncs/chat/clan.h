#pragma once

#include "app/bncs/session.h"

#include <span>

namespace qerl::bncs {

/// A clan is founded by its leader and this many others.
inline constexpr std::uint8_t kClanFounders = 9;

/// The readable form of a tag's four bytes: turned round, without the padding, any other NUL written as "\0".
std::string EscapeNulls(std::string_view bytes);
/// The reverse, as a DWORD. Only the first four characters count.
std::uint32_t PackClanTag(std::string_view tag);

/// False for 0, which stands for no clan, and for a tag that does not begin with an ASCII character.
constexpr bool IsClanTag(std::uint32_t packed) {
    return static_cast<std::int32_t>(packed) > 0;
}

/// Prints a line with a readable tag in its middle, which is red when it holds a NUL. Cleans all three texts.
void AddClanLine(Runtime& rt, ChatColor color, std::string_view before, std::string_view tag, std::string_view after);

/// The first step of founding a clan: asks whether the tag is free and who could be a founder.
void RequestClanCandidates(Session& session, std::string_view tag, std::string_view clanName);
/// The second step. The names are separated by blanks.
void SendClanCreationInvitation(Session& session, std::string_view candidates);
/// Announces and sends the invitations for the clan that is being founded. `action` begins the line.
void InviteClanFounders(Session& session, std::string_view action, std::span<const std::string_view> names);

void AnswerClanInvitation(Session& session, const ClanInvitation& invitation, bool accept);

} // namespace qerl::bncs
