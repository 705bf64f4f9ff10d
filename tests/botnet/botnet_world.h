#pragma once

#include "app/botnet/connection.h"
#include "app/botnet/parser.h"
#include "tests/support/wire.h"
#include "tests/support/world.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace qerl::test {

using namespace qerl::botnet;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Messages = std::vector<Sent>;

inline constexpr std::uint32_t kEastServer = 0x0A00007F; // 127.0.0.10, the one with a gateway name
inline constexpr std::uint32_t kOtherServer = 0x0B00007F;

/// Records what is typed as "raw text", "say text" or "emote text".
struct FakeBotNetPorts final : botnet::Ports {
    std::string GetServerIP() override { return "127.0.0.10"; }
    std::string GetGatewayName(std::string_view address, bool withSuffix) override {
        return address != "127.0.0.10" ? "" : withSuffix ? "USEast (.10)" : "USEast";
    }
    std::size_t SendQueueLength() override { return queued; }
    void SendInputLine(std::string_view text, bool raw) override { Note(raw ? "raw" : "typed", text); }
    void SendRelayedLine(std::string_view text, bool emote) override { Note(emote ? "emote" : "say", text); }
    void Note(std::string_view how, std::string_view text) { typed.push_back(fmt::format("{} {}", how, text)); }

    std::size_t queued = 0;
    Lines typed;
};

/// A connection on which nothing has been said yet.
struct BotNetTest : testing::Test, World {
    void Receive(int id, std::string_view body = {}) { ParseBotNetMessage(session, BotNetMessage(id, body)); }
    /// The lines that the message prints.
    Lines Shown(int id, std::string_view body = {}) {
        Printed();
        Receive(id, body);
        return Printed();
    }
    Messages SentMessages() { return CutMessages(server.TakeReceived()); }

    std::string Record(const BotNetUser& user) const {
        const int version = session.BotNetProtocolVersion;
        return Dword(user.id) + (version == 4 ? Dword(user.access) + Dword(user.admin) : "") + Text(user.name) +
               Text(user.channel) + Dword(user.server) + (version >= 2 ? Text(user.account) : "") +
               (version >= 3 ? Text(user.database) : "");
    }
    void AddUser(const BotNetUser& user) { Receive(kBncUserInfo, Record(user)); }

    /// Gets as far as the requests for the users and the database.
    void LogOn(int version) {
        SendBotNetStatsUpdate(session, StatsUpdate::Logon);
        Receive(kBncLogon, Dword(1) + Dword(0x0100007F));
        Receive(kBncProtocolVersion, Dword(version));
        Receive(kBncStats, Dword(1));
    }
    /// Ends both transfers, with us as number 1 on the account "Me", and forgets what was printed and sent.
    void Join(int version = 4) {
        LogOn(version);
        AddUser({.id = 1, .name = "MyBot", .account = "Me", .database = "main"});
        Receive(kBncUserInfo);
        Receive(kBncDatabase, Dword(1) + Dword(2));
        Printed();
        SentMessages();
    }

    static std::string Chat(int distribution, int kind, std::uint32_t id, std::string_view text) {
        return Dword(distribution) + Dword(kind) + Dword(id) + Text(text);
    }

    FakeBotNetPorts ports;
    clsSocket socket{rt};
    botnet::Session session{rt, socket, ports};
    Peer& server = Connect(socket);
};

} // namespace qerl::test
