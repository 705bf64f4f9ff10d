#include "tests/fuzz/targets.h"

#include "app/bncs/logon/server_files.h"
#include "app/foundation/text.h"
#include "app/hub/connect.h"
#include "app/hub/udp.h"
#include "app/services/download/downloads.h"
#include "app/services/game/connection.h"

namespace qerl::fuzz {
namespace {

using namespace test;

constexpr std::uint32_t kLoopback = 0x0100007F;
constexpr const char* kHost = "127.0.0.1";

void Open(Bot& bot, ConnectionKind kind) {
    hub::OpenConnection(bot.hub, kind);
    bot.Settle();
}

void Play(Bot& bot, const Way& way, unsigned withheld, const Lines& opening) {
    for (std::size_t i = 0; i + withheld < opening.size(); ++i)
        Send(bot, way, opening[i]);
}

std::string Event(ChatEventId id, std::string_view name, std::string_view text) {
    return Byte(bncs::kSidChatEvent) + Dword(id) + Dword(0) + Dword(30) + Dword(0) + Dword(kUnusedField) +
           Dword(kUnusedField) + Text(name) + Text(text);
}

std::string FileTime(std::string_view name) {
    return Byte(bncs::kSidFileTime) + std::string(16, '\0') + Text(name);
}

/// As "Me", in "Home" with Alice.
bool OpenChat(Bot& bot, const Setup& setup) {
    const std::string product = Reversed(GetProductName(bot.rt.settings.Product, false));
    Open(bot, ConnectionKind::BattleNet);
    Play(bot, kChatServer, setup.withheld,
         {Byte(bncs::kSidLogonHeader) + Dword(0) + Dword(1) + Dword(2) + Dword(0) + Dword(0) + Text("") + Text(""),
          FileTime(bncs::kLogonProbe), Byte(bncs::kSidLogon) + Dword(0),
          Byte(bncs::kSidEnterChat) + Text("Me") + Text(product) + Text("Me"), Event(kEventChannel, "Me", "Home"),
          Event(kEventUserShown, "Alice", product), Event(kEventUserShown, "Me", product),
          FileTime(bncs::kListingProbe)});
    return bot.rt.bnet.ChannelListingDone && bot.rt.lists.channel.size() == 2;
}

bool OpenTextGateway(Bot& bot, const Setup& setup) {
    bot.rt.settings.Product = kCHAT;
    Open(bot, ConnectionKind::BattleNet);
    Play(bot, kTextGateway, setup.withheld,
         {"2010 NAME Me", "1007 CHANNEL \"Home\"", "1001 USER Alice 0000 [STAR]", "1001 USER Me 0010 [CHAT]"});
    return bot.rt.bnet.InChat && bot.rt.lists.channel.size() == 2;
}

/// With the WebChannel service as user 2. The variant says how many versions the server is behind.
bool OpenBotNet(Bot& bot, const Setup& setup) {
    const unsigned version = 4 - setup.variant % 4;
    const auto user = [version](unsigned id, std::string_view name) {
        return Byte(0x06) + Dword(id) + (version == 4 ? Dword(7) + Dword(0) : "") + Text(name) + Text("Home") +
               Dword(kLoopback) + Text(name) + Text("Base");
    };
    OpenChat(bot, Setup());
    bot.rt.settings.BotNetServer.host = kHost;
    Open(bot, ConnectionKind::BotNet);
    Play(bot, kBotNet, setup.withheld,
         {Byte(0x01) + Dword(1), Byte(0x0A) + Dword(version), Byte(0x0D) + Dword(0) + Dword(1), Byte(0x02) + Dword(1),
          user(1, "Me"), user(2, "Discord"), user(3, "Alice"), Byte(0x06), Byte(0x03) + Dword(1) + Dword(0),
          Byte(0x03) + Dword(1) + Dword(2)});
    return bot.botnet.connection.BotNetUserListComplete && bot.botnet.BotNetDatabaseComplete;
}

bool OpenIRC(Bot& bot, const Setup& setup) {
    bot.rt.settings.IRCServer.host = kHost;
    Open(bot, ConnectionKind::IRC);
    Play(bot, kIRC, setup.withheld,
         {":s 001 Me :Welcome", ":s 004 Me s v io nt", ":Me!m@h JOIN #home", ":s 353 Me = #home :Me @Alice +Bob",
          ":s 366 Me #home :End"});
    return bot.rt.irc.IRCRegistered && bot.rt.lists.irc.size() == 4; // the channel has a row too
}

/// The service has most to say while the chat server waits for the logon, so only variant 1 is in chat.
bool OpenLogonService(Bot& bot, const Setup& setup) {
    bot.rt.settings.BNLSAddress.host = kHost;
    Open(bot, ConnectionKind::BattleNet);
    Play(bot, kLogonService, setup.withheld, {Byte(0x0E) + Dword(1), Byte(0x0F) + Dword(0)});
    if (setup.variant == 1)
        OpenChat(bot, Setup());
    return bot.services.logonService.BNLSAuthorized;
}

void WantRealm(ProfileSettings& settings) {
    settings.RealmName = "Realm";
    if (!IsDiabloII(settings.Product))
        settings.Product = kD2XP;
}

/// As the character "Hero".
bool OpenRealm(Bot& bot, const Setup& setup) {
    const std::string portrait =
        Hex("8480") + std::string(11, '\xFF') + Byte(2) + std::string(11, '\xFF') + Hex("0c a1 80 80 80 ff ff ff");
    WantRealm(bot.rt.settings);
    OpenChat(bot, Setup());
    Send(bot, kChatServer,
         Byte(bncs::kSidRealmLogon) + std::string(16, 'h') + Dword(kLoopback) + Hex("17e1 0000") +
             std::string(48, 't') + Text("Me"));
    Play(bot, kRealm, setup.withheld,
         {Byte(0x01) + Dword(0),
          Byte(0x19) + Word(8) + Dword(1) + Word(1) + Dword(0x7FFFFFFF) + Text("Hero") + Text(portrait),
          Byte(0x07) + Dword(0)});
    if (bot.services.realm.CharacterLoggedOn)
        Send(bot, kChatServer, Event(kEventUserShown, "Hero*Me", "PX2DRealm,Hero," + portrait));
    return bot.services.OwnCharacterName() == "Hero";
}

/// As unit 8. The stream is compressed, but for variant 1, which is for `raw` steps.
bool OpenGame(Bot& bot, const Setup& setup) {
    const bool plain = setup.variant == 1;
    const Way asItIs{[](std::string_view bytes) { return std::string(bytes); }, kGameServer.deliver};
    const Lines packets = {Byte(0x01) + std::string(8, '\0'), Byte(0x02), Byte(0x0B) + Byte(0) + Dword(8)};
    OpenRealm(bot, Setup());
    services::ConnectToGame(bot.services, kHost, 1, 2);
    bot.Settle();
    if (setup.withheld <= packets.size())
        Send(bot, asItIs, Byte(0xAF) + Byte(!plain));
    Play(bot, plain ? asItIs : kGameServer, setup.withheld, packets);
    return bot.services.game.OwnUnitId == 8;
}

bool OpenFileTransfer(Bot& bot, const Setup& setup) {
    OpenChat(bot, setup);
    services::StartFileDownload(bot.services, kHost, 6112, "icons.bni", 1);
    bot.Settle();
    return kFileServer.peer(bot) != nullptr;
}

/// A proxy speaks before any logon. The variant is the method; the realm is reached through the proxy as well.
bool OpenProxy(Bot& bot, const Setup& setup) {
    constexpr int kMethods[] = {hub::kSocks5, hub::kSocks4, hub::kHttpProxy};
    ProfileSettings& settings = bot.rt.settings;
    WantRealm(settings);
    settings.UseSOCKS = true;
    settings.SOCKS = "127.0.0.2:1080,127.0.0.3";
    settings.SOCKSMethod = kMethods[setup.variant % std::size(kMethods)];
    Open(bot, ConnectionKind::BattleNet);
    return bot.hub.battleNetProxy.IsPending();
}

bool OpenUDP(Bot& bot, const Setup& setup) {
    hub::StartUDP(bot.hub);
    return OpenChat(bot, setup) && bot.PeerOf(bot.sockets.wsUDP) != nullptr;
}

bool OpenNothing(Bot&, const Setup&) {
    return true;
}

/// As an officer of a clan. Variant 1 has the clan window open.
bool OpenTovrel(Bot& bot, const Setup& setup) {
    if (setup.product == 0)
        bot.rt.settings.Product = kW3XP;
    bot.LoadTovrel(setup.variant == 1);
    const bool inChat = OpenChat(bot, setup);
    Play(bot, kChatServer, setup.withheld, {Byte(bncs::kSidClanInfo) + Byte(0) + "nalC" + Byte(3)});
    return inChat && bot.plugins.PluginCount() == 1;
}

constexpr Target kTargets[] = {
    {"chat", kChatServer, OpenChat},
    {"text_gateway", kTextGateway, OpenTextGateway},
    {"botnet", kBotNet, OpenBotNet},
    {"irc", kIRC, OpenIRC},
    {"logon_service", kLogonService, OpenLogonService},
    {"realm", kRealm, OpenRealm},
    {"game", kGameServer, OpenGame},
    {"file_transfer", kFileServer, OpenFileTransfer},
    {"proxy", kProxy, OpenProxy},
    {"udp", kDatagrams, OpenUDP},
    {"icons", kIconFiles, OpenChat},
    {"history", kHistoryFile, OpenNothing},
    {"tovrel", kChatServer, OpenTovrel, true},
};

} // namespace

std::span<const Target> Targets() {
    return kTargets;
}

} // namespace qerl::fuzz
