/*
 * Runs the link to the WebChannel service: it decides whether the link is usable, introduces the
 * program, relays channel events and takes the service's requests. What is sent goes out as a
 * whisper through SendWebChannelEvent or SetWebChat, and both keep silent unless
 * IsWebChannelLinked holds. The link's state is in `connection.web`, which is reset as a whole
 * when the service leaves.
 */
#include "app/botnet/web_channel.h"

#include "app/botnet/chat.h"
#include "app/botnet/names.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/date_format.h"
#include "app/foundation/text.h"

#include <algorithm>
#include <utility>

namespace qerl::botnet {
namespace {

constexpr std::string_view kRelayBotName = "Discord";
constexpr std::string_view kChatOn = "chaton";
constexpr std::string_view kChatOff = "chatoff";
constexpr std::string_view kBlankInName = "\x1A";

void TellService(Session& session, std::string_view line) {
    TransmitChat(session, Distribution::Whisper, false, session.connection.web.WebChannelServiceId, line);
}

/// The time of day, moved towards UTC by whole hours only. The service expects it unwrapped, even below zero.
std::uint32_t EventTime(const Runtime& rt) {
    const CivilTime now = ToCivilTime(LocalNow(rt));
    // At 01:30:00 with a bias of -120 minutes this is ((1 - 2) * 60 + 30) * 60 = -1800, which the
    // cast turns into 4294965496. The division drops the odd minutes: a bias of -90 counts as one
    // hour.
    return static_cast<std::uint32_t>(((now.hour + rt.lasting.TimeZoneBias / 60) * 60 + now.minute) * 60 + now.second);
}

// Does not look at `introduced`, so a "reset" from the service can repeat it at will.
void Introduce(Session& session) {
    SetWebChat(session);
    ReportWebChannelService(session);
}

void ConfirmStreaming(Session& session, std::string_view target, std::string_view description) {
    WebChannelLink& web = session.connection.web;
    // The exchange sets the flag and yields its old value: only the first confirmation is stored
    // and shown, until NoteServiceGone resets the link.
    if (std::exchange(web.WebChannelStreaming, true))
        return;
    web.StreamingTarget = target;
    web.StreamingDescription = description;
    AddChat(session.rt, kGrey,
            fmt::format("Received confirmation from {}. Streaming has commenced for {} ({})...",
                        GetBotNetUserName(session.rt, web.WebChannelServiceId), target, description));
}

} // namespace

bool IsWebChannelService(const Session& session, std::uint32_t id) {
    // An id of 0 stands for no service. Without the first test it would match a link that has
    // none.
    return id != 0 && id == session.connection.web.WebChannelServiceId;
}

bool IsRelayBot(const Session& session, std::uint32_t id, std::string_view displayName) {
    return IsWebChannelService(session, id) || displayName == kRelayBotName;
}

bool IsWebChannelLinked(const Session& session) {
    return session.rt.settings.WebChannel && session.rt.botnet.BotNetLoggedOn &&
           !session.connection.own.account.empty() && session.connection.web.WebChannelServiceId != 0;
}

void OpenWebChannelIfDue(Session& session) {
    // The order matters: `introduced` is set only once the link holds. The other way round, a call
    // before our account is known would use up the one greeting.
    if (!IsWebChannelLinked(session) || std::exchange(session.connection.web.introduced, true))
        return;
    // While the user list is still coming in, HandleUserInfo shows this line at its end, so it
    // must not appear here too.
    if (session.connection.BotNetUserListComplete)
        ReportWebChannelOnline(session);
    Introduce(session);
}

void NoteServiceGone(Session& session) {
    // Has to be asked before the reset, which takes the service's id away. The reset also clears
    // `introduced`, so a service that returns is greeted again.
    if (IsWebChannelLinked(session))
        AddChat(session.rt, kRed, "WebChannel service has went offline.");
    session.connection.web = {};
}

bool TakeServiceRequest(Session& session, std::string_view text) {
    if (!session.rt.settings.WebChannel)
        return false;
    if (EqualsIgnoreCase(text, "reset")) {
        Introduce(session);
        return true;
    }
    const auto words = Split(text, " ", 4);
    // Either word counts as a confirmation, whether chat was switched on or off.
    if (words.size() < 4 || !EqualsIgnoreCase(words[0], "status") ||
        !(EqualsIgnoreCase(words[1], kChatOn) || EqualsIgnoreCase(words[1], kChatOff)))
        return false;
    ConfirmStreaming(session, words[2], words[3]);
    return true;
}

void SendWebChannelEvent(Session& session, const ChatEvent& event) {
    // The numbers go out in hexadecimal; the cast makes a ping of -1 appear as ffffffff. The text
    // comes last because it may hold blanks, which separate the other fields.
    if (IsWebChannelLinked(session))
        TellService(session, fmt::format("event {:x} {:x} {:x} {:x} {} {}", event.eventId, event.flags,
                                         static_cast<std::uint32_t>(event.ping), EventTime(session.rt),
                                         ReplaceAll(event.name, kBlankInName, "_"), event.text));
}

void SetWebChat(Session& session) {
    const ProfileSettings& settings = session.rt.settings;
    // The setting alone is not enough: without a password the service is told `chatoff`.
    if (IsWebChannelLinked(session))
        TellService(session, settings.WebChannelChat && !settings.WebChannelPassword.empty() ? kChatOn : kChatOff);
}

void ReportWebChannelService(Session& session) {
    const auto send = [&](ChatEventId id, UserFlags flags, int ping, std::string_view name, const std::string& text) {
        SendWebChannelEvent(session,
                            {.eventId = id, .flags = flags, .ping = ping, .name = std::string(name), .text = text});
    };
    send(kEventInfo, 0, 0, ProgramName,
         fmt::format("{} (build {}) WebChannel service.", ProgramName, ProgramVersion.revision));
    const BattleNetState& bnet = session.rt.bnet;
    if (!bnet.InChat)
        return;
    send(kEventChannel, bnet.OwnUserFlags, bnet.OwnPing, bnet.UniqueName, bnet.CurrentChannel);
    // Sorts a copy, so the list itself keeps its order. Rows with equal sort numbers stay in the
    // order they had.
    std::vector<ChannelRow> rows = session.rt.lists.channel;
    std::ranges::stable_sort(rows, {}, &ChannelRow::sortNumber);
    for (const ChannelRow& row : rows)
        send(kEventUserShown, row.flags, row.ping, row.name, row.statstring);
}

void ReportWebChannelOnline(Session& session) {
    if (IsWebChannelLinked(session))
        AddChat(session.rt, kGreen, "WebChannel service is now online.");
}

} // namespace qerl::botnet
