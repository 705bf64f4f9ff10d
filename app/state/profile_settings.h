#pragma once

#include "app/state/products.h"

#include <string>

namespace qerl {

struct ServerAddress {
    std::string host; // may list several, separated by commas; "none" switches the connection off
    int port = 0;
};

constexpr PerProduct<int> DefaultVersionBytes() {
    PerProduct<int> bytes;
    for (std::size_t i = 0; i < kProducts.size(); ++i)
        bytes.values[i] = kProducts[i].versionByte;
    return bytes;
}

/// The profile, with its defaults. app/profile/setting_table.h gives each value its stored name.
struct ProfileSettings {
    // Shared by all profiles
    std::string ServerRestartDate;
    std::string Gateways = "199.108.55.* USEast,12.129.236.* USWest,5.42.181.* Europe,121.254.164.* Asia";

    // For each product
    PerProduct<int> ProductVersionBytes = DefaultVersionBytes();
    PerProduct<std::string> NewsCache;

    // Battle.net
    std::string Username;
    std::string Password;
    std::string Email;
    bool ConnectToBattleNet = false;
    ServerAddress Server{"localhost", 6112};
    int Product = 1;
    std::string HomeChannel;
    ServerAddress BNLSAddress{"none", 9367};
    std::string BNLSPassword = "k4w7p2xr8m0qz5tb";
    std::string ClassicChatApiPassword = "abc";
    std::string Platform = "IX86";
    std::string ProductLanguage = "enUS";
    std::string BindIP = "none";
    bool UsingThirdPartyServer = false;
    bool DisableConnectTimeout = false;
    bool ForceOldLogonProtocol = false;
    bool ConfirmLogon = false;
    std::string FakeProduct;
    int RandomProduct = 0;
    int HashedUsername = 0;
    int ReconnectDelta = 8;
    int ReconnectExtendedDelay = 0;

    // BotNet
    ServerAddress BotNetServer{"none", 21845};
    std::string BotNetPassword = "5e 21 b7 0c 94 3a d8";
    std::string BotNetDatabase;
    std::string BotNetAccountName;
    std::string BotNetAccountPassword;
    std::string BotNetDatabaseMask = "none";
    bool BotNetExtendedNotifications = false;
    int BotNetTimeoutDelta = 10;

    // IRC
    ServerAddress IRCServer{"none", 6667};
    std::string IRCUsername = "QerlBot";
    std::string IRCEmail;
    std::string IRCNickname;
    std::string IRCPassword;
    std::string IRCChannels;
    std::string IRCAutosend;
    bool IRCDisableCTCP = false;
    std::string IRCFingerReply;
    std::string IRCIgnoreMask;
    bool IRCNotify = true;
    bool IRCShowUserMode = true;
    bool IRCChannelList = true;

    // Channel and chat
    std::string ChannelBase = "Op [kM]";
    std::string DatabaseBase = "[kM]";
    bool AwayIdle = false;
    std::string Timestamp = "HH:MM:SS";
    bool EnterLeaveNotify = true;
    bool BanKickNotify = true;
    bool ShowServerMOTD = true;
    bool AutoRejoin = true;
    bool AutoAway = false;
    bool ExtendedWhois = true;
    bool BleedTimestamps = true;
    int ShortvisitProtectDelta = 2500;
    bool DisableShortvisitProtect = false;
    bool FavorProductIcons = true;
    bool ShowUndecodedChat = false;
    bool DescribeUserFlags = true;
    bool ChannelOrder = true;
    bool DisableWindowNotify = false;
    std::string NotifyKeywords;
    bool ColorfulNames = false;
    bool ColorfulChatText = false;
    bool ChangePingIntervals = false;
    bool CountIdle = false;
    bool IgnoreUTF8 = false;
    bool MuteChecks = false;
    bool SpamDetection = false;
    bool SpamFilter = true;
    std::string DesignatedHeir;
    bool PrintClan = true;
    bool StayHome = false;
    std::string IdleMessage;
    std::string ConfirmChatTarget;
    bool ConfirmChat = false;
    bool AllowDynamicPings = false;
    bool ShowPingChange = false;
    bool ShowChatBubble = false;
    bool DisableNameMangling = false;
    bool SafeChatQueue = false;
    bool CombineChatEvents = false;
    bool DisplayAdBanner = false;
    bool IgnorePingCheck = false;
    bool CheatLatencyCheck = false;

    // WebChannel
    bool WebChannel = false;
    std::string WebChannelTarget = "Discord";
    std::string WebChannelMaster;
    std::string WebChannelPassword;
    bool WebChannelChat = false;
    std::string WebChannelChatFormat = "<name#id> msg";
    bool WebChannelAlerts = false;

    // Plug-ins, logging and window
    std::string IgnorePluginMask;
    std::string LoadPlugins;
    bool DelayPluginEvents = false;
    bool DisableLogging = false;
    bool DisableOwnerdrawn = false;
    bool BlackBackground = false;
    bool MobileMode = false;
    std::string UIFont = "Tahoma";
    int UIFontSize = 10;

    // Realm and game
    std::string RealmName = "none";
    std::string RealmPassword = "password";
    std::string RealmCharacterName;
    int RealmCharacterClass = 2;
    std::string DiabloStatstring = "LTRD 49 2 3 15 250 15 20 5 0";
    bool RandomDiabloStatstring = false;

    // UDP
    int UDPPort = 0;
    bool DisableUDP = false;
    bool FakeUDP = false;

    // Proxy
    std::string SOCKS;
    int SOCKSMethod = 5;
    std::string SOCKSUsername;
    std::string SOCKSPassword;
    bool UseSOCKS = false;
    int RandomSOCKS = 0;
    bool ScanSOCKS = false;
    int ScanSOCKSDelta = 8;
};

} // namespace qerl
