#include "app/bncs/chat/idle.h"
#include "app/commands/command.h"
#include "app/foundation/bytes.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/durations.h"
#include "app/foundation/random_code.h"
#include "app/foundation/user_names.h"
#include "app/foundation/version.h"
#include "app/profile/settings.h"

namespace qerl::commands {
namespace {

constexpr std::string_view kIconFiles[] = {"icons.bni", "icons_STAR.bni", "classic_icons.bni"};
constexpr std::size_t kPasswordHashSize = 20;

Outcome ShowVersion(Session& session, std::string_view) {
    PrintVersion(session.rt);
    return Outcome::Done;
}

Outcome ShowUptime(Session& session, std::string_view) {
    const Runtime& rt = session.rt;
    Confirm(session, "System uptime: " + FormatDurationMs(rt.core, GetPreciseTicks(rt)));
    Confirm(session, "Bot uptime: " + FormatDurationMs(rt.core, MillisecondsSince(rt, rt.program.StartTicks)));
    if (const auto minutes = bncs::TrustedServerUptime(session.bncs); minutes && rt.bnet.InChat)
        Confirm(session, "Battle.net server uptime: " + FormatDuration(*minutes, false));
    return Outcome::Done;
}

Outcome SwitchRestartDateTrust(Session& session, std::string_view) {
    bool& trusted = session.bncs.idle.TrustRestartDate;
    trusted = !trusted;
    return Confirm(session, trusted ? "SSR = True" : "SSR = False");
}

Outcome Reload(Session& session, std::string_view) {
    Runtime& rt = session.rt;
    profile::LoadSettings(session.bncs.profile);
    UpdateAtBase(rt);
    rt.display.UpdateCaption();
    rt.display.UpdateConnectMenus();
    rt.display.ChannelList().Refresh();
    return Confirm(session, "Settings reloaded.");
}

Outcome ShowMonitor(Session& session, std::string_view) {
    session.ports.ShowNetworkMonitor();
    return Outcome::Done;
}

Outcome ShowNews(Session& session, std::string_view) {
    session.ports.ShowNews();
    return Outcome::Done;
}

Outcome RefreshIcons(Session& session, std::string_view) {
    Confirm(session, "Refreshing icons...");
    for (const std::string_view file : kIconFiles)
        session.ports.LoadIcons(file);
    return Outcome::Done;
}

Outcome ShowPassword(Session& session, const std::string& password) {
    AddSecretChat(session.rt, kGrey, "Random password: " + password);
    return Outcome::Done;
}

Outcome MakePassword(Session& session, std::string_view) {
    return ShowPassword(session, GetRandomCode(session.rt.random));
}

Outcome MakeHashedPassword(Session& session, std::string_view) {
    std::string hash;
    while (hash.size() < kPasswordHashSize)
        hash += MakeDWORD(session.rt.random.Next32());
    return ShowPassword(session, "SHA1:" + StringToHex(hash));
}

constexpr Command kProgramCommands[] = {
    {"version", Needs::Nothing, {}, ShowVersion},
    {"uptime", Needs::Nothing, {}, ShowUptime},
    {"ssr", Needs::Nothing, {}, SwitchRestartDateTrust},
    {"reload", Needs::Nothing, {}, Reload},
    {"network", Needs::Nothing, {}, ShowMonitor},
    {"debug", Needs::Nothing, {}, ShowMonitor},
    {"news", Needs::BattleNet, {}, ShowNews},
    {"refreshicons", Needs::Nothing, {}, RefreshIcons},
    {"randpass", Needs::Nothing, {}, MakePassword},
    {"randsha1", Needs::Nothing, {}, MakeHashedPassword},
};

} // namespace

Commands ProgramCommands() {
    return kProgramCommands;
}

} // namespace qerl::commands
