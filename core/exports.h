#pragma once

#include "platform/clock.h"
#include "platform/random_source.h"
#include "platform/views.h"

#include <array>
#include <cstddef>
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
    /* User database; a name is lower-cased in place */ \
    X(1, AddDatabaseEntry, int(char* name, std::uint32_t flags)) \
    X(2, SetDatabaseFlags, std::uint32_t(char* name, std::uint32_t flags)) \
    X(3, GetMatchingDatabaseFlags, std::uint32_t(char* name)) \
    X(4, GetDatabaseFlags, std::uint32_t(char* name)) \
    X(5, FindDatabaseMatches, int(char* name, char* buffer)) \
    X(6, FindDatabaseNames, int(char* pattern, char* buffer)) \
    X(7, ListDatabasePatterns, int(char* name, char* buffer)) \
    X(8, ListDatabaseByFlags, int(std::uint32_t mask, int countOnly, char* buffer)) \
    X(9, ListDatabaseMatchesByFlags, int(char* name, std::uint32_t mask, char* buffer)) \
    X(10, RemoveDatabaseEntry, std::uint32_t(char* name)) \
    X(11, ClearDatabase, void()) \
    /* Record lists; each buffer is a FieldBuffer */ \
    X(12, SetBotNetUser, int(std::uint32_t id, std::uint32_t access, std::uint32_t admin, const char* name, \
        const char* channel, std::uint32_t server, const char* account, const char* database, \
        char* oldName, char* oldChannel, std::uint32_t* oldServer, char* oldAccount)) \
    X(13, GetBotNetUserById, std::uint32_t(std::uint32_t id, std::uint32_t* access, std::uint32_t* admin, \
        char* name, char* channel, std::uint32_t* server, char* account, char* database)) \
    X(14, GetBotNetUserByAccount, std::uint32_t(const char* wanted, std::uint32_t* access, std::uint32_t* admin, \
        char* name, char* channel, std::uint32_t* server, char* account, char* database)) \
    X(15, GetBotNetUserByName, std::uint32_t(const char* wanted, std::uint32_t* access, std::uint32_t* admin, \
        char* name, char* channel, std::uint32_t* server, char* account, char* database)) \
    X(16, RemoveBotNetUser, std::uint32_t(std::uint32_t id, char* name, char* account, char* database)) \
    X(17, ClearBotNetUsers, void()) \
    X(18, SetChannelUser, int(const char* name, std::uint32_t flags, int ping, const char* text, int* conflict, \
        int mode)) \
    X(19, RemoveChannelUser, int(int ignored, const char* name, int ping, int mode)) \
    X(20, IsChannelUserAbsent, int(const char* name, int ping, int mode)) \
    X(21, ClearChannelUsers, int(ListView* list)) \
    X(22, SetNamedText, int(const char* name, int tag, const char* text)) \
    X(23, GetNamedText, int(const char* name, char* buffer)) \
    X(24, RemoveNamedText, int(const char* name, char* buffer)) \
    X(25, GetNamedValues, int(const char* name, int* first, int* second)) \
    X(26, GetNamedFirstValue, int(const char* name)) \
    X(27, GetNamedSecondValue, int(const char* name)) \
    X(28, SetNamedFirstValue, int(const char* name, int value)) \
    X(29, SetNamedSecondValue, int(const char* name, int value)) \
    X(30, ClearNamedTexts, void()) \
    X(53, SetIRCUser, int(const char* nick, const char* prefixes, const char* extra, const char* channel)) \
    X(54, RemoveIRCUser, int(const char* nick, const char* channel)) \
    X(55, RenameIRCUser, int(const char* oldNick, const char* newNick)) \
    X(56, CountIRCChannelUsers, int(const char* channel)) \
    X(57, GetIRCUser, int(const char* nick, const char* channel, char* prefixes, char* storedNick, char* extra)) \
    X(58, ClearIRCUsers, void()) \
    /* Patterns */ \
    X(33, MatchCommaPatterns, int(const char* name, const char* list)) \
    X(46, AddPattern, int(const char* pattern)) \
    X(47, MatchPatterns, int(const char* text)) \
    X(48, ListPatterns, int(char* buffer)) \
    X(49, RemovePattern, int(const char* pattern)) \
    X(50, ClearPatterns, void()) \
    /* Statstrings and game-server packets */ \
    X(41, FormatStatstring, int(const char* statstring, char* buffer)) \
    X(77, GetPacketLength, const char*(const char* packet, int* length, int* headerSize)) \
    X(78, DecompressPacket, int(const char* body, int length, char* buffer, int room, int* written)) \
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
    X(34, DoubleHashPassword, int(char* digest, std::uint32_t clientToken, std::uint32_t serverToken, const char* password)) \
    X(35, HashPassword, int(char* digest, const char* password)) \
    X(59, DecryptMessage, std::uint32_t(const char* message, const char* sender, char* kind, char* text)) \
    X(60, HandleEncryptionCommand, int(const char* command, const char* ownName, char* reply, char* outgoing)) \
    X(63, CreateLogonContext, core::LogonContext*(const char* name, const char* password)) \
    X(64, ResetLogonContext, core::LogonContext*(core::LogonContext* context, const char* name, const char* password)) \
    X(65, FreeLogonContext, void(core::LogonContext* context)) \
    X(66, BuildAccountCreate, int(core::LogonContext* context, char* buffer)) \
    X(67, BuildAccountLogon, int(core::LogonContext* context, char* buffer)) \
    X(68, BuildLogonProof, int(core::LogonContext* context, char* buffer, const char* serverValue, const char* salt)) \
    X(69, BuildAccountChange, int(core::LogonContext* context, char* buffer)) \
    X(70, BuildChangeProof, core::LogonContext*(core::LogonContext* context, char* buffer, const char* newPassword, const char* serverValue, const char* salt)) \
    X(71, BuildSaltVerifier, int(core::LogonContext* context, char* buffer)) \
    X(80, HashSha1, int(const char* bytes, char* digest, std::uint32_t count)) \
    X(82, BrokenSha1, int(char* digest, const char* bytes, std::uint32_t count)) \
    X(83, CheckServerProof, int(const core::LogonContext* context, const char* proof)) \
    \
    /* End of the table */
