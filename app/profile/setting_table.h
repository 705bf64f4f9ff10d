#pragma once

#include "app/state/profile_settings.h"

#include <limits>
#include <variant>

namespace qerl::profile {

enum class Storage {
    Plain,
    Secret,   // a text that goes to the secret store
    AsText,   // a number that is written as text
    ReadOnly, // loaded, never saved
};

struct Setting {
    using S = ProfileSettings;

    std::string_view name;
    std::variant<std::string S::*, bool S::*, int S::*, ServerAddress S::*> field;
    Storage storage = Storage::Plain;
    // A number outside this range gives way to the default.
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
};

namespace table {

using S = ProfileSettings;

inline constexpr Setting kGlobalSettings[] = {
    {"Server restart date", &S::ServerRestartDate},
    {"Gateways", &S::Gateways},
};

inline constexpr Setting kProfileSettings[] = {
    // Battle.net
    {"Username", &S::Username},
    {"Password", &S::Password, Storage::Secret},
    {"E-mail", &S::Email},
    {"Connect to Battle.net", &S::ConnectToBattleNet},
    {"Server", &S::Server},
    {"Product", &S::Product, Storage::Plain, 1, 12},
    {"Home channel", &S::HomeChannel},
    {"BNLS address", &S::BNLSAddress},
    {"BNLS password", &S::BNLSPassword, Storage::Secret},
    {"Classic chat API password", &S::ClassicChatApiPassword, Storage::Secret},
    {"Platform", &S::Platform},
    {"Product language", &S::ProductLanguage},
    {"Bind IP", &S::BindIP},
    {"Using third party server", &S::UsingThirdPartyServer},
    {"Disable connect timeout", &S::DisableConnectTimeout},
    {"Force old logon protocol", &S::ForceOldLogonProtocol},
    {"Confirm logon", &S::ConfirmLogon},
    {"Fake product", &S::FakeProduct},
    {"Random product", &S::RandomProduct},
    {"Hashed username", &S::HashedUsername},
    {"Reconnect delta", &S::ReconnectDelta, Storage::AsText, 3, 8},
    {"Reconnect extended delay", &S::ReconnectExtendedDelay, Storage::AsText},
    // BotNet
    {"BotNet server", &S::BotNetServer},
    {"BotNet password", &S::BotNetPassword, Storage::Secret},
    {"BotNet database", &S::BotNetDatabase, Storage::Secret},
    {"BotNet account name", &S::BotNetAccountName},
    {"BotNet account password", &S::BotNetAccountPassword, Storage::Secret},
    {"BotNet database mask", &S::BotNetDatabaseMask},
    {"BotNet extended notifications", &S::BotNetExtendedNotifications},
    {"BotNet timeout delta", &S::BotNetTimeoutDelta, Storage::Plain, 5, 30},
    // IRC
    {"IRC server", &S::IRCServer},
    {"IRC username", &S::IRCUsername},
    {"IRC e-mail", &S::IRCEmail},
    {"IRC nickname", &S::IRCNickname},
    {"IRC password", &S::IRCPassword, Storage::Secret},
    {"IRC channels", &S::IRCChannels},
    {"IRC autosend", &S::IRCAutosend, Storage::Secret},
    {"IRC disable CTCP", &S::IRCDisableCTCP},
    {"IRC finger reply", &S::IRCFingerReply},
    {"IRC ignore mask", &S::IRCIgnoreMask},
    {"IRC notify", &S::IRCNotify},
    {"IRC show user mode", &S::IRCShowUserMode},
    {"IRC channel list", &S::IRCChannelList},
    // Channel and chat
    {"Channel base", &S::ChannelBase},
    {"Database base", &S::DatabaseBase},
    {"Away idle", &S::AwayIdle},
    {"Timestamp", &S::Timestamp},
    {"Enter leave notify", &S::EnterLeaveNotify},
    {"Ban kick notify", &S::BanKickNotify},
    {"Show server MOTD", &S::ShowServerMOTD},
    {"Auto rejoin", &S::AutoRejoin},
    {"Auto away", &S::AutoAway},
    {"Extended whois", &S::ExtendedWhois},
    {"Bleed timestamps", &S::BleedTimestamps},
    {"Shortvisit protect delta", &S::ShortvisitProtectDelta, Storage::Plain, 500, 5000},
    {"Disable shortvisit protect", &S::DisableShortvisitProtect},
    {"Favor product icons", &S::FavorProductIcons},
    {"Show undecoded chat", &S::ShowUndecodedChat},
    {"Describe user flags", &S::DescribeUserFlags},
    {"Channel order", &S::ChannelOrder},
    {"Disable window notify", &S::DisableWindowNotify},
    {"Notify keywords", &S::NotifyKeywords},
    {"Colorful names", &S::ColorfulNames},
    {"Colorful chat text", &S::ColorfulChatText},
    {"Change ping intervals", &S::ChangePingIntervals},
    {"Count idle", &S::CountIdle},
    {"Ignore UTF8", &S::IgnoreUTF8, Storage::ReadOnly},
    {"Mute checks", &S::MuteChecks},
    {"Spam detection", &S::SpamDetection},
    {"Spam filter", &S::SpamFilter},
    {"Designated heir", &S::DesignatedHeir},
    {"Print clan", &S::PrintClan},
    {"Stay home", &S::StayHome},
    {"Idle message", &S::IdleMessage},
    {"Confirm chat target", &S::ConfirmChatTarget},
    {"Confirm chat", &S::ConfirmChat},
    {"Allow dynamic pings", &S::AllowDynamicPings},
    {"Show ping change", &S::ShowPingChange},
    {"Show chat bubble", &S::ShowChatBubble},
    {"Disable name mangling", &S::DisableNameMangling},
    {"Safe chat queue", &S::SafeChatQueue},
    {"Combine chat events", &S::CombineChatEvents},
    {"Display ad-banner", &S::DisplayAdBanner},
    {"Ignore ping check", &S::IgnorePingCheck},
    {"Cheat latency check", &S::CheatLatencyCheck},
    // WebChannel
    {"WebChannel", &S::WebChannel},
    {"WebChannel target", &S::WebChannelTarget},
    {"WebChannel master", &S::WebChannelMaster},
    {"WebChannel password", &S::WebChannelPassword, Storage::Secret},
    {"WebChannel chat", &S::WebChannelChat},
    {"WebChannel chat format", &S::WebChannelChatFormat},
    {"WebChannel alerts", &S::WebChannelAlerts},
    // Plug-ins, logging and window
    {"Ignore plugin mask", &S::IgnorePluginMask},
    {"Load plugins", &S::LoadPlugins},
    {"Delay plugin events", &S::DelayPluginEvents},
    {"Disable logging", &S::DisableLogging},
    {"Disable ownerdrawn", &S::DisableOwnerdrawn},
    {"Black background", &S::BlackBackground},
    {"Mobile mode", &S::MobileMode},
    {"UI font", &S::UIFont},
    {"UI font size", &S::UIFontSize, Storage::Plain, 8, 12},
    // Realm and game
    {"Realm name", &S::RealmName},
    {"Realm password", &S::RealmPassword, Storage::Secret},
    {"Realm character name", &S::RealmCharacterName},
    {"Realm character class", &S::RealmCharacterClass, Storage::Plain, 0, 6},
    {"Diablo statstring", &S::DiabloStatstring},
    {"Random Diablo statstring", &S::RandomDiabloStatstring},
    // UDP
    {"UDP port", &S::UDPPort, Storage::Plain, 0, 65535},
    {"Disable UDP", &S::DisableUDP},
    {"Fake UDP", &S::FakeUDP},
    // Proxy
    {"SOCKS", &S::SOCKS},
    {"SOCKS method", &S::SOCKSMethod},
    {"SOCKS username", &S::SOCKSUsername},
    {"SOCKS password", &S::SOCKSPassword, Storage::Secret},
    {"Use SOCKS", &S::UseSOCKS},
    {"Random SOCKS", &S::RandomSOCKS, Storage::Plain, 0, 2},
    {"Scan SOCKS", &S::ScanSOCKS},
    {"Scan SOCKS delta", &S::ScanSOCKSDelta, Storage::Plain, 1, 64},
};

} // namespace table

using table::kGlobalSettings;
using table::kProfileSettings;

} // namespace qerl::profile
