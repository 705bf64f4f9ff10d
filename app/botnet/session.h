#pragma once

#include "app/foundation/core_lists.h"
#include "app/foundation/socket.h"
#include "app/state/chat_event.h"

#include <deque>

namespace qerl::botnet {

/// What the BotNet client needs of the folders that it cannot include.
class Ports {
public:
    virtual std::string GetServerIP() = 0;
    virtual std::string GetGatewayName(std::string_view address, bool withSuffix) = 0;
    /// The number of chat lines that wait to go to Battle.net.
    virtual std::size_t SendQueueLength() = 0;
    virtual void SendInputLine(std::string_view text, bool raw) = 0;
    /// Says a stranger's words in the Battle.net channel; no part of them can run as a command.
    virtual void SendRelayedLine(std::string_view text, bool emote) = 0;

protected:
    ~Ports() = default;
};

/// `Due`: no request is under way, so the setup dialog may log on to the account when it closes.
enum class AccountState { NotDue, Due };

struct WebChannelLink {
    std::uint32_t WebChannelServiceId = 0;
    bool introduced = false;
    bool WebChannelStreaming = false;
    std::string StreamingTarget;
    std::string StreamingDescription;
    bool WebChatThrottleNoticeSent = false;
};

/// With `Runtime::botnet`, all that dies with the BotNet connection.
struct Connection {
    BotNetUser own; // id 0 until the server has listed us
    bool BotNetUserListRequested = false;
    bool BotNetUserListComplete = false;
    bool BotNetDatabaseRequested = false;
    AccountState BotNetAccountState = AccountState::NotDue;
    std::deque<std::string> BotNetAccountRequests; // answers name no account, and come in order
    std::uint32_t LastBotNetSender = 0;
    std::uint32_t LastBotNetWhisperTarget = 0;
    bool whisperLockSeen = false; // the id in `Runtime::locks` is one of this connection
    WebChannelLink web;
};

struct Session {
    Runtime& rt;
    clsSocket& socket;
    Ports& ports;
    Connection connection;
    int BotNetProtocolVersion = 0;
    // The database stays in force while the BotNet is away.
    bool BotNetDatabaseComplete = false;
    int BotNetDatabaseCount = 0;
};

} // namespace qerl::botnet
