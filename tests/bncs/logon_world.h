#pragma once

#include "app/bncs/dispatcher.h"
#include "tests/support/bncs_world.h"

#include <gtest/gtest.h>

namespace qerl::test {

using Ids = std::vector<int>;
using Messages = std::vector<Sent>;

/// A connection on which nothing has been said yet.
struct LogonWorld : testing::Test, BncsWorld {
    LogonWorld() {
        rt.settings.Username = "Alice";
        rt.settings.Password = "password";
    }

    void Receive(int id, std::string_view body = {}) { bncs::HandleBNCSMessage(session, BncsMessage(id, body)); }
    void ReceiveFileTime(std::string_view name) {
        Receive(0x33, Dword(1) + Dword(0) + Dword(7) + Dword(0) + Text(name));
    }
    Ids SentIds() { return IdsOf(SentMessages()); }
    /// The first line printed since the last look, without any dump.
    std::string FirstPrinted() {
        const Lines lines = Printed();
        return lines.empty() ? "" : lines[0].substr(0, lines[0].find('\r'));
    }
    void Forget() {
        Printed();
        server.TakeReceived();
        ports.calls.clear();
    }

    bncs::LogonState& logon = session.connection.logon;
};

} // namespace qerl::test
