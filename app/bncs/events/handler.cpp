/*
 * Takes a chat event through its checks to the branch for its id, and then on to the WebChannel if
 * the table says so. The user's name is first replaced by its lookup form, while the received
 * spelling is kept for dumps. Branches get the event by reference, so what they change in it is
 * also what is relayed. After the branch, the event may mark the end of the channel's listing. An
 * exception on the way is reported with a dump.
 */
#include "app/bncs/events/handler.h"

#include "app/bncs/events/branches.h"
#include "app/bncs/events/names.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/dispatch.h"

#include <algorithm>
#include <fmt/core.h>
#include <utility>

namespace qerl::bncs {
namespace {

constexpr std::size_t kLongestThirdPartyText = 255;

enum class Relay { No, Yes };

struct Branch {
    std::uint32_t id;
    void (*handle)(Session&, ChatEvent&);
    Relay relay; // to the WebChannel, after the branch has run
};

// The channel list relays arrivals and changes itself, and `OnInfo` the texts that it shows.
// clang-format off
constexpr Branch kBranches[] = {
    {kEventUserShown,         OnUserShown,         Relay::No},
    {kEventJoin,              OnUserJoined,        Relay::No},
    {kEventLeave,             OnUserLeft,          Relay::Yes},
    {kEventWhisperReceived,   OnWhisperReceived,   Relay::No},
    {kEventTalk,              OnTalk,              Relay::Yes},
    {kEventBroadcast,         OnBroadcast,         Relay::Yes},
    {kEventChannel,           OnChannelEntered,    Relay::Yes},
    {kEventUserFlags,         OnUserFlags,         Relay::No},
    {kEventWhisperSent,       OnWhisperSent,       Relay::No},
    {kEventChannelFull,       OnChannelFull,       Relay::Yes},
    {kEventChannelMissing,    OnChannelMissing,    Relay::Yes},
    {kEventChannelRestricted, OnChannelRestricted, Relay::Yes},
    {kEventInfo,              OnInfo,              Relay::No},
    {kEventError,             OnError,             Relay::Yes},
    {kEventEmote,             OnEmote,             Relay::Yes},
};
// clang-format on

/// The body of the event's message, for a dump.
std::string BodyOf(const ChatEvent& event, std::string_view receivedName) {
    // Uses the name as received but the text as it now stands, so a dump made after a branch has
    // run shows that branch's changes.
    std::string body;
    for (const std::uint32_t field : {event.eventId, event.flags, static_cast<std::uint32_t>(event.ping), event.address,
                                      event.accountNumber, event.regAuthority})
        body += MakeDWORD(field);
    return body.append(receivedName) + '\0' + event.text + '\0';
}

void CheckUnusedFields(Session& session, const ChatEvent& event, std::string_view receivedName) {
    if (event.accountNumber == kUnusedField && event.regAuthority == kUnusedField)
        return;
    // Only the first odd event gets past this line, so the notice and the raised score come once
    // for this event state.
    if (std::exchange(session.connection.events.FieldChangeNoticeShown, true))
        return;
    ++session.connection.logon.UnofficialServerScore;
    const std::string body = BodyOf(event, receivedName);
    // The header takes four bytes: the mark, the id and a 16-bit length that includes the header
    // itself. A body of 30 bytes gives 34.
    const std::string header = std::string{'\xFF', kSidChatEvent} + MakeWORD(body.size() + 4);
    AddChat(session.rt,
            {{kRed, "Something has changed... Please report this message!\r\n"}, {kGrey, HexDump(header + body)}});
}

/// Servers that do not answer the probe at channel entry end their listing by sending something else.
void NoteEndOfListing(Runtime& rt, std::uint32_t id) {
    const bool unprobed = rt.bnet.UsingThirdPartyServer || rt.lasting.ProductIndex == kCHAT;
    // These three kinds can come in the middle of a listing, so they do not end it; a talk or a
    // join does.
    if (unprobed && id != kEventUserShown && id != kEventChannel && id != kEventInfo)
        rt.bnet.ChannelListingDone = true;
}

void RunBranch(Session& session, ChatEvent& event, std::string_view receivedName) {
    // The id is compared in full, although the line for an unknown event prints only its low 16
    // bits.
    const Branch* branch = std::ranges::find(kBranches, event.eventId, &Branch::id);
    const bool known = branch != std::end(kBranches);
    if (known)
        branch->handle(session, event);
    else
        AddChat(session.rt, kGrey,
                fmt::format("Unrecognized chat event EID_{:04X} received:\r\n{}", event.eventId & 0xFFFF,
                            HexDump(BodyOf(event, receivedName))));
    // Unknown events are passed on as well. Sending comes after the branch, so talk and emotes go
    // out with the text already converted from UTF-8.
    if (!known || branch->relay == Relay::Yes)
        session.ports.SendWebChannelEvent(event);
}

} // namespace

void HandleChatEvent(Session& session, ChatEvent event) {
    Runtime& rt = session.rt;
    // The lookup form is computed before the exchange overwrites the name, so the received
    // spelling is what comes back.
    const std::string receivedName = std::exchange(event.name, LookupName(event.name));
    try {
        // The unused fields are checked only on official servers; on others the text is cut to 255
        // bytes instead.
        if (!rt.bnet.UsingThirdPartyServer)
            CheckUnusedFields(session, event, receivedName);
        else if (event.text.size() > kLongestThirdPartyText)
            event.text.resize(kLongestThirdPartyText);
        RunBranch(session, event, receivedName);
        // Runs after the branch, so the event that ends a listing is itself still handled as part
        // of it. If the branch throws, this step is skipped.
        NoteEndOfListing(rt, event.eventId);
    } catch (const std::exception&) {
        // The exception ends here, so one bad event costs only itself and the caller goes on.
        ReportProcessingError(rt, kBNCSFraming.NameOf(kSidChatEvent), HexDump(BodyOf(event, receivedName)));
    }
}

} // namespace qerl::bncs
