#include "app/bncs/logon/account.h"

#include "app/bncs/logon/message_builder.h"
#include "app/foundation/chat_output.h"

namespace qerl::bncs {
namespace {

constexpr std::string_view kConfirmationNotice = "A confirmation e-mail will be sent to the address you supplied.";

} // namespace

void RegisterEmail(Session& session, std::string_view address) {
    Runtime& rt = session.rt;
    if (address.empty())
        return;
    AddChat(rt, kGrey, fmt::format("Registering e-mail address {}...", address));
    AddChat(rt, kYellow, kConfirmationNotice);
    rt.packet.InsertString(address).SendBNCSPacket(session.socket, kSidRegisterEmail);
}

void ChangeEmail(Session& session, std::string_view name, std::string_view oldAddress, std::string_view newAddress) {
    Runtime& rt = session.rt;
    if (name.empty() || oldAddress.empty())
        return;
    AddChat(rt, kGrey, fmt::format("Registering new e-mail address {}...", newAddress));
    AddChat(rt, kYellow, kConfirmationNotice);
    InsertAccountName(rt, name).InsertString(oldAddress).InsertString(newAddress);
    rt.packet.SendBNCSPacket(session.socket, kSidChangeEmail);
}

void ResetPassword(Session& session, std::string_view name, std::string_view address) {
    Runtime& rt = session.rt;
    if (name.empty() || address.empty())
        return;
    AddChat(rt, kGrey,
            fmt::format("Requesting new password for {} (registered to {})...", ShownAccountName(name), address));
    AddChat(rt, kYellow, "Your new password will be sent to the address you supplied.");
    InsertAccountName(rt, name).InsertString(address).SendBNCSPacket(session.socket, kSidResetPassword);
}

} // namespace qerl::bncs
