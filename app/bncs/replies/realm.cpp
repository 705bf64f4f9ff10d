#include "app/bncs/logon/completion.h"
#include "app/bncs/replies/common.h"

namespace qerl::bncs {
namespace {

constexpr std::uint32_t kRealmUnavailable = 0x80000001;
constexpr std::uint32_t kRealmLogonFailed = 0x80000002;

constexpr std::size_t kRefusalSize = 8;
constexpr std::size_t kHeadSize = 16;
constexpr std::size_t kAddressSize = 8;
constexpr std::size_t kDataSize = 48;

void TakeTicket(Session& session, Message& message) {
    const std::string_view head = message.ReadData(kHeadSize);
    PacketReader server(message.ReadData(kAddressSize));
    const std::uint32_t address = server.ReadDWORD();
    if (address == 0) {
        Report(session, kRed, "Realm did not supply a valid MCP server!");
        return;
    }
    RealmTicket& ticket = session.connection.replies.realm;
    ticket = {.RealmStartupHead = std::string(head),
              .RealmStartupData = std::string(message.ReadData(kDataSize)),
              .RealmAccountName = std::string(message.ReadString()),
              .MCPServer = IPToString(address),
              .MCPPort = ReadNetworkPort(server)};
    Report(session, kGreen, "Successfully logged on to realm!");
    Report(session, kGrey, "Connecting to MCP ({}:{})...", ticket.MCPServer, ticket.MCPPort);
    session.ports.ConnectRealm();
}

void ShowRefusal(Session& session, Message& message) {
    message.ReadDWORD(); // the cookie
    switch (message.ReadDWORD()) {
    case kRealmUnavailable:
        Report(session, kRed, "Realm is unavailable!");
        break;
    case kRealmLogonFailed:
        Report(session, kRed, "Realm logon failed!");
        break;
    default:
        message.badData = true;
    }
}

} // namespace

void OnRealmList(Session& session, Message& message) {
    message.Skip(4);
    std::uint32_t count = message.ReadDWORD();
    if (count == 0) {
        Report(session, kRed, "No realms available!");
        return;
    }
    Report(session, kGrey, "Available realms:");
    for (; count > 0 && !message.AtEnd(); --count) {
        message.Skip(4);
        const std::string_view title = message.ReadString();
        Report(session, kGrey, "{} - {}.", title, message.ReadString());
    }
}

void OnRealmLogon(Session& session, Message& message) {
    // Whatever the answer is worth, it must not throw: entering chat may be waiting for it.
    if (message.Remaining() >= kHeadSize + kAddressSize + kDataSize)
        TakeTicket(session, message);
    else if (message.Remaining() == kRefusalSize)
        ShowRefusal(session, message);
    else
        message.badData = true;
    if (std::exchange(session.connection.logon.RealmLogonPending, false))
        RequestChatEntry(session);
}

} // namespace qerl::bncs
