#pragma once

#include "app/state/flags.h"
#include "app/state/links.h"
#include "app/state/products.h"
#include "app/state/profile_settings.h"
#include "app/state/program_info.h"
#include "app/state/user_lists.h"

// The values that one subsystem writes and one that cannot include it reads, grouped by lifetime.
namespace qerl {

/// Dies with the Battle.net connection.
struct BattleNetState {
    bool InChat = false;
    std::string UniqueName;
    std::string AccountName;
    std::string OwnStatstring;
    UserFlags OwnUserFlags = 0;
    int OwnPing = 0;

    std::string CurrentChannel;
    ChannelFlags CurrentChannelFlags = 0;
    int ChannelUserCount = 0;
    Ticks ChannelEntryTime = 0;
    bool ChannelListingDone = false;
    bool GameJoined = false;

    bool UsingClassicChatApi = false;
    bool UsingThirdPartyServer = false;
    bool DynamicPings = false;
    bool ServerOmitsNamePrefix = false;
    std::uint32_t UDPToken = 0;
};

/// Dies with the BotNet connection.
struct BotNetState {
    bool BotNetLoggedOn = false;
};

/// Dies with the IRC connection.
struct IRCState {
    bool IRCRegistered = false;
    std::string IRCServerName;
    std::vector<std::string> IRCJoinedChannels; // the current one last
};

/// Outlives the connections that set it.
struct LastingState {
    int ProductIndex = kSTAR;
    int TimeZoneBias = 0;         // minutes to add to local time to get UTC
    std::uint32_t OwnAddress = 0; // as a server last reported it, first octet lowest
    std::string BotNetOwnDatabase;
    bool AtBase = false;
    std::string IRCNick;
    std::string IRCNetworkName = "IRC";
    std::uint32_t lastRequestCookie = 0;
};

enum class ChatTarget { BattleNet, BotNetDatabase, BotNetBroadcast, IRCChannel };

/// Where typed chat goes.
struct ChatLocks {
    ChatTarget ChatLock = ChatTarget::BattleNet;
    std::string ChatLockChannel;
    std::string WhisperLockTarget;
    std::uint32_t BotNetWhisperLock = 0;
    std::string BotNetWhisperLockName;
    std::string BotNetWhisperLockAccount;
};

struct SharedState {
    ProgramInfo program;
    ProfileSettings settings;
    BattleNetState bnet;
    BotNetState botnet;
    IRCState irc;
    LastingState lasting;
    ChatLocks locks;
    Links links;
    UserLists lists;

    Ticks LastInputTime = 0;
    std::uint32_t OpenWindowFlags = 0;
    bool NetworkMonitorOpen = false;

    bool IsWindowOpen(std::uint32_t mask) const { return (OpenWindowFlags & mask) == mask; }
};

} // namespace qerl
