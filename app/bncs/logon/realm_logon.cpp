#include "app/bncs/logon/realm_logon.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/core_hashes.h"
#include "app/foundation/text.h"

#include <fmt/core.h>

namespace qerl::bncs {
namespace {

// The server minds their letter case.
constexpr std::string_view kOfficialRealms[] = {"USEast", "USWest", "Europe", "Asia", "Asia2", "Asia3"};

std::string_view TitleOf(std::string_view realm) {
    for (const std::string_view title : kOfficialRealms)
        if (EqualsIgnoreCase(title, realm))
            return title;
    return realm;
}

std::string RealmPassword(const ProfileSettings& settings) {
    return settings.RealmPassword.empty() ? ProfileSettings().RealmPassword : settings.RealmPassword;
}

} // namespace

void LogonRealm(Session& session, std::string_view realm) {
    Runtime& rt = session.rt;
    if (!IsDiabloII(rt.lasting.ProductIndex))
        return;
    session.RealmTitle = TitleOf(realm);
    AddChat(rt, kGrey, fmt::format("Logging on to realm {}...", session.RealmTitle));

    LogonState& logon = session.connection.logon;
    logon.ClientToken = rt.random.Next32();
    logon.PasswordHash = DoubleHashPassword(rt.core, logon.ClientToken, logon.ServerToken, RealmPassword(rt.settings));
    rt.packet.InsertDWORD(logon.ClientToken).InsertSecretData(logon.PasswordHash).InsertString(session.RealmTitle);
    rt.packet.SendBNCSPacket(session.socket, kSidRealmLogon);
}

} // namespace qerl::bncs
