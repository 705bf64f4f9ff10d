#include "core/ascii.h"
#include "core/library.h"

#include <fmt/format.h>

#include <algorithm>

namespace qerl::core {
namespace {

using enum EncryptionReply;

struct Request {
    Encryption& encryption;
    std::string_view argument;
    std::string_view ownName;
};

struct Answer {
    std::string reply;
    std::string outgoing;
    bool taken = true;
};

/// How many characters at the start of the pattern stand for this one: 0 when they stand for another.
std::size_t MatchOne(char character, std::string_view pattern, bool ordinary) {
    if (pattern.empty())
        return 0;
    if (!ordinary && pattern[0] == '\\' && pattern.size() > 1)
        return pattern[1] == character ? 2 : 0;
    return (!ordinary && pattern[0] == '?') || LowerAscii(pattern[0]) == LowerAscii(character) ? 1 : 0;
}

/// "?" is any character, "*" any run, and a backslash makes the next character exact, letter case included.
/// The character after a star is always an ordinary one. Only the latest star is ever retried, which is enough.
bool MatchKeyPattern(std::string_view name, std::string_view pattern) {
    constexpr std::size_t kNone = std::string_view::npos;
    std::size_t afterStar = kNone;
    std::size_t retryFrom = 0;
    std::size_t at = 0;
    for (std::size_t next = 0; next < name.size();) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with('*')) {
            afterStar = ++at;
            retryFrom = next;
        } else if (const std::size_t used = MatchOne(name[next], rest, at == afterStar)) {
            at += used;
            ++next;
        } else if (afterStar != kNone) {
            at = afterStar;
            next = ++retryFrom;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of('*', at) == kNone;
}

/// Keys are named by strangers, who must not get to start a line of their own.
template <class... Names>
std::string Line(EncryptionReply code, fmt::format_string<const Names&...> format, const Names&... names) {
    std::string text = fmt::format(format, names...);
    std::ranges::replace_if(text, [](unsigned char character) { return character < ' '; }, '.');
    return static_cast<char>(code) + text;
}

std::string NoCurrentKey() {
    return Line(Failure, "No DES key is currently loaded.");
}

Answer ListKeys(const Request& request) {
    std::string listing = Line(Listing, "Available DES keys:") + "\r\n";
    for (const auto& [id, key] : request.encryption.Keys())
        listing += Line(Listing, "{} (From: {})", key.Name(), key.Owner()) + "\r\n";
    return {listing};
}

Answer ShowCurrentKey(const Request& request) {
    const DesKey* key = request.encryption.CurrentKey;
    return {key ? Line(Success, "Current DES key is: {}.", key->Name()) : NoCurrentKey()};
}

Answer Randomize(const Request& request) {
    request.encryption.RandomizeText = request.argument;
    return {};
}

/// Without zeros, since a key text is handed on as a zero-terminated text.
std::string RandomKeyText() {
    std::string text(kKeyTextSize, '\0');
    for (char& byte : text)
        byte = static_cast<char>(1 + TheLibrary().random->Below(255));
    return text;
}

Answer MakeKey(const Request& request) {
    Encryption& encryption = request.encryption;
    const std::string& chosen = encryption.RandomizeText;
    const DesKey key(chosen.empty() ? RandomKeyText() : chosen, request.ownName, request.argument);
    encryption.AddKey(key);
    encryption.CurrentKey = encryption.FindKey([&](const DesKey& held) { return held.GetKeyId() == key.GetKeyId(); });
    return {Line(Success, "Created and transmitted DES key \"{}\".", key.Name()), kCipherMark + BuildKeyDelivery(key)};
}

Answer SendKey(const Request& request, const DesKey& key) {
    request.encryption.CurrentKey = &key;
    return {Line(Success, "Transmitted DES key \"{}\".", key.Name()), kCipherMark + BuildKeyDelivery(key)};
}

Answer DeleteKey(const Request& request, const DesKey& key) {
    Answer answer{Line(Success, "Deleted DES key \"{}\".", key.Name())};
    request.encryption.RemoveKey(key);
    return answer;
}

Answer SelectKey(const Request& request, const DesKey& key) {
    request.encryption.CurrentKey = &key;
    return {Line(Success, "Selected DES key \"{}\".", key.Name().empty() ? request.ownName : key.Name())};
}

template <Answer (*Act)(const Request&, const DesKey&)>
Answer OnMatchingKey(const Request& request) {
    const DesKey* key =
        request.encryption.FindKey([&](const DesKey& held) { return MatchKeyPattern(held.Name(), request.argument); });
    return key ? Act(request, *key) : Answer{Line(Failure, "No matching DES key is loaded.")};
}

Answer Encipher(const Request& request) {
    const DesKey* key = request.encryption.CurrentKey;
    if (!key || request.argument.empty())
        return {.reply = NoCurrentKey(), .taken = false};
    return {.outgoing = BuildDesMessage(*key, request.argument)};
}

Answer Encode(const Request& request) {
    return {.outgoing = BuildPlainMessage(request.argument)};
}

struct Command {
    std::string_view word; // with a blank behind it if an argument follows
    Answer (*run)(const Request&);
    bool needsArgument = false;
};

constexpr Command kCommands[] = {
    {"listkeys", ListKeys},
    {"key", ShowCurrentKey},
    {"randomize ", Randomize},
    {"sendkey ", OnMatchingKey<SendKey>, true},
    {"makekey ", MakeKey, true},
    {"delkey ", OnMatchingKey<DeleteKey>, true},
    {"setkey ", OnMatchingKey<SelectKey>, true},
    {"des ", Encipher},
    {"encrypt ", Encode, true},
};

Answer RunCommand(std::string_view text, std::string_view ownName) {
    const std::size_t blank = text.find(' ');
    const std::string word = LowerAscii(blank == text.npos ? text : text.substr(0, blank + 1));
    const Command* command = std::ranges::find(kCommands, word, &Command::word);
    if (command == std::end(kCommands))
        return {.taken = false};
    const Request request{TheLibrary().encryption, text.substr(word.size()), ownName};
    return command->needsArgument && request.argument.empty() ? Answer{} : command->run(request);
}

} // namespace

int HandleEncryptionCommand(const char* command, const char* ownName, char* reply, char* outgoing) {
    const Answer answer = RunCommand(TextOf(command), TextOf(ownName));
    if (!answer.reply.empty())
        CopyWholeText(std::string_view(answer.reply).substr(0, kEncryptionReplyRoom - 1), reply);
    if (!answer.outgoing.empty())
        CopyWholeText(answer.outgoing, outgoing);
    return answer.taken;
}

} // namespace qerl::core
