/*
 * Prints what users say and emote in the channel and keeps the idle logic informed. OnTalk and
 * OnEmote first decode the text as UTF-8 in place, so the later steps work on the decoded form.
 * Talk is then tried as encoded chat and printed plainly if it is not. event.name is compared
 * directly with the own lookup name and turned back into its spelled form, so it must arrive here
 * as a lookup name.
 */
#include "app/bncs/chat/bubbles.h"
#include "app/bncs/chat/color_codes.h"
#include "app/bncs/chat/descriptions.h"
#include "app/bncs/chat/idle.h"
#include "app/bncs/events/branches.h"
#include "app/bncs/events/channel_list.h"
#include "app/bncs/events/chat_lines.h"
#include "app/bncs/events/names.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/name_colors.h"
#include "app/foundation/text.h"
#include "app/foundation/utf8.h"

namespace qerl::bncs {
namespace {

/// With one other user in the channel, whatever he says is meant for us.
void FlashForTalk(Runtime& rt, std::string_view text) {
    FlashOnEvent(rt, text, rt.bnet.ChannelUserCount == 2);
}

std::string ShownText(const Runtime& rt, const ChatEvent& event) {
    return UncensorText(CleanText(rt.core, event.text));
}

/// What stands in grey behind the decoded words.
std::string_view Afterword(const Runtime& rt, const DecodedChat& decoded, std::string_view line) {
    // Dmencrypt yields its own remainder, whatever the setting. Of the rest, Hex and Encrypted get
    // nothing, and the others show the raw line without its first character if ShowUndecodedChat
    // is on.
    if (decoded.encoding == Encoding::Dmencrypt)
        return decoded.following;
    const bool readable = decoded.encoding != Encoding::Hex && decoded.encoding != Encoding::Encrypted;
    return readable && rt.settings.ShowUndecodedChat ? Mid(line, 1) : std::string_view();
}

void ShowDecodedTalk(Runtime& rt, const ChatEvent& event, const DecodedChat& decoded) {
    const std::string afterword = CleanText(rt.core, Afterword(rt, decoded, event.text));
    ChatLine::Talk(rt, event).Say(decoded).Add(kGrey, Parenthesized(afterword)).Print();
    FlashForTalk(rt, decoded.text);
}

void ShowPlainTalk(Runtime& rt, const ChatEvent& event) {
    FlashForTalk(rt, event.text);
    std::string text = ShownText(rt, event);
    // Red marks a speaker who is missing from the channel list. For a listed one the plain form is
    // the fallback when ShowColorCodedChat returns false, so `text` must not be moved from before
    // that call.
    if (!IsUserListed(rt, event.name, event.ping))
        ChatLine::Talk(rt, event, kRed).Say(std::move(text)).Print();
    else if (!ShowColorCodedChat(rt, ShownName(rt, event.name), event.flags, text, false))
        ChatLine::Talk(rt, event).Say(std::move(text)).Print();
}

void ShowEmote(Runtime& rt, const ChatEvent& event) {
    const Segment name = NameSegment(rt, event, kOtherNameColor);
    const std::string text = ShownText(rt, event);
    if (IsUserListed(rt, event.name, event.ping))
        AddTalkLine(rt, {}, true, name.text, text, event.flags);
    else
        AddChat(rt, {{kRed, "<"}, {name.color, name.text + ' ' + text}, {kRed, ">"}});
}

} // namespace

void OnTalk(Session& session, ChatEvent& event) {
    Runtime& rt = session.rt;
    event.text = DecodeUTF8Text(rt.settings, event.text);
    if (const auto decoded = DecodeChatLine(rt, event.text, SpelledName(event.name)))
        ShowDecodedTalk(rt, event, *decoded);
    else
        ShowPlainTalk(rt, event);
    UpdateChannelUserKey(session, event.name, event.ping);
    // Talk sets this time and emotes do not. It is stamped before the filler gets its turn.
    session.idle.LastChannelTalkTime = GetPreciseTicks(rt);
    SendAntiIdleFiller(session);
}

void OnEmote(Session& session, ChatEvent& event) {
    Runtime& rt = session.rt;
    event.text = DecodeUTF8Text(rt.settings, event.text);
    FlashForTalk(rt, event.text);
    ShowEmote(rt, event);
    UpdateChannelUserKey(session, event.name, event.ping);
    // Own emotes are left out, so that one of them cannot set off another filler.
    if (!IsOwnName(rt, event.name))
        SendAntiIdleFiller(session);
}

} // namespace qerl::bncs
