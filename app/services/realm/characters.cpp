/*
 * Lists, chooses, logs on, creates and deletes realm characters. The request functions fill the
 * shared packet buffer and send it on the realm socket; the On... handlers take the answers. A
 * list answer shows its characters and, if none is logged on, sends a logon for the one chosen. A
 * successful creation or deletion asks for the list again, so the flow comes back to the same
 * handler. The flags in `RealmState` carry the outcome from one answer to the next.
 */
#include "app/services/realm/characters.h"

#include "app/bncs/chat/statstring.h"
#include "app/bncs/replies/common.h"
#include "app/foundation/date_format.h"
#include "app/foundation/text.h"
#include "app/services/realm/connection.h"

#include <algorithm>

namespace qerl::services {
namespace {

// Results that the three handlers below tell apart. A value that a handler has no case for marks
// the message as bad data.
enum Result : std::uint32_t {
    kSuccess = 0,
    kNameTaken = 0x14,
    kNameInvalid = 0x15,
    kNoCharacterToLogOn = 0x46,
    kNoCharacterToDelete = 0x49,
};

constexpr std::uint32_t kCharactersListed = 8;
// An own statstring no longer than this holds a product code at most, and so no character.
constexpr std::size_t kProductCodeSize = 4;
// Counted from zero, so a statstring needs at least 27 bytes before this one may be read.
constexpr std::size_t kFlagsOffset = 26; // in a character's statstring
constexpr std::int64_t kSecondsADay = 86'400;
constexpr std::int64_t kExpiryWarningDays = 30;

// The views do not own their text, so a Character must not outlive the message that it was read
// from.
struct Character {
    std::uint32_t expiry;
    std::string_view name;
    std::string_view statstring;

