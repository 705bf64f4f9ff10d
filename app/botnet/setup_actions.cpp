/*
 * Carries out what the setup dialog asks for, once the BotNet logon is done. Account actions are
 * handed on to the account functions. A database move stores the new setting, sends a stats update
 * and then deals with the old entries as the protocol version allows; a password change is one
 * packet.
 */
#include "app/botnet/setup_actions.h"

#include "app/botnet/accounts.h"
#include "app/botnet/connection.h"
#include "app/botnet/database.h"
#include "app/foundation/chat_output.h"

namespace qerl::botnet {
namespace {

// These values go out in the packet, so their order must not change.
enum PasswordKind : std::uint32_t { kReadOnly, kFull, kRestricted };

void MoveToDatabase(Session& session, const SetupFields& fields) {
    AddChat(session.rt, kGrey, "Attempting to change database...");
    // Name and password are joined by one space, "main pw". This comes before the update, whose
    // call passes no database of its own.
    session.rt.settings.BotNetDatabase = fields.database + " " + fields.databasePassword;
    SendBotNetStatsUpdate(session, StatsUpdate::Stats);
    // An older server does not say where the new database begins, so we ask once it has accepted the move,
    // and drop the old entries then.
    if (session.BotNetProtocolVersion < kVersionRights) {
        session.connection.BotNetDatabaseRequested = false;
        return;
    }
    BeginDatabaseTransfer(session); // the old rights must go even if no complete transfer follows
    // Asked for after the clearing, so that the answer does not land among the old entries.
    SendBotNetStatsUpdate(session, StatsUpdate::DatabaseRequest);
}

void ChangeDatabasePassword(Session& session, PasswordKind kind, std::string_view password) {
    AddChat(session.rt, kGrey,
            "Attempting to change database password (there will be no notification of successful/failed change)...");
    clsPacketBuffer& packet = session.rt.packet;
    packet.InsertDWORD(kind).InsertSecretString(password).SendBotNetPacket(session.socket, kBncDatabasePassword);
}

} // namespace

void PerformSetupAction(Session& session, SetupAction action, const SetupFields& fields) {
    Runtime& rt = session.rt;
    if (!rt.botnet.BotNetLoggedOn)
        return AddChat(rt, kRed, "You must be connected to the BotNet to perform this action!");
    switch (action) {
    case SetupAction::LogonAccount:
        return LogonBotNetAccount(session, fields.account, fields.accountPassword);
    case SetupAction::CreateAccount:
        return CreateBotNetAccount(session, fields.account, fields.accountPassword);
    case SetupAction::ChangeAccountPassword:
        // The dialog has one row for the account's password, so the stored setting goes along with
        // the typed one.
        return ChangeBotNetPassword(session, fields.account, rt.settings.BotNetAccountPassword, fields.accountPassword);
    case SetupAction::MoveToDatabase:
        return MoveToDatabase(session, fields);
    case SetupAction::ChangeReadOnlyPassword:
        return ChangeDatabasePassword(session, kReadOnly, fields.databasePassword);
    case SetupAction::ChangeFullPassword:
        return ChangeDatabasePassword(session, kFull, fields.databasePassword);
    case SetupAction::ChangeRestrictedPassword:
        return ChangeDatabasePassword(session, kRestricted, fields.databasePassword);
    }
}

} // namespace qerl::botnet
