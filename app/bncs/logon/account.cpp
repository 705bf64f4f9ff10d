#include "app/bncs/logon/account.h"

#include "app/bncs/logon/message_builder.h"
#include "app/foundation/bytes.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/choice.h"
#include "app/foundation/core_hashes.h"
#include "app/foundation/trace.h"
#include "app/foundation/user_names.h"

namespace qerl::bncs {
namespace {

constexpr std::string_view kPreHashedMark = "SHA1:";
constexpr std::array<std::string_view, 3> kProtocolNames{"X-SHA1 v1.00", "NLS v1.00", "NLS v1.01"};
constexpr std::size_t kMostOpenRequests = 16;

bool UsesNLS(const Session& session) {
    return session.connection.logon.LogonProtocol != 0;
}

bool IsPreHashed(const Session& session, std::string_view password) {
    return !UsesNLS(session) && password.starts_with(kPreHashedMark);
}

/// The writes are volatile because the compiler would drop plain ones to memory that is about to be freed.
void Wipe(std::string& secret) {
    for (char& byte : secret)
        static_cast<volatile char&>(byte) = 0;
    secret.clear();
}

/// Nothing, after a complaint, when there is no password to send.
std::optional<std::string_view> PasswordToSend(Runtime& rt, std::string_view password) {
    if (!password.empty())
        return password;
    if (rt.bnet.UsingClassicChatApi)
        return rt.settings.ClassicChatApiPassword;
    AddChat(rt, kRed, "No password entered!");
    return std::nullopt;
}

/// Nothing, after a complaint, for a malformed pre-hashed password.
std::optional<std::string> HashOf(Runtime& rt, std::string_view password) {
    if (!password.starts_with(kPreHashedMark))
        return HashPassword(rt.core, password);
    std::optional<std::string> hash = HexToString(password.substr(kPreHashedMark.size()));
    if (hash->size() == core::kDigestSize)
        return hash;
    AddChat(rt, kRed, "Bad pre-hashed password given!  Use /randsha1 to generate a valid password.");
    return std::nullopt;
}

void BeginRequest(Session& session, std::string_view name) {
    auto& requests = session.connection.logon.BNCSRequestList;
    if (requests.size() == kMostOpenRequests)
        requests.pop_front();
    requests.emplace_back(name);
    SetLogonState(session, LogonStep::None);
    ForgetLogonSecrets(session);
}

LogonContext& BeginNlsRequest(Session& session, std::string_view name, std::string_view password) {
    BeginRequest(session, name);
    return session.connection.logon.CurrentLogonContext.emplace(session.rt.core, name, password);
}

/// Every request about an account ends with the account's name.
void SendRequest(Session& session, std::uint8_t id, std::string_view secret, std::string_view name) {
    session.rt.packet.InsertSecretData(secret);
    InsertAccountName(session.rt, name).SendBNCSPacket(session.socket, id);
}

/// Sends nothing when the core library could make no context or no value. A logon then stops without a word.
void SendNlsRequest(Session& session, std::uint8_t id, const std::optional<std::string>& value, std::string_view name,
                    std::string_view complaint = {}) {
    if (value)
        SendRequest(session, id, *value, name);
    else if (!complaint.empty())
        AddChat(session.rt, kRed, complaint);
}

/// Adds a new client token, the server's token, and the proof that both and the password's hash give.
/// `DoubleHashPassword` would not do: it hashes an empty or a very long password otherwise than account creation does.
void InsertHashProof(Session& session, std::string_view hash) {
    Runtime& rt = session.rt;
    LogonState& logon = session.connection.logon;
    logon.ClientToken = rt.random.Next32();
    const std::string tokens = MakeDWORD(logon.ClientToken) + MakeDWORD(logon.ServerToken);
    logon.PasswordHash = BrokenSha1(rt.core, tokens + std::string(hash));
    rt.packet.InsertData(tokens).InsertSecretData(logon.PasswordHash);
}

} // namespace

void SetLogonProtocol(Session& session, int logonType) {
    LogonState& logon = session.connection.logon;
    const bool forced = session.rt.settings.ForceOldLogonProtocol;
    logon.LogonProtocol = forced ? 0 : logonType;
    if (forced)
        ++logon.UnofficialServerScore;
    const std::string number = std::to_string(logon.LogonProtocol);
    AddChat(session.rt, kGrey,
            fmt::format("Logon protocol set to {}.", GetArrayItem(logon.LogonProtocol, number, kProtocolNames)));
}

void SetLogonState(Session& session, LogonStep step) {
    LogonState& logon = session.connection.logon;
    logon.BNCSLogonState = step;
    if (step == LogonStep::LogonPending && !logon.BNCSRequestList.empty())
        logon.BNCSRequestList.pop_front();
}

void ForgetLogonSecrets(Session& session) {
    LogonState& logon = session.connection.logon;
    Wipe(logon.PasswordHash);
    if (logon.PendingNewPassword)
        Wipe(*logon.PendingNewPassword);
    logon.PendingNewPassword.reset();
    logon.CurrentLogonContext.reset();
}

std::string ShownAccountName(std::string_view name) {
    return IsClassicChatApiKey(name) ? std::string(name.size(), kMaskedByte) : std::string(name);
}

void LogonAccount(Session& session, std::string_view name, std::string_view password, bool announce) {
    Runtime& rt = session.rt;
    if (name.empty())
        return;
    if (!rt.bnet.UsingClassicChatApi)
        AddChat(rt, kGrey,
                announce ? fmt::format("Attempting {} log on...", IsPreHashed(session, password) ? "secure" : "to")
                         : "Logging on...");
    const auto secret = PasswordToSend(rt, password);
    if (!secret)
        return;
    if (UsesNLS(session)) {
        SendNlsRequest(session, kSidNlsLogon, BeginNlsRequest(session, name, *secret).BuildAccountLogon(), name);
    } else if (const auto hash = HashOf(rt, *secret)) {
        BeginRequest(session, name);
        InsertHashProof(session, *hash);
        InsertAccountName(rt, name).SendBNCSPacket(session.socket, kSidLogon);
    }
}

void CreateAccount(Session& session, std::string_view name, std::string_view password) {
    Runtime& rt = session.rt;
    if (name.empty())
        return;
    AddChat(rt, kGrey,
            fmt::format("Attempting to create {}account...", IsPreHashed(session, password) ? "secure " : ""));
    const auto secret = PasswordToSend(rt, password);
    if (!secret)
        return;
    if (UsesNLS(session)) {
        SendNlsRequest(session, kSidNlsCreateAccount, BeginNlsRequest(session, name, *secret).BuildAccountCreate(),
                       name, "Create account failed");
    } else if (const auto hash = HashOf(rt, *secret)) {
        BeginRequest(session, name);
        session.connection.logon.PasswordHash = *hash;
        SendRequest(session, kSidCreateAccount, *hash, name);
    }
}

void ChangeAccountPassword(Session& session, std::string_view name, std::string_view oldPassword,
                           std::string_view newPassword) {
    if (name.empty())
        return;
    if (UsesNLS(session)) {
        LogonContext& context = BeginNlsRequest(session, name, oldPassword);
        session.connection.logon.PendingNewPassword = newPassword;
        SendNlsRequest(session, kSidNlsChange, context.BuildAccountChange(), name, "Change password failed");
        return;
    }
    const auto oldHash = HashOf(session.rt, oldPassword);
    const auto newHash = oldHash ? HashOf(session.rt, newPassword) : std::nullopt;
    if (!newHash)
        return;
    BeginRequest(session, name);
    InsertHashProof(session, *oldHash);
    SendRequest(session, kSidChangePassword, *newHash, name);
}

} // namespace qerl::bncs
