#pragma once

#include "app/botnet/session.h"

// What the BotNet setup dialog can have done. When it closes it calls `ResumeAccountStep`.
namespace qerl::botnet {

/// In the order of the dialog's list.
enum class SetupAction {
    LogonAccount,
    CreateAccount,
    ChangeAccountPassword,
    MoveToDatabase,
    ChangeReadOnlyPassword,
    ChangeFullPassword,
    ChangeRestrictedPassword,
};

/// The dialog's rows, as typed.
struct SetupFields {
    std::string database;
    std::string databasePassword;
    std::string account;
    std::string accountPassword;
};

/// Says so when the BotNet is not there.
void PerformSetupAction(Session& session, SetupAction action, const SetupFields& fields);

} // namespace qerl::botnet
