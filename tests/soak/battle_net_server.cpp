/*
 * Plays a Battle.net server for chat and files. Answer tells connections apart by their first
 * byte: a file request is answered on its own connection, while a chat client is greeted and its
 * messages go one by one through Reply, where an empty string means no answer. Entering Lab lists
 * the strangers and counts as the arrival. The traffic from Event has to agree with that list.
 */
#include "app/bncs/ids.h"
#include "app/state/chat_event.h"
#include "tests/soak/servers.h"
#include "tests/support/cipher_line.h"
#include "tests/support/icon_files.h"
#include "tests/support/wire.h"

#include <fmt/core.h>

namespace qerl::test {
namespace {

using namespace bncs;

constexpr char kChatProtocol = 1;
constexpr char kFileProtocol = 2;
constexpr std::string_view kStatstring = "RATS 0 0 0 0 0 0 0 0 RATS";

std::string ChatEventOf(ChatEventId id, std::string_view name, std::string_view text, UserFlags flags = 0) {
    return BncsMessage(kSidChatEvent, Dword(id) + Dword(flags) + Dword(47) + Dword(0) + Dword(kUnusedField) +
                                          Dword(kUnusedField) + Text(name) + Text(text));
}

// The name is copied from offset 33 to the end of the request, its terminating zero included; the
// offset counts the protocol byte, so the request must be passed whole. The length in front covers
// itself: for icons.bni the header has 32 bytes and the length is 34.
std::string FileFor(std::string_view request, const std::string& fileTime) {
    constexpr std::size_t kNameOffset = 33;
    const std::string icons = IconFileOf({{0, "RATS", 0x3060C0}}, true);
    const std::string header =
        Word(0) + Dword(icons.size()) + Dword(0) + Dword(0) + fileTime + std::string(request.substr(kNameOffset));
    return Word(header.size() + 2) + header + icons;
}

} // namespace

void BattleNetServer::Answer(Peer& peer, std::string_view bytes) {
    if (bytes[0] == kFileProtocol) {
        ++downloads;
        return peer.Send(FileFor(bytes, FileTime()));
    }
    if (bytes[0] == kChatProtocol) {
        Greet(peer);
        bytes.remove_prefix(1);
    }
    // Replies go to the client that Greet has set, so the greeting has to come before this loop.
    for (const auto& [id, body] : CutMessages(bytes))
        if (const std::string reply = Reply(id, body); !reply.empty())
            Send(reply);
}

// Requests for user data are left unanswered.
std::string BattleNetServer::Reply(int id, const std::string& body) {
    switch (id) {
    case kSidLogonHeader:
        return BncsMessage(id, Dword(0) + Dword(77) + Dword(403) + FileTime() + Text("none.mpq") + Text("0"));
    case kSidLegacyOpening:
        return BncsMessage(kSidChallengeWithUdp, Dword(403) + Dword(77));
    case kSidIconFile:
        return BncsMessage(id, FileTime() + Text("icons.bni"));
    case kSidFileTime:
        return BncsMessage(id, body.substr(0, 8) + FileTime() + body.substr(8));
    case kSidLogon:
        return BncsMessage(id, Dword(0));
    case kSidEnterChat:
        return BncsMessage(id, Text("Me") + Text(kStatstring) + Text("Me"));
    case kSidJoinChannel:
        // Cuts off four leading bytes and the final zero: for Lab, a body of 8 bytes leaves 3.
        return Enter(body.substr(4, body.size() - 5));
    case kSidChatLine:
        return ChatEventOf(kEventUserFlags, "Me", kStatstring);
    default:
        return {};
    }
}

std::string BattleNetServer::Enter(const std::string& channel) {
    std::string events = ChatEventOf(kEventChannel, "Me", channel) + ChatEventOf(kEventUserShown, "Me", kStatstring);
    if (channel != "Lab")
        return events;
    for (int stranger = OldestStranger(); stranger <= newestStranger_; ++stranger)
        events += ChatEventOf(kEventUserShown, NameOf(stranger), kStatstring);
    Arrive();
    return events;
}

// The numbers must rise one by one: the join at 0 moves the crowd on, and the leave at 1 removes
// the stranger who thereby dropped out of it. With 31 as the newest, Guest32 joins and Guest2
// leaves, so 30 remain. Speakers come from the 11 oldest, who are all present.
std::string BattleNetServer::Event(int number) {
    const std::string name = NameOf(OldestStranger() + number % 11);
    switch (number % 10) {
    case 0:
        return ChatEventOf(kEventJoin, NameOf(++newestStranger_), kStatstring);
    case 1:
        return ChatEventOf(kEventLeave, NameOf(OldestStranger() - 1), "");
    case 2:
        return ChatEventOf(kEventEmote, name, Remark(number));
    case 3:
        return ChatEventOf(kEventWhisperReceived, fmt::format("Afar{}", number), Remark(number));
    case 4:
        return RareEvent(number);
    default:
        return ChatEventOf(kEventTalk, name, Remark(number));
    }
}

std::string BattleNetServer::RareEvent(int number) const {
    const std::string name = NameOf(OldestStranger());
    // Reached for numbers ending in 4, so dividing by 10 steps through the cases in turn, and the
    // cycle repeats after 160 events.
    switch (number / 10 % 16) {
    case 0:
        return ChatEventOf(kEventTalk, name, CipherLine(fmt::format("\xE4{0:021}key{0}", number)));
    case 1:
        return BncsMessage(kSidAdBanner, Dword(number) + Dword(0) + FileTime() + Text(fmt::format("ad{}.smk", number)) +
                                             Text(fmt::format("http://127.0.0.1/ad{}", number)));
    case 2:
        return ChatEventOf(kEventTalk, fmt::format("Unseen{}", number), Remark(number));
    case 3:
        return ChatEventOf(kEventError, "", Remark(number));
    case 4:
        return ChatEventOf(kEventBroadcast, "Staff", Remark(number));
    case 5:
        return BncsMessage(kSidPing, Dword(number));
    case 6:
        return ChatEventOf(kEventInfo, "", fmt::format("Troll{} was banned by {}.", number, name));
    default:
        return ChatEventOf(kEventUserFlags, name, kStatstring, number % 3 == 0 ? kUserOperator : kUserNoUdp);
    }
}

std::string BattleNetServer::FileTime() const {
    // Each renewal raises the upper half by one, so the client sees a time it does not have yet
    // and downloads again.
    return Dword(0) + Dword(31'000'000 + fileAge_);
}

} // namespace qerl::test
