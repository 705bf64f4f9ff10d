/*
 * Turns what the WebChannel service whispers into lines on Battle.net. RelayWebChat parses the
 * text, drops it unless the settings and the channel allow it, and holds back while the send queue
 * is busy. What remains is either an input line from the master or chat put into the configured
 * format.
 */
#include "app/botnet/web_chat.h"

#include "app/botnet/web_channel.h"
#include "app/foundation/fill_in.h"
#include "app/foundation/text.h"

#include <fmt/core.h>

#include <utility>

namespace qerl::botnet {
namespace {

constexpr std::size_t kBusyQueueLength = 2;
// Counts the "~" as well: "~ab" is long enough, "~a" is not.
constexpr std::size_t kShortestMasterLine = 3;

// `key` and `message` are views into the whispered text, so a line must not outlive it. `name` and
// `tag` are copies, as the unescaped name is local to the parser.
struct WebLine {
    std::string_view key; // the service's own word for the user, who cannot choose it
    std::string name;
    std::string tag;
    std::string_view message;
};

std::optional<WebLine> ParseWebLine(std::string_view text) {
    const auto words = Split(text, " ", 4);
    if (words.size() < 4 || !EqualsIgnoreCase(words[0], "chat"))
        return std::nullopt;
    const std::string name = UnescapeWebName(words[2]);
    return WebLine{words[1], std::string(LeftOf(name, "#")), std::string(RightOf(name, "#")), words[3]};
}

// An unset master matches nobody, whatever key arrives.
bool IsMasterLine(const ProfileSettings& settings, const WebLine& line) {
    return !settings.WebChannelMaster.empty() && line.key == settings.WebChannelMaster &&
           line.message.starts_with('~') && line.message.size() >= kShortestMasterLine;
}

void Throttle(Session& session, const WebLine& line) {
    // One notice per busy spell: the flag falls again with the next line that finds the queue
    // short enough.
    if (std::exchange(session.connection.web.WebChatThrottleNoticeSent, true))
        return;
    SendWebChannelEvent(session, {.eventId = kEventError,
                                  .flags = session.rt.bnet.OwnUserFlags,
                                  .ping = session.rt.bnet.OwnPing,
                                  .name = std::string(ProgramName),
                                  .text = fmt::format("You are doing that too much ({})!", line.name)});
}

} // namespace

std::string UnescapeWebName(std::string_view escaped) {
    // Both pairs go into one call. Replaced one after the other, the underscore won from "\_"
    // would turn into a blank; "a\_b_c" has to give "a_b c".
    return FillIn(escaped, {{"\\_", "_"}, {"_", " "}});
}

void RelayWebChat(Session& session, std::string_view text, ChatKind kind) {
    const ProfileSettings& settings = session.rt.settings;
    const std::optional<WebLine> line = ParseWebLine(text);
    if (!line || !settings.WebChannel || !settings.WebChannelChat || !session.rt.bnet.InChat)
        return;
    // The line is dropped, not kept for later. The master's lines are no exception, since this
    // test comes first.
    if (session.ports.SendQueueLength() >= kBusyQueueLength)
        return Throttle(session, *line);
    session.connection.web.WebChatThrottleNoticeSent = false;
    if (kind == ChatKind::Talk && IsMasterLine(settings, *line))
        return session.ports.SendInputLine(line->message.substr(1), true);
    const std::string said =
        FillIn(settings.WebChannelChatFormat, {{"name", line->name}, {"id", line->tag}, {"msg", line->message}});
    // Tested on the finished line, because the format as well as the message can put a slash in
    // front.
    if (!Trim(said).starts_with('/'))
        session.ports.SendRelayedLine(said, kind == ChatKind::Emote);
}

} // namespace qerl::botnet
