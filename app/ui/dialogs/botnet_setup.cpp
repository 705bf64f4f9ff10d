#include "app/botnet/accounts.h"
#include "app/botnet/setup_actions.h"
#include "app/foundation/text.h"
#include "app/ui/dialogs/setup_form.h"

namespace qerl::ui {
namespace {

using S = ProfileSettings;

enum Row { kDatabase = 2, kDatabasePassword, kAccount, kAccountPassword };

// "BotNet database" holds the name, a blank and the password.
Binding AsDatabaseName() {
    return {[](const S& settings) { return std::string(LeftOf(settings.BotNetDatabase, " ")); },
            AsTyped(&S::BotNetDatabase).store};
}

Binding AsDatabasePassword() {
    return {[](const S& settings) { return std::string(LeftOf(RightOf(settings.BotNetDatabase, " "), " ")); },
            [](S& settings, std::string_view text) { settings.BotNetDatabase.append(" ").append(text); }};
}

std::vector<SettingRow> Rows() {
    return {
        {"Server", AsServer(&S::BotNetServer),
         "This specifies the BotNet server that the bot will connect to. Leave as \"none\" if you do not want to use "
         "BotNet, else \"botnet.example.org\" should be used unless otherwise recommended."},
        {"Server password", AsTyped(&S::BotNetPassword),
         "This is the BotNet password which the bot uses to log on to the BotNet. This should not be changed unless "
         "otherwise recommended.",
         Editor::Password},
        {"Database", AsDatabaseName(), "(Optional)\r\nThis is the BotNet database the bot will join at logon."},
        {"Database password", AsDatabasePassword(),
         "The password for the database goes here if a database is specified.", Editor::Password},
        {"Account", AsFirstWord(&S::BotNetAccountName),
         "(Optional)\r\nEnter your BotNet account name here. If it doesn't exist, the bot will automatically create "
         "it."},
        {"Account password", AsTyped(&S::BotNetAccountPassword),
         "The password for your account goes here if an account is specified.", Editor::Password},
        {"Database mask", AsTyped(&S::BotNetDatabaseMask),
         "The bot will only report users logging on / leaving from these databases. Wildcards can be used and "
         "databases should be seperated by a comma. Example: *[kM]*,BNLS,WebChannel"},
    };
}

SetupAction Action(std::string_view caption, botnet::SetupAction action) {
    return {caption, [action](Session& session, const Typed& typed) {
                PerformSetupAction(
                    session.botnet, action,
                    {typed[kDatabase], typed[kDatabasePassword], typed[kAccount], typed[kAccountPassword]});
            }};
}

std::vector<SetupAction> Actions() {
    using enum botnet::SetupAction;
    return {
        Action("Logon to account", LogonAccount),
        Action("Create account", CreateAccount),
        Action("Change account password", ChangeAccountPassword),
        Action("Move to database", MoveToDatabase),
        Action("* Change db pwd (read-only)", ChangeReadOnlyPassword),
        Action("* Change db pwd (full)", ChangeFullPassword),
        Action("* Change db pwd (restricted)", ChangeRestrictedPassword),
    };
}

} // namespace

SetupForm BotNetSetupForm() {
    return {.name = "frmBotNetConfiguration",
            .title = "BotNet Setup",
            .flag = kBotNetSetupWindow,
            .rows = Rows(),
            .actions = Actions(),
            .afterClose = [](Session& session) { botnet::ResumeAccountStep(session.botnet); }};
}

} // namespace qerl::ui