// clang-format on

namespace qerl::core {

/// The record lists cut every text to this length, and the user database takes no longer name.
inline constexpr std::size_t kLongestField = 255;
/// Room for one text of a record. It must start out as zeros: the BotNet exports write no terminator.
using FieldBuffer = std::array<char, kLongestField + 1>;

/// No list grows beyond this. The `Set…` export of a record list then adds nothing and returns `kListFull`.
inline constexpr std::size_t kMostListEntries = 50'000;
inline constexpr int kListFull = -2;

/// The `mode` in which a channel user is known by name alone; in any other, by name and ping.
inline constexpr int kByNameAlone = 1;
/// From `SetChannelUser`: the user is listed with just these values.
inline constexpr int kUnchanged = -1;

/// Stand for every nick and every channel of the IRC list.
inline constexpr const char* kAllNicks = "#all";
inline constexpr const char* kAllChannels = "all";

/// A game-server packet whose first byte is this or more has a header of two bytes.
inline constexpr int kLongPacketHeader = 0xF0;

using AnyExport = void();

/// The library's one symbol: the function of an ordinal, or null for one that is not assigned.
using ExportLookup = AnyExport*(int ordinal);
inline constexpr const char* kLookupSymbol = "QerlBotCoreExport";

inline constexpr std::size_t kDigestSize = 20;      // a hash or a proof
inline constexpr std::size_t kLogonNumberSize = 32; // a salt, a verifier, A or B
struct LogonContext;

/// What `DecryptMessage` met. Any of `kDecryptFailures` means that nothing was delivered.
enum DecryptFlags : std::uint32_t {
    kNoLayer = 0x1,
    kKeyNotLoaded = 0x2,
    kUnknownLayer = 0x4,
    kMalformed = 0x8,
    kDecryptFailures = 0xFFFF,
    kDesLayer = 0x10000,
    kRsaLayer = 0x20000,
    kKeyDelivered = 0x100000,
    kTextDelivered = 0x200000,
};

inline constexpr char kCipherMark = '\xBB';

/// The first character of each line of a reply of `HandleEncryptionCommand`.
enum class EncryptionReply : char { None = 0, Listing = 16, Success = 17, Failure = 25 };
inline constexpr std::size_t kEncryptionReplyRoom = 64 * 1024;

/// Room for any other text that the two encryption exports make from a message or command of this length.
constexpr std::size_t CipherRoom(std::size_t length) {
    return 2 * length + 256;
}

} // namespace qerl::core
