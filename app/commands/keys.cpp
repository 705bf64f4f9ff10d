#include "app/bncs/chat/idle.h"
#include "app/bncs/chat/send_chat.h"
#include "app/commands/command.h"
#include "app/commands/input_router.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_encryption.h"
#include "app/foundation/name_colors.h"

#include <fmt/core.h>

namespace qerl::commands {
namespace {

// Behind its mark a line has room for 165 encoded bytes. A layer byte takes one of them; DES also takes its own layer
// byte, the key's id and a count.
constexpr std::size_t kEncryptCapacity = 164;
constexpr std::size_t kDesCapacity = 155;

/// Hands the command to the core library and prints its reply.
EncryptionAnswer Ask(Session& session, std::string_view command) {
    Runtime& rt = session.rt;
    EncryptionAnswer answer = HandleEncryptionCommand(rt.core, command, rt.bnet.AccountName);
    for (const std::string& line : answer.lines)
        AddChat(rt, GetReplyColor(static_cast<int>(answer.kind)), line);
    return answer;
}

void Say(Session& session, std::string_view line) {
    bncs::SendChat(session.bncs, line);
    bncs::NetResetAwayIdle(session.bncs);
}

/// A long message is cut first, since no part of a cipher text can be read on its own.
Outcome SayEnciphered(Session& session, std::string_view verb, std::size_t capacity, std::string_view message) {
    while (!message.empty()) {
        const EncryptionAnswer answer = Ask(session, fmt::format("{} {}", verb, TakePiece(message, capacity)));
        if (!answer.taken)
            break;
        Say(session, core::kCipherMark + answer.outgoing);
    }
    return Outcome::Done;
}

Outcome Encrypt(Session& session, std::string_view message) {
    return SayEnciphered(session, "encrypt", kEncryptCapacity, message);
}

Outcome Des(Session& session, std::string_view message) {
    return SayEnciphered(session, "des", kDesCapacity, message);
}

template <const std::string_view& verb>
Outcome ActOnKey(Session& session, std::string_view name) {
    const EncryptionAnswer answer = Ask(session, fmt::format("{} {}", verb, name));
    if (!answer.outgoing.empty())
        Say(session, answer.outgoing);
    return Outcome::Done;
}

constexpr std::string_view kMakeKey = "makekey";
constexpr std::string_view kSendKey = "sendkey";
constexpr std::string_view kSetKey = "setkey";
constexpr std::string_view kDeleteKey = "delkey";

Outcome ListKeys(Session& session, std::string_view) {
    Ask(session, "listkeys");
    return Outcome::Done;
}

Outcome ShowCurrentKey(Session& session, std::string_view) {
    Ask(session, "key");
    return Outcome::Done;
}

/// The text is the key, so it is never printed.
Outcome SetKeyText(Session& session, std::string_view text) {
    Ask(session, fmt::format("randomize {}", text));
    return Confirm(session,
                   text.empty() ? "New DES keys will be random." : "New DES keys will be made from that text.");
}

constexpr Command kKeyCommands[] = {
    {"makekey", Needs::BattleNet, "/makekey <name>.", ActOnKey<kMakeKey>},
    {"sendkey", Needs::BattleNet, "/sendkey <name>.", ActOnKey<kSendKey>},
    {"setkey", Needs::Nothing, "/setkey <name>.", ActOnKey<kSetKey>},
    {"delkey", Needs::Nothing, "/delkey <name>.", ActOnKey<kDeleteKey>},
    {"listkeys", Needs::Nothing, {}, ListKeys},
    {"key", Needs::Nothing, {}, ShowCurrentKey},
    {"randomize", Needs::Nothing, "/randomize [text].", SetKeyText},
    {"des", Needs::BattleNet, "/des <message>.", Des},
    {"encrypt", Needs::BattleNet, "/encrypt <message>.", Encrypt},
};

} // namespace

Commands KeyCommands() {
    return kKeyCommands;
}

} // namespace qerl::commands
