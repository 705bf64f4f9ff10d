#include "app/bncs/logon/account.h"
#include "app/bncs/logon/completion.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"
#include "app/hub/connect.h"
#include "app/hub/udp.h"
#include "app/profile/address_lists.h"
#include "app/ui/dialogs/setup_form.h"

#include <algorithm>

namespace qerl::ui {
namespace {

using S = ProfileSettings;
using bncs::LogonStep;

enum Row { kUsername, kPassword, kEmail };
enum Frame : std::size_t { kConnection, kChannel };

std::string Examples(const std::vector<std::string_view>& lines) {
    constexpr std::string_view kIndentedLine = "\r\n     ";
    return fmt::format("Examples:{}{}", kIndentedLine, Join(lines, kIndentedLine));
}

Binding AsServerList() {
    const Binding server = AsServer(&S::Server);
    return {server.show, [server](S& settings, std::string_view text) {
                server.store(settings, Contains(text, ":") ? text : profile::ParseAddressList(text, false));
            }};
}

Binding AsLogonServiceHosts() {
    return {[](const S& settings) { return settings.BNLSAddress.host; },
            [](S& settings, std::string_view text) { settings.BNLSAddress.host = text; }};
}

SettingRow ProductRow() {
    SettingRow row{.caption = "Product", .editor = Editor::Chooser, .name = "cboProduct"};
    for (const ProductInfo& product : kProducts)
        row.choices.push_back(product.displayName);
    row.binding.show = [](const S& settings) { return std::string(GetProductName(settings.Product, true)); };
    row.binding.store = [](S& settings, std::string_view name) {
        const auto product = std::ranges::find(kProducts, name, &ProductInfo::displayName);
        settings.Product = kSTAR + static_cast<int>(product - kProducts.begin());
    };
    return row;
}

std::vector<SettingRow> Rows() {
    return {
        {"Username", AsFirstWord(&S::Username),
         "Enter your Battle.net account name here. If it doesn't exist, the bot will automatically create it."},
        {"Password", AsTyped(&S::Password), "Click the button to the right to reveal your password.", Editor::Password},
        {"E-mail", AsTyped(&S::Email),
         "(Optional)\r\nIf this field is not empty, the bot will automatically register the e-mail for the account you "
         "specified when you log on."},
        {"Server", AsServerList(),
         Examples({"east.example.org (Azeroth)", "west.example.org (Lordaeron)", "eu.example.org (Northrend)",
                   "asia.example.org (Kalimdor)"})},
        ProductRow(),
        {"Home channel", AsTyped(&S::HomeChannel),
         "(Optional)\r\nThis is the channel the bot will enter when it logs on. Leave blank if your account is in a "
         "clan and you don't want to exit your clan's startup channel after logon.",
         Editor::Line, kChannel},
        {"BNLS address", AsLogonServiceHosts(),
         fmt::format("This specifies the Battle.net Logon Server (BNLS) that the bot will connect to. It should be "
                     "left as \"{}\" unless otherwise recommended.",
                     S{}.BNLSAddress.host)},
        {"Realm name", AsTyped(&S::RealmName), Examples({"USEast", "USWest", "Europe", "Asia"})},
        {"Realm character name", AsTyped(&S::RealmCharacterName),
         "Bot will automatically log on to this character name upon successful MCP connection."},
    };
}

constexpr SettingSwitch kSwitches[] = {
    {"Join/leave notifications", &S::EnterLeaveNotify, kChannel},
    {"Ban/kick notifications", &S::BanKickNotify, kChannel},
    {"Auto rejoin on kick", &S::AutoRejoin, kChannel},
    {"Spam filter", &S::SpamFilter, kChannel},
    {"Stay home", &S::StayHome, kChannel},
    {"Connect to Battle.net on startup", &S::ConnectToBattleNet, kConnection},
    {"Use proxy server if available", &S::UseSOCKS, kConnection},
    {"Treat as third-party server", &S::UsingThirdPartyServer, kConnection},
    {"Cheat latency check (low ping)", &S::CheatLatencyCheck, kConnection},
    {"Disable UDP communication", &S::DisableUDP, kConnection},
};

SetupAction Action(std::string_view caption, LogonStep needed, void (*request)(bncs::Session&, const Typed&)) {
    return {caption, [=](Session& session, const Typed& typed) {
                if (session.bncs.connection.logon.BNCSLogonState == needed)
                    return request(session.bncs, typed);
                AddChat(session.rt, kRed,
                        fmt::format("This action can only be performed while client is in {} pending state!",
                                    needed == LogonStep::LogonPending ? "logon" : "e-mail register"));
            }};
}

std::vector<SetupAction> Actions() {
    return {
        Action("Logon to account", LogonStep::LogonPending,
               [](auto& bnet, auto& typed) { LogonAccount(bnet, typed[kUsername], typed[kPassword], true); }),
        Action("Create account", LogonStep::LogonPending,
               [](auto& bnet, auto& typed) { CreateAccount(bnet, typed[kUsername], typed[kPassword]); }),
        Action("Change account password", LogonStep::LogonPending,
               [](auto& bnet, auto& typed) {
                   ChangeAccountPassword(bnet, typed[kUsername], bnet.rt.settings.Password, typed[kPassword]);
               }),
        Action("Register e-mail address", LogonStep::EmailPending,
               [](auto& bnet, auto& typed) { RegisterEmail(bnet, typed[kEmail]); }),
        Action("Change e-mail address", LogonStep::EmailPending,
               [](auto& bnet, auto& typed) {
                   ChangeEmail(bnet, typed[kUsername], bnet.rt.settings.Email, typed[kEmail]);
               }),
        Action("Reset password by e-mail", LogonStep::EmailPending,
               [](auto& bnet, auto& typed) { ResetPassword(bnet, typed[kUsername], typed[kEmail]); }),
    };
}

void StartWhatWasSwitchedOn(Session& session, const S& before) {
    hub::clsQerlBotv3& hub = session.commands.hub;
    if (before.DisableUDP && !session.rt.settings.DisableUDP)
        hub::StartUDP(hub);
    if (session.rt.settings.ConnectToBattleNet && !before.ConnectToBattleNet) {
        hub::OpenConnection(hub, ConnectionKind::BattleNet);
        hub::OpenConnection(hub, ConnectionKind::LogonService);
    }
}

} // namespace

SetupForm BattleNetSetupForm() {
    return {.name = "frmConfiguration",
            .title = "Battle.net Setup",
            .flag = kBattleNetSetupWindow,
            .frames = {"Connection Setup", "Channel Setup"},
            .rows = Rows(),
            .switches = {std::begin(kSwitches), std::end(kSwitches)},
            .actionsCaption = "Leave this window open while logging on to stall connection and perform action:",
            .actions = Actions(),
            .afterSave = StartWhatWasSwitchedOn,
            .afterClose = [](Session& session) { bncs::ResumeLogon(session.bncs); }};
}

} // namespace qerl::ui
