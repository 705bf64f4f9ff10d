#include "tests/fuzz/setup.h"

#include "app/foundation/text.h"
#include "tests/fuzz/script.h"

namespace qerl::fuzz {
namespace {

template <bool ProfileSettings::* setting>
void Flip(SharedState& state) {
    state.settings.*setting = !(state.settings.*setting);
}

using S = ProfileSettings;

// The kept inputs know these by their positions: add at the end.
// clang-format off
constexpr void (*kSwitches[])(SharedState&) = {
    Flip<&S::UsingThirdPartyServer>, Flip<&S::SpamFilter>, Flip<&S::SpamDetection>, Flip<&S::CombineChatEvents>,
    Flip<&S::ColorfulNames>, Flip<&S::ColorfulChatText>, Flip<&S::ShowUndecodedChat>, Flip<&S::DisplayAdBanner>,

    Flip<&S::AllowDynamicPings>, Flip<&S::ShowPingChange>, Flip<&S::ShowChatBubble>, Flip<&S::StayHome>,
    Flip<&S::AutoAway>, Flip<&S::AwayIdle>, Flip<&S::CountIdle>, Flip<&S::BotNetExtendedNotifications>,

    Flip<&S::ConfirmLogon>, Flip<&S::ForceOldLogonProtocol>, Flip<&S::FakeUDP>, Flip<&S::RandomDiabloStatstring>,
    Flip<&S::CheatLatencyCheck>, Flip<&S::DelayPluginEvents>, Flip<&S::SafeChatQueue>, Flip<&S::ConfirmChat>,

    Flip<&S::DisableShortvisitProtect>, Flip<&S::DisableNameMangling>, Flip<&S::IgnoreUTF8>, Flip<&S::MuteChecks>,
    Flip<&S::ChannelOrder>, Flip<&S::FavorProductIcons>, Flip<&S::EnterLeaveNotify>, Flip<&S::ChangePingIntervals>,

    Flip<&S::WebChannel>, Flip<&S::WebChannelAlerts>, Flip<&S::IRCDisableCTCP>, Flip<&S::IRCShowUserMode>,
    Flip<&S::IRCChannelList>, Flip<&S::BanKickNotify>, Flip<&S::ExtendedWhois>, Flip<&S::ScanSOCKS>,

    [](SharedState& state) { state.NetworkMonitorOpen = true; },
    [](SharedState& state) { state.settings.Username = std::string(56, 'a'); }, // a key of the classic chat API
    [](SharedState& state) { state.settings.SOCKSUsername = state.settings.SOCKSPassword = "proxy"; },
    [](SharedState& state) { state.settings.Server.host = "localhost"; },
    [](SharedState& state) { state.settings.IdleMessage = "idle"; },
    [](SharedState& state) { state.settings.DesignatedHeir = "Alice"; },
    [](SharedState& state) { state.settings.RealmCharacterName.clear(); },
    [](SharedState& state) { state.settings.Email.clear(); },
};
// clang-format on

void FillProfile(ProfileSettings& settings) {
    settings.Username = settings.BotNetAccountName = settings.IRCNickname = "Me";
    settings.Password = settings.BotNetAccountPassword = settings.WebChannelPassword = "secret";
    settings.Email = "me@localhost";
    settings.Server.host = "127.0.0.1";
    settings.HomeChannel = "Home";
    settings.SpamFilter = false;
    settings.NotifyKeywords = "wake";
    settings.BotNetDatabase = "Base secret";
    settings.WebChannel = settings.WebChannelChat = true;
    settings.WebChannelMaster = "master";
    settings.IRCChannels = "#home";
    settings.IRCIgnoreMask = "*pest*!*@*";
    settings.RealmCharacterName = "Hero";
}

} // namespace

Setup::Setup(std::string_view bytes)
    : product(ByteAt(bytes, 0) % kCHAT),
      withheld(ByteAt(bytes, 1)),
      variant(ByteAt(bytes, 2)),
      switches(Mid(bytes, 3)) {}

void ApplySetup(SharedState& state, const Setup& setup) {
    FillProfile(state.settings);
    if (setup.product != 0)
        state.settings.Product = static_cast<int>(setup.product);
    for (std::size_t bit = 0; bit < std::size(kSwitches); ++bit)
        if (ByteAt(setup.switches, bit / 8) >> bit % 8 & 1)
            kSwitches[bit](state);
}

} // namespace qerl::fuzz
