#include "app/bncs/chat/descriptions.h"
#include "app/bncs/events/branches.h"
#include "app/bncs/events/chat_lines.h"
#include "app/bncs/events/names.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/text.h"
#include "app/foundation/user_names.h"
#include "app/foundation/utf8.h"

#include <algorithm>
#include <fmt/core.h>

namespace qerl::bncs {
namespace {

/// The whisper to ourselves that tests whether chat gets through.
bool IsChatCheck(const Runtime& rt, const ChatEvent& event) {
    return event.text == "[Check]" && IsOwnName(rt, event.name);
}

/// Only a user in the channel may hand us a key or use one.
std::optional<DecodedChat> DecryptReceived(Runtime& rt, const ChatEvent& event) {
    const auto isSender = [&](const ChannelRow& row) { return EqualsIgnoreCase(row.name, event.name); };
    if (!event.text.starts_with(static_cast<char>(Encoding::Encrypted)) ||
        std::ranges::none_of(rt.lists.channel, isSender))
        return std::nullopt;
    return DecryptChatMessage(rt, event.text, SpelledName(event.name));
}

/// The echo of a whisper carries the ping and flags of the user it went to.
void ReportPing(Runtime& rt, const ChatEvent& event) {
    const std::string words = rt.settings.DescribeUserFlags ? DescribeUserFlags(event.flags) : std::string();
    AddChat(rt, {NameSegment(rt, event, kYellow),
                 {kYellow, fmt::format(" has a ping time of {}ms and flags {:X}{}.", event.ping, event.flags,
                                       Parenthesized(words))}});
}

} // namespace

void OnWhisperReceived(Session& session, ChatEvent& event) {
    Runtime& rt = session.rt;
    event.text = DecodeUTF8Text(rt.settings, event.text);
    if (const auto decoded = DecryptReceived(rt, event))
        return ChatLine::WhisperFrom(rt, event).Say(*decoded).Print();
    if (IsChatCheck(rt, event))
        return;

    const bool fromUser = !event.name.starts_with('#');
    if (fromUser && !event.text.starts_with("Your friend "))
        FlashOnEvent(rt, {}, true);
    ChatLine::WhisperFrom(rt, event).Say(CleanText(rt.core, event.text)).Print();
    if (fromUser)
        session.connection.events.LastWhisperFrom = MangleName(rt, SpelledName(event.name));
}

void OnWhisperSent(Session& session, ChatEvent& event) {
    Runtime& rt = session.rt;
    if (const auto decoded = DecryptChatMessage(rt, event.text, rt.bnet.UniqueName))
        return ChatLine::WhisperTo(rt, event).Say(*decoded).Print();
    if (IsChatCheck(rt, event))
        return;

    ChatLine::WhisperTo(rt, event).Say(CleanText(rt.core, event.text)).Print();
    if (event.text == "[Ping]")
        ReportPing(rt, event);
    session.connection.events.LastWhisperTarget = MangleName(rt, SpelledName(event.name));
}

} // namespace qerl::bncs
