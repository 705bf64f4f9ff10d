/*
 * Plays a BotNet server that answers by message id alone and ignores the bodies. A logon greets
 * the peer, and the request for users returns the whole crowd and counts as the arrival. Event
 * then changes that crowd and the database in step with what the client was told.
 */
#include "tests/soak/servers.h"
#include "tests/support/wire.h"

namespace qerl::test {
namespace {

enum MessageId { kKeepAlive, kLogon, kStats, kDatabase, kUser = 6, kLogoff, kVersion = 10, kChat };
enum DatabaseCommand { kTransfer = 1, kSetEntry, kRemoveEntry };
constexpr int kOwnId = 1;

std::string User(int id, std::string_view name, std::string_view channel = "Lab") {
    return BotNetMessage(kUser, Dword(id) + Dword(3) + Dword(0) + Text(name) + Text(channel) + Dword(0) + Text(name) +
                                    Text("main"));
}

std::string DatabaseChange(DatabaseCommand command, const std::string& fields) {
    return BotNetMessage(kDatabase, Dword(command) + Dword(0) + Dword(0) + fields + Text(""));
}

} // namespace

void BotNetServer::Answer(Peer& peer, std::string_view bytes) {
    for (const int id : IdsOf(CutMessages(bytes))) {
        // Send writes to the client that Greet sets, so a logon must be greeted before its reply
        // goes out.
        if (id == kLogon)
            Greet(peer);
        if (const std::string reply = Reply(id); !reply.empty())
            Send(reply);
    }
}

std::string BotNetServer::Reply(int id) {
    switch (id) {
    case kKeepAlive:
        return BotNetMessage(id);
    case kLogon:
        return BotNetMessage(id, Dword(1)) + BotNetMessage(kVersion, Dword(4));
    case kStats:
        return BotNetMessage(id, Dword(1));
    case kDatabase:
        return BotNetMessage(id, Dword(kTransfer) + Dword(0)) + BotNetMessage(id, Dword(kTransfer) + Dword(2));
    case kUser: {
        // The user's own id is 1 and the strangers' ids are their numbers, which start at 2, so
        // they cannot clash. An empty message closes the list.
        std::string users = User(kOwnId, "Me");
        for (int stranger = OldestStranger(); stranger <= newestStranger_; ++stranger)
            users += User(stranger, NameOf(stranger));
        Arrive();
        return users + BotNetMessage(kUser);
    }
    default:
        return {};
    }
}

std::string BotNetServer::Event(int number) {
    const int speaker = OldestStranger() + number % 11;
    switch (number % 10) {
    case 0:
        ++newestStranger_;
        return User(newestStranger_, NameOf(newestStranger_));
    case 1:
        return BotNetMessage(kLogoff, Dword(OldestStranger() - 1) + Byte(7));
    case 2:
        // A second record for a known id, with the remark in place of the channel.
        return User(speaker, NameOf(speaker), Remark(number));
    case 3:
        // The newest stranger stays the same until the next number ending in 0, so the removal at
        // 4 hits the entry set at 3 and the database does not grow.
        return DatabaseChange(kSetEntry, Text(NameOf(newestStranger_) + "x*") + Text("B"));
    case 4:
        return DatabaseChange(kRemoveEntry, Text(NameOf(newestStranger_) + "x*"));
    default:
        return BotNetMessage(kChat, Dword(number % 3) + Dword(number % 2) + Dword(speaker) + Text(Remark(number)));
    }
}

} // namespace qerl::test
