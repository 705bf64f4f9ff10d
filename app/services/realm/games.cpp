/*
 * Creates and joins the program's own game. A command first passes the obstacle checks, then sends
 * a request whose game name and password are computed afresh from the session. A successful
 * creation leads straight to a join, and a successful join to the connection with the game server.
 * `GameJoinPending` links the join request to its answer, and `LastGameCreateTime` spaces out the
 * creations.
 */
#include "app/services/realm/games.h"

#include "app/bncs/replies/common.h"
#include "app/foundation/choice.h"
#include "app/foundation/name_colors.h"
#include "app/foundation/text.h"
#include "app/services/game/connection.h"
#include "app/services/realm/ids.h"

namespace qerl::services {
namespace {

// Indexed by difficulty. The trailing space joins the word to "game" in the announcement, and
// normal adds nothing.
constexpr std::string_view kDifficulties[] = {"", "nightmare ", "hell "};
// The difficulty sits above the low 12 bits: nightmare is sent as 0x1000 and hell as 0x2000.
constexpr int kDifficultyShift = 12;
constexpr std::uint8_t kAnyLevel = 0xFF;
constexpr std::uint8_t kMostPlayers = 4;
// In milliseconds, so one minute.
constexpr Ticks kCreationInterval = 60'000;

struct OwnGame {
    std::string name;
    std::string password;
};

// Takes the first two digits of the hash in lower-case hex, without padding: 0xABC gives "ab", but
// 0x7 gives just "7". The unsigned cast prevents a minus sign, so a hash of -1 gives "ff".
std::string TwoHashDigits(std::string_view text) {
    return fmt::format("{:x}", static_cast<std::uint32_t>(GetNameHash(text))).substr(0, 2);
}

// Creating and joining both call this and must get the same result, since nothing is stored
// between them. The name is the character's with only its first letter in upper case, plus two
// digits from the UDP value; the password comes from the character's name as it stands, so a
// change in its letter case may change the password.
OwnGame OwnGameOf(const Session& session) {
    const std::string& character = session.OwnCharacterName();
    // The sign matters, because the number is hashed as decimal text: 0xFFFFFFFF is hashed as
    // "-1".
    const auto udpValue = static_cast<std::int32_t>(session.bncs.connection.logon.UDPValue);
    return {ToUpper(Mid(character, 0, 1)) + ToLower(Mid(character, 1)) + TwoHashDigits(std::to_string(udpValue)),
            TwoHashDigits(character)};
}

// Goes through AddSecretChat because the line contains the password.
void Announce(Runtime& rt, std::string_view action, const OwnGame& game) {
    AddSecretChat(rt, kGrey,
                  fmt::format("{}game \"{}\" (password: {})...", action, CleanText(rt.core, game.name), game.password));
}

/// The empty text when nothing stands in the way.
std::string_view ObstacleToJoining(const Session& session) {
    if (session.game.OwnUnitId != 0)
        return "Already in a game! Use /mcpleavegame first.";
    if (session.OwnCharacterName().empty() || !session.realm.CharacterLoggedOn)
        return "Not logged on to character!";
    return {};
}

// Whatever prevents joining prevents creating as well, since a created game is joined at once.
std::string_view ObstacleToCreating(const Session& session, std::int64_t difficulty) {
    if (const std::string_view obstacle = ObstacleToJoining(session); !obstacle.empty())
        return obstacle;
    if (!session.realm.RealmMayCreateGame)
        return "You should reconnect to the realm before creating a game after creating a new character!";
    // This check also guards the index into kDifficulties in CreateRealmGame.
    if (difficulty < 0 || difficulty >= std::ssize(kDifficulties))
        return "The syntax of this command is: /mcpmakegame [difficulty] (0 = normal, 1 = nightmare, 2 = hell).";
    // The first creation has no earlier time and passes. After that, exactly 60,000 ms is still
    // too soon and 60,001 is enough. The time belongs to the session rather than the realm state,
    // so a new realm connection does not reset it.
    if (session.LastGameCreateTime && MillisecondsSince(session.rt, *session.LastGameCreateTime) <= kCreationInterval)
        return "You are doing that too much! Please wait.";
    return {};
}

/// Empty for a result that the server does not explain, which is passed over in silence.
std::string_view CreationFailure(std::uint32_t result) {
    return SelectValue(result, {},
                       {{0x1E, "Invalid game name!"},
                        {0x1F, "Game already exists!"},
                        {0x20, "Game server is down!"},
                        {0x6E, "A dead hardcore character cannot create games!"}});
}

std::string JoinFailure(std::uint32_t result) {
    // An unlisted result is shown in hex, so 0x30 reads "status 30".
    return SelectValue<std::string>(result, fmt::format("Unknown game join status {:x}!", result),
                                    {{0x29, "Incorrect game password!"},
                                     {0x2A, "Game does not exist!"},
                                     {0x2B, "Game is full!"},
                                     {0x2C, "Character does not meet the level requirements for this game!"},
                                     {0x71, "This character cannot join hardcore games!"},
                                     {0x72, "This character cannot join softcore games!"},
                                     {0x73, "This character cannot join nightmare games!"},
                                     {0x74, "This character cannot join hell games!"},
                                     {0x78, "This character cannot join expansion games!"},
                                     {0x79, "This character cannot join classic games!"},
                                     {0x7D, "This character cannot join ladder games!"}});
}

} // namespace

void CreateRealmGame(Session& session, std::int64_t difficulty) {
    Runtime& rt = session.rt;
    if (const std::string_view obstacle = ObstacleToCreating(session, difficulty); !obstacle.empty()) {
        AddChat(rt, kRed, obstacle);
        return;
    }
    // Set before the answer is known, so a failed creation also starts the waiting time.
    session.LastGameCreateTime = GetPreciseTicks(rt);
    const OwnGame game = OwnGameOf(session);
    Announce(rt, fmt::format("Attempting to create {}", kDifficulties[difficulty]), game);
    // The calls on the packet fix the order of the fields, and the send at the end closes the
    // message.
    rt.packet.InsertWORD(GetRequestCookie(rt)).InsertDWORD(difficulty << kDifficultyShift);
    rt.packet.InsertByte(1).InsertByte(kAnyLevel).InsertByte(kMostPlayers);
    rt.packet.InsertString(game.name).InsertSecretString(game.password).InsertString("");
    rt.packet.SendMCPPacket(session.realmSocket, kMcpCreateGame);
}

void JoinRealmGame(Session& session, bool afterCreate) {
    Runtime& rt = session.rt;
    if (const std::string_view obstacle = ObstacleToJoining(session); !obstacle.empty()) {
        AddChat(rt, kRed, obstacle);
        return;
    }
    // OnGameJoined connects only while this is set.
    session.game.GameJoinPending = true;
    const OwnGame game = OwnGameOf(session);
    Announce(rt, afterCreate ? "Joining " : "Attempting to join ", game);
    rt.packet.InsertWORD(GetRequestCookie(rt)).InsertString(game.name).InsertSecretString(game.password);
    rt.packet.SendMCPPacket(session.realmSocket, kMcpJoinGame);
}

void OnGameCreated(Session& session, Message& message) {
    message.Skip(6);
    if (const std::uint32_t result = message.ReadDWORD(); result != 0) {
        if (const std::string_view failure = CreationFailure(result); !failure.empty())
            AddChat(session.rt, kRed, failure);
        return;
    }
    AddChat(session.rt, kGreen, "Successfully created game!");
    // Takes nothing from this answer: the join works out the same name and password again and
    // passes the obstacle checks anew.
    JoinRealmGame(session, true);
}

void OnCreationQueue(Session& session, Message& message) {
    // Keeps the low 16 bits as a signed number, so 0x00010003 is shown as 3.
    const auto position = static_cast<std::int16_t>(message.ReadDWORD());
    Report(session.bncs, kRed, "There is a queue ({}) to create games! Try again later.", position);
    // Gives up the place in the queue instead of waiting for it.
    session.rt.packet.SendMCPPacket(session.realmSocket, kMcpCancelCreation);
}

// The result comes last in the message, so token, address and hash are read before it is known
// whether they count. A success that arrives when no join is pending is dropped without a word.
void OnGameJoined(Session& session, Message& message) {
    message.Skip(2);
    const std::uint16_t token = message.ReadWORD();
    message.Skip(2);
    const std::uint32_t address = message.ReadDWORD();
    const std::uint32_t hash = message.ReadDWORD();
    if (const std::uint32_t result = message.ReadDWORD(); result != 0) {
        AddChat(session.rt, kRed, JoinFailure(result));
        // The refusal of a repeated request must not cut off the game that the first one led to.
        if (!session.gameSocket.IsConnected())
            session.game.GameJoinPending = false;
    } else if (session.game.GameJoinPending) {
        ConnectToGame(session, IPToString(address), token, hash);
    }
}

} // namespace qerl::services
