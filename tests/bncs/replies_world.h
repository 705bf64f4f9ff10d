#pragma once

#include "app/bncs/dispatcher.h"
#include "tests/support/bncs_world.h"

#include <gmock/gmock.h>

namespace qerl::test {

/// A session in chat, to which the test hands the server's replies.
struct RepliesWorld : testing::Test, BncsWorld {
    RepliesWorld() { EnterChat(); }

    void Receive(int id, std::string_view body) { bncs::HandleBNCSMessage(session, BncsMessage(id, body)); }

    /// What the reply prints.
    Lines Reply(int id, std::string_view body) {
        Receive(id, body);
        return Printed();
    }

    /// The cookie of the newest request, as a reply carries it.
    std::string Cookie() const { return Dword(rt.lasting.lastRequestCookie); }

    bncs::ReplyState& state = session.connection.replies;
};

using Messages = std::vector<Sent>;

inline std::string Zeros(std::size_t count) {
    return std::string(count, '\0');
}

/// Each text with its NUL.
inline std::string Texts(std::initializer_list<std::string_view> texts) {
    std::string bytes;
    for (const std::string_view text : texts)
        bytes += Text(text);
    return bytes;
}

/// The first moment of 2020 as a message holds it, and as it is printed.
inline std::string NewYear() {
    return Dword(0x69050000) + Dword(0x01D5C036);
}
inline const std::string kNewYearText = "Wed, 2020-Jan-01 00:00:00 UTC";

inline auto IsBadData() {
    return testing::StartsWith("Unrecognized BNCS message data for SID_");
}

inline auto IsProcessingError() {
    return testing::StartsWith("Error processing SID_");
}

} // namespace qerl::test
