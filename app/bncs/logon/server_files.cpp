#include "app/bncs/logon/server_files.h"

#include "app/bncs/chat/send_queue.h"
#include "app/bncs/logon/completion.h"
#include "app/bncs/logon/connection.h"
#include "app/bncs/logon/message_builder.h"
#include "app/bncs/unofficial_server.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/file_time_cache.h"
#include "app/foundation/text.h"
#include "app/profile/record_lists.h"

#include <algorithm>

namespace qerl::bncs {
namespace {

constexpr std::string_view kIcons = "icons.bni";
constexpr std::string_view kStarIcons = kLogonProbe;
constexpr std::size_t kMostRememberedAds = 100;

void RememberAd(std::deque<Advertisement>& history, const Advertisement& ad) {
    const auto isSame = [&ad](const Advertisement& seen) {
        return EqualsIgnoreCase(seen.file, ad.file) && EqualsIgnoreCase(seen.link, ad.link);
    };
    if (std::ranges::any_of(history, isSame))
        return;
    if (history.size() == kMostRememberedAds)
        history.pop_front();
    history.push_back(ad);
}

void Download(Session& session, std::string_view host, std::string_view name, std::uint64_t fileTime) {
    AddChat(session.rt, kGrey, fmt::format("New {} available, downloading...", name));
    session.ports.StartFileDownload(host, session.rt.settings.Server.port, name, fileTime);
}

void UpdateStarIcons(Session& session, std::uint64_t fileTime) {
    // The profile may list several servers; the time is that of the one in use.
    const Connection& connection = session.connection;
    const std::string& host = connection.ProxyInUse ? connection.proxiedServer : session.socket.RemoteHost();
    if (CheckUpdateFileTime(session.rt, kStarIcons, fileTime))
        session.ports.LoadIcons(kStarIcons);
    else
        Download(session, host, kStarIcons, fileTime);
}

void FinishChannelListing(Session& session) {
    // On a server known to be a third party's, the channel entry itself has moved on. One that is found out only now
    // still needs that done here.
    const bool alreadySettled = session.rt.bnet.UsingThirdPartyServer;
    session.rt.bnet.ChannelListingDone = true;
    session.rt.display.ChannelList().Refresh();
    if (session.connection.logon.UnofficialServerScore > 1)
        WarnOfUnofficialServer(session);
    if (!alreadySettled)
        SettleInChannel(session, session.channels.ReturnChannel);
}

} // namespace

void OnAdBanner(Session& session, Message& message) {
    Runtime& rt = session.rt;
    const Advertisement ad{message.ReadDWORD(), message.ReadDWORD(), message.ReadFileTime(),
                           std::string(message.ReadString()), std::string(message.ReadString())};
    profile::AddServerFile(session.profile, ad.file);
    if (rt.settings.DisplayAdBanner && !ad.file.empty() && !EqualsIgnoreCase(ad.file, session.CurrentAdFile))
        AddChat(rt, kGrey, fmt::format("Ad-banner is now {}.", CleanText(rt.core, ad.file)));
    RememberAd(session.AdHistory, ad);
    session.CurrentAdId = ad.id;
    session.CurrentAdFile = ad.file;

    InsertClientCodes(rt).InsertDWORD(ad.id).InsertString("").InsertString("");
    rt.packet.SendBNCSPacket(session.socket, kSidAdShown);
}

void OnIconFile(Session& session, Message& message) {
    const std::uint64_t fileTime = message.ReadFileTime();
    const std::string_view name = message.ReadString();
    profile::AddServerFile(session.profile, name);
    if (CheckUpdateFileTime(session.rt, name, fileTime)) {
        session.ports.LoadIcons(kIcons);
    } else if (name == kIcons) {
        Download(session, GetServerIP(session, false), kIcons, fileTime);
    } else {
        session.ports.LoadIcons(kIcons);
        session.ports.LoadIcons(kStarIcons);
    }
}

void OnFileTime(Session& session, Message& message) {
    message.Skip(8); // the request's cookie and tag
    const std::uint64_t fileTime = message.ReadFileTime();
    const std::string_view name = message.ReadString();
    profile::AddServerFile(session.profile, name);
    if (name == kStarIcons)
        UpdateStarIcons(session, fileTime);

    const BattleNetState& bnet = session.rt.bnet;
    if (bnet.InChat && name == kSendQueueProbe)
        OpenChatGate(session);
    else if (bnet.InChat && name == kListingProbe)
        FinishChannelListing(session);
    else if (!bnet.InChat && name == kLogonProbe && !bnet.UsingThirdPartyServer)
        BeginAccountLogon(session);
}

} // namespace qerl::bncs
