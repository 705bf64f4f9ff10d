#include "app/bncs/masking.h"

#include "app/bncs/logon/account.h"
#include "app/foundation/text.h"
#include "app/foundation/trace.h"
#include "app/foundation/user_names.h"

#include <algorithm>

namespace qerl::bncs {
namespace {

struct SecretField {
    std::uint8_t id;
    std::size_t offset;
    std::size_t length;
};

constexpr SecretField kSecretFields[] = {
    {kSidRealmLogon, 8, 8},   // the ticket, before the realm's address
    {kSidRealmLogon, 24, 48}, // and after it
    {kSidNlsLogon, 4, 2 * core::kLogonNumberSize},
    {kSidNlsChange, 4, 2 * core::kLogonNumberSize},
    {kSidNlsLogonProof, 4, core::kDigestSize},
    {kSidNlsChangeProof, 4, core::kDigestSize},
    {kSidNlsUpgrade, 4, 4},
};

void MaskRange(std::string& body, std::size_t offset, std::size_t length) {
    if (offset < body.size())
        std::fill_n(body.begin() + offset, std::min(length, body.size() - offset), kMaskedByte);
}

/// With the classic chat API, the account that the server names is the key.
void MaskKeys(std::string& body) {
    for (const std::string_view text : Split(body, {"\0", 1}))
        if (IsClassicChatApiKey(text))
            MaskRange(body, text.data() - body.data(), text.size());
}

} // namespace

void MaskSecrets(std::uint8_t id, std::string& body) {
    for (const SecretField& field : kSecretFields)
        if (field.id == id)
            MaskRange(body, field.offset, field.length);
    if (id == kSidEnterChat)
        MaskKeys(body);
}

std::string WithoutCredentials(const Session& session, std::string_view line) {
    std::string shown(line);
    if (const std::string& name = LogonName(session); IsClassicChatApiKey(name))
        shown = ReplaceAll(shown, name, ShownAccountName(name));
    if (const std::string& password = session.rt.settings.Password; line.ends_with(password))
        MaskRange(shown, line.size() - password.size(), password.size());
    return shown;
}

} // namespace qerl::bncs