    // Tests one bit: flags of 0x24 give kD2XP, 0x04 gives kD2DV. The index is not checked here;
    // ReadCharacters lets no shorter statstring through.
    int Product() const { return ByteOf(statstring[kFlagsOffset]) & kExpansionCharacter ? kD2XP : kD2DV; }
};

// Each time is cut to whole days before subtracting, so this counts midnights, not spans of 24
// hours: an expiry ten seconds after the next midnight is 1 day away even at 23:59. Days 0 to 29
// give a warning, 30 and more give nothing.
std::string ExpiryText(const Runtime& rt, const Character& character) {
    const std::int64_t days = character.expiry / kSecondsADay - LocalNow(rt) / kSecondsADay;
    if (days < 0)
        return fmt::format(", expired {} days ago", -days);
    return days < kExpiryWarningDays ? fmt::format(", expires in {} days", days) : "";
}

/// The classic product cannot play an expansion character, so that word stands out.
void ShowCharacter(Session& session, const Character& character) {
    // The spaces on both sides keep the match to the whole word.
    constexpr std::string_view kExpansion = " expansion ";
    Runtime& rt = session.rt;
    // Puts product, realm, name and character data into one comma-separated text, so that the
    // describer for chat statstrings can serve here too.
    const std::string statstring = fmt::format("{}{},{},{}", Reversed(GetProductName(character.Product(), false)),
                                               session.bncs.RealmTitle, character.name, character.statstring);
    const std::string line =
        CleanText(rt.core, bncs::DescribeStatstring(rt, statstring, false)) + ExpiryText(rt, character) + ".";
    if (rt.lasting.ProductIndex == kD2DV && Contains(line, kExpansion))
        AddChat(rt, {{kGrey, LeftOf(line, kExpansion)}, {kRed, kExpansion}, {kGrey, RightOf(line, kExpansion)}});
    else
        AddChat(rt, kGrey, line);
}

// The count comes from the message, so the loop also stops at the message's end. An entry with too
// short a statstring is left out and flagged, while the entries after it are still read.
std::vector<Character> ReadCharacters(Message& message) {
    std::vector<Character> characters;
    message.Skip(6);
    for (int count = message.ReadWORD(); count > 0 && !message.AtEnd(); --count) {
        // Braces evaluate their items from left to right, which keeps the three reads in the order
        // of the message. Parentheses would not guarantee that.
        const Character character{message.ReadDWORD(), message.ReadString(), message.ReadString()};
        if (character.statstring.size() > kFlagsOffset)
            characters.push_back(character);
        else
            message.badData = true;
    }
    return characters;
}

// Name and product must both match: an expansion character does not count for the classic product,
// even under the same name.
bool Lists(const std::vector<Character>& characters, std::string_view name, int product) {
    return std::ranges::any_of(characters, [&](const Character& character) {
        return character.Product() == product && EqualsIgnoreCase(character.name, name);
    });
}

/// The profile's character, or the one that the chat server knows, or else the last that the product can play.
std::string ChooseCharacter(const Session& session, const std::vector<Character>& characters) {
    const Runtime& rt = session.rt;
    const int product = rt.lasting.ProductIndex;
    const std::string& configured = rt.settings.RealmCharacterName;
    // Only a configured character that is listed as an expansion one is ruled out. A name missing
    // from the list is still tried, and the realm's answer decides.
    const bool unplayable = product == kD2DV && Lists(characters, configured, kD2XP);
    if (IsChattingWithoutCharacter(rt) && !configured.empty() && !unplayable)
        return configured;
    if (rt.bnet.OwnStatstring.size() > kProductCodeSize && Lists(characters, session.OwnCharacterName(), product))
        return session.OwnCharacterName();

    // Searches from the back: with classic A, expansion B and classic C, the classic product gets
    // C. Without a match the result is empty, and no logon is sent.
    const auto last = std::ranges::find(characters.rbegin(), characters.rend(), product, &Character::Product);
    return last == characters.rend() ? "" : std::string(last->name);
}

} // namespace

// Also true while the own statstring is still empty.
bool IsChattingWithoutCharacter(const Runtime& rt) {
    return rt.bnet.OwnStatstring.size() <= kProductCodeSize;
}

void RequestCharacterList(Session& session) {
    session.rt.packet.InsertDWORD(kCharactersListed).SendMCPPacket(session.realmSocket, kMcpCharacterList);
}

void LogonCharacter(Session& session, std::string_view name) {
    // OnCharacterLogon reads only a result, so the name has to be kept here until then. A second
    // request before the answer replaces it.
    session.realm.PendingCharacter = name;
    Report(session.bncs, kGrey, "Attempting to logon as character {}...", name);
    session.rt.packet.InsertString(name).SendMCPPacket(session.realmSocket, kMcpCharacterLogon);
}

void CreateCharacter(Session& session, std::string_view name, int classNumber, std::uint16_t flags) {
    session.rt.packet.InsertDWORD(classNumber).InsertWORD(flags).InsertString(name);
    session.rt.packet.SendMCPPacket(session.realmSocket, kMcpCreateCharacter);
}

void DeleteCharacter(Session& session, std::string_view name) {
    session.rt.packet.InsertWORD(1).InsertString(name).SendMCPPacket(session.realmSocket, kMcpDeleteCharacter);
}

void OnCharacterList(Session& session, Message& message) {
    RealmState& realm = session.realm;
    // Taken and cleared in one step, so the flag covers a single list, even an empty one.
    const bool listOnly = std::exchange(realm.RealmListOnly, false);
    AddChat(session.rt, kGrey, "Character list received:");
    const std::vector<Character> characters = ReadCharacters(message);
    for (const Character& character : characters)
        ShowCharacter(session, character);

    // Notices that the character in use has gone, for instance by deletion, which lets the code
    // below choose another.
    if (!Lists(characters, session.OwnCharacterName(), session.rt.lasting.ProductIndex))
        realm.CharacterLoggedOn = false;
    if (listOnly || characters.empty() || realm.CharacterLoggedOn)
        return;
    if (const std::string choice = ChooseCharacter(session, characters); !choice.empty())
        LogonCharacter(session, choice);
}

void OnCharacterLogon(Session& session, Message& message) {
    RealmState& realm = session.realm;
    switch (message.ReadDWORD()) {
    case kSuccess:
        AddChat(session.rt, kGreen, "Successfully logged on as character!");
        realm.CharacterLoggedOn = true;
        // An official chat server announces the character itself.
        if (session.rt.bnet.UsingThirdPartyServer)
            session.OwnCharacterName() = realm.PendingCharacter;
        // Asks once per connection, since changing characters leads here again.
        if (!std::exchange(realm.RealmMotdRequested, true))
            SendMCPMessage(session, kMcpMotd);
        break;
    case kNoCharacterToLogOn:
        AddChat(session.rt, kRed, "Player not found!");
        break;
    default:
        message.badData = true;
    }
}

void OnCharacterCreated(Session& session, Message& message) {
    switch (message.ReadDWORD()) {
    case kSuccess:
        AddChat(session.rt, kGreen, "Successfully created character!");
        // Keeps the list requested below from logging on another character, provided that the own
        // name is in it.
        session.realm.CharacterLoggedOn = true;
        // Stays false until the realm accepts a new start-up; ObstacleToCreating refuses games
        // until then.
        session.realm.RealmMayCreateGame = false;
        RequestCharacterList(session);
        break;
    case kNameTaken:
        AddChat(session.rt, kRed, "Unable to create character - already exists on realm!");
        break;
    case kNameInvalid:
        AddChat(session.rt, kRed, "Unable to create character - invalid name!");
        break;
    default:
        message.badData = true;
    }
}

void OnCharacterDeleted(Session& session, Message& message) {
    message.Skip(2);
    switch (message.ReadDWORD()) {
    case kSuccess:
        AddChat(session.rt, kGreen, "Successfully deleted character!");
        RequestCharacterList(session);
        break;
    case kNoCharacterToDelete:
        AddChat(session.rt, kRed, "Player not found!");
        break;
    default:
        message.badData = true;
    }
}

} // namespace qerl::services
