#pragma once

#include "app/irc/connection.h"
#include "app/irc/parser.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qerl::test {

/// An IRC session whose socket is connected to `server`.
struct IrcWorld : testing::Test, World {
    void Receive(std::string_view line) { irc::ParseIRCMessage(session, line); }

    Lines PrintedFor(std::string_view line) {
        Printed();
        Receive(line);
        return Printed();
    }

    std::string SentFor(std::string_view line) {
        server.TakeReceived();
        Receive(line);
        return server.TakeReceived();
    }

    /// Registers as "Me" on "Net", and joins "#Lab".
    void Enter() {
        for (const char* line : {":srv 001 Me :Hello", ":srv 004 Me srv v1", ":srv 005 Me NETWORK=Net :are supported",
                                 ":Me!u@h JOIN :#Lab", ":srv 353 Me = #Lab :Me @Ann +Bob", ":srv 366 Me #Lab :End"})
            Receive(line);
        Printed();
    }

    /// The rows from the top of the window's list down, such as "#Lab @Ann +Bob Me".
    std::string Rows() const {
        auto rows = rt.lists.irc;
        std::ranges::sort(rows, {}, [](const IRCRow& row) { return std::pair(row.sortNumber, row.nick); });
        std::string text;
        for (const IRCRow& row : rows)
            text += (text.empty() ? "" : " ") + (row.nick.empty() ? row.channel : row.prefixes + row.nick);
        return text;
    }

    clsSocket socket{rt};
    irc::Session session{rt, socket};
    Peer& server = Connect(socket, 6667);
};

} // namespace qerl::test
