/*
 * Sends, receives and displays BotNet chat. SendBotNetChat checks a line, echoes it locally and
 * passes it to TransmitChat, which writes the packet. HandleChat reads an incoming packet and
 * sends whispers through TakeWhisper; other lines are built by LineFrom and drawn by Show. Lines
 * from a relay bot are credited to the web user who wrote them, and whispers from the web
 * channel's service go on to RelayWebChat. The connection remembers the last whisperer and the
 * last whisper target.
 */
#include "app/botnet/chat.h"

#include "app/botnet/ids.h"
#include "app/botnet/names.h"
#include "app/botnet/web_channel.h"
#include "app/botnet/web_chat.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/name_colors.h"
#include "app/foundation/text.h"
#include "app/foundation/utf8.h"

namespace qerl::botnet {
namespace {

constexpr std::size_t kRelayedNameReach = 35;
constexpr std::size_t kTagLength = 5; // "#1234"

struct Line {
    Distribution distribution;
    bool emote;
    Segment name;
    Segment text;
};

Segment TagOf(Distribution distribution) {
    // Only broadcasts get the star. Whispers share the tag of database chat and are told apart by
    // "From:" or "To:".
    return {kLightBlue, distribution == Distribution::Broadcast ? "(BotNet*)" : "(BotNet)"};
}

ChatColor FrameColorOf(Distribution distribution) {
    return distribution == Distribution::Whisper ? kLightGrey : kNearWhite;
}

void ShowOwnLine(Session& session, Distribution distribution, bool emote, std::string_view text) {
    const std::uint32_t id = session.connection.own.id;
    const ChatColor color = GetBotNetNameColor(session, id);
    const std::string name = BotNetOwnName(session);
    // An emote puts name and words inside the brackets in one colour, as in "<Bob waves>"; talk
    // reads "<Bob> hello".
    if (emote)
        return AddChat(session.rt, {TagOf(distribution), {color, fmt::format(" <{} {}>", name, text)}});
    AddChat(session.rt, {TagOf(distribution),
                         {color, fmt::format(" <{}> ", name)},
                         {ChooseBotNetNameColor(session, id, kOwnNameColor), text}});
}

void ShowOwnWhisper(Session& session, bool emote, std::string_view text, const ChatRecipient& to) {
    Segments line{TagOf(Distribution::Whisper),
                  {kLightGrey, " <To: "},
                  {GetBotNetNameColor(session, to.id), FormatBotNetUserName(to.id, to.name, to.account)},
                  {kLightGrey, "> "}};
    if (emote)
        line.emplace_back(kNearWhite, "*");
    line.emplace_back(ChooseBotNetNameColor(session, to.id, kLightGrey), text);
    AddChatSegments(session.rt, line);
}

void Show(Runtime& rt, const Line& line) {
    const ChatColor frame = FrameColorOf(line.distribution);
    const Segment open(frame, line.distribution == Distribution::Whisper ? " <From: " : " <");
    if (line.emote)
        AddChat(
            rt,
            {TagOf(line.distribution), open, {line.name.color, line.name.text + " " + line.text.text}, {frame, ">"}});
    else
        AddChat(rt, {TagOf(line.distribution), open, line.name, {frame, "> "}, line.text});
}

/// A relay bot passes on what a web user says as "name#1234 words". Other lines stay as they are, also its own
/// that merely mention a "#channel".
void CreditWebUser(const Runtime& rt, Line& line) {
    // The space that ends the name must lie within the first 35 characters, so a longer first word
    // is not taken for a name.
    const std::string_view start = Mid(line.text.text, 0, kRelayedNameReach);
    const std::string name = UnescapeWebName(LeftOf(start, " "));
    // "Bob#1234 hi there" is shown as "*Bob#1234" saying "hi there", with the name colour looked
    // up for "Bob". "#abc hi" stays as it is, since "#abc" has 4 characters; the length check also
    // keeps the subtraction below from wrapping around.
    if (!Contains(start, " ") || !Contains(name, "#") || name.size() < kTagLength)
        return;
    line.name = {GetUserNameColor(rt, Mid(name, 0, name.size() - kTagLength), 0, kOtherNameColor), "*" + name};
    line.text = {GetUserTextColor(rt, name, 0, kNearWhite, false), RightOf(line.text.text, " ")};
}

Line LineFrom(const Session& session, std::uint32_t sender, Distribution distribution, bool emote,
              std::string_view text) {
    Line line{distribution,
              emote,
              {GetBotNetNameColor(session, sender), GetBotNetUserName(session.rt, sender)},
              {ChooseBotNetNameColor(session, sender, FrameColorOf(distribution)), text}};
    // Relayed speech is looked for in database chat only. The relay bot's own name and colours are
    // filled in first and remain when CreditWebUser finds no web user.
    if (distribution == Distribution::Database && IsRelayBot(session, sender, line.name.text))
        CreditWebUser(session.rt, line);
    return line;
}

bool IsKnown(ChatKind kind) {
    return kind == ChatKind::Talk || kind == ChatKind::Emote;
}

/// A whisper of a strange kind is not shown, yet it still counts as a whisper.
void TakeWhisper(Session& session, Message& message, std::uint32_t sender, ChatKind kind, std::string_view text) {
    const bool fromService = IsWebChannelService(session, sender);
    message.badData = !IsKnown(kind);
    // Only talk from the service can be a request. One that TakeServiceRequest accepts is not
    // displayed as a whisper.
    const bool request = fromService && kind == ChatKind::Talk && TakeServiceRequest(session, text);
    if (IsKnown(kind) && !request)
        Show(session.rt, LineFrom(session, sender, Distribution::Whisper, kind == ChatKind::Emote, text));
    // Service whispers go on whatever their kind, requests included. Returning here keeps the
    // service from becoming LastBotNetSender and from raising the whisper alert.
    if (fromService)
        return RelayWebChat(session, text, kind);
    FlashOnEvent(session.rt, {}, true);
    session.connection.LastBotNetSender = sender;
}

} // namespace

void SendBotNetChat(Session& session, Distribution distribution, bool emote, std::string_view text,
                    const ChatRecipient& recipient) {
    if (!session.rt.botnet.BotNetLoggedOn)
        return;
    const bool whisper = distribution == Distribution::Whisper;
    // A whisper to id 0 has no addressee. Trying to whisper "hi" that way shows "Did not send
    // (2:0:hi:0)": distribution, emote, text and recipient id.
    if (text.empty() || (whisper && recipient.id == 0))
        return AddChat(
            session.rt, kRefusalColor,
            fmt::format("Did not send ({}:{:d}:{}:{})", static_cast<int>(distribution), emote, text, recipient.id));
    if (whisper) {
        ShowOwnWhisper(session, emote, text, recipient);
        // Remembered only after the checks, so a refused whisper leaves the earlier target in
        // place.
        session.connection.LastBotNetWhisperTarget = recipient.id;
    } else {
        ShowOwnLine(session, distribution, emote, text);
    }
    TransmitChat(session, distribution, emote, recipient.id, text);
}

void TransmitChat(Session& session, Distribution distribution, bool emote, std::uint32_t target,
                  std::string_view text) {
    clsPacketBuffer& packet = session.rt.packet;
    const ChatKind kind = emote ? ChatKind::Emote : ChatKind::Talk;
    // The order on the wire is distribution, kind, target, text, and HandleChat reads its fields
    // in a like order with the sender in third place.
    packet.InsertDWORD(static_cast<std::uint32_t>(distribution)).InsertDWORD(static_cast<std::uint32_t>(kind));
    packet.InsertDWORD(target).InsertString(text).SendBotNetPacket(session.socket, kBncChat);
}

void HandleChat(Session& session, Message& message) {
    Runtime& rt = session.rt;
    // Both enums can hold any 32-bit number, so values without a name survive the conversion and
    // are sorted out below.
    const Distribution distribution{message.ReadDWORD()};
    const ChatKind kind{message.ReadDWORD()};
    const std::uint32_t sender = message.ReadDWORD();
    const std::string text = DecodeUTF8Text(rt.settings, CleanText(rt.core, message.ReadString()));
    if (distribution == Distribution::Whisper)
        return TakeWhisper(session, message, sender, kind, text);
    // Whispers have already returned, so this rejects 3 and above before any alert is raised.
    message.badData = distribution > Distribution::Whisper;
    if (message.badData)
        return;
    // Comes before the check of the kind, so a line of a strange kind still alerts although it is
    // not shown.
    FlashOnEvent(rt, text, false);
    message.badData = !IsKnown(kind);
    if (IsKnown(kind))
        Show(rt, LineFrom(session, sender, distribution, kind == ChatKind::Emote, text));
}

} // namespace qerl::botnet
