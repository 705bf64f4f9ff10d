/*
 * Runs the client's side of a logon exchange through the core library's function pointers. The
 * constructor makes one library context from name and password, the other methods work on it, and
 * the handle gives it back through the library's own free function. The Build methods size a
 * zeroed buffer for the library to fill and return it as a string, or nothing on failure.
 * CheckServerProof belongs after a proof has been built, since it judges the server's answer to
 * that.
 */
#include "app/foundation/core_logon.h"

namespace qerl {
namespace {

using core::kDigestSize;
using core::kLogonNumberSize;

// The library gets bare pointers without lengths, so both sizes must be right before it reads from
// them.
bool IsChallenge(std::string_view serverValue, std::string_view salt) {
    return serverValue.size() == kLogonNumberSize && salt.size() == kLogonNumberSize;
}

} // namespace

LogonContext::LogonContext(const CoreLibrary& core, std::string_view name, std::string_view password)
    : core_(&core),
      handle_(core.CreateLogonContext(std::string(name).c_str(), std::string(password).c_str()), core.FreeLogonContext),
      nameLength_(name.size()) {}

std::optional<std::string> LogonContext::NumbersBeforeName(int (*build)(core::LogonContext*, char*),
                                                           std::size_t count) {
    // Leaves room for the name and a closing zero behind the numbers: two numbers and a name of 8
    // letters take 64 + 8 + 1 = 73 bytes, of which 64 are returned.
    std::string bytes(count * kLogonNumberSize + nameLength_ + 1, '\0');
    if (build(handle_.get(), bytes.data()) <= 0)
        return std::nullopt;
    bytes.resize(count * kLogonNumberSize);
    return bytes;
}

std::optional<std::string> LogonContext::BuildAccountCreate() {
    return NumbersBeforeName(core_->BuildAccountCreate, 2);
}

std::optional<std::string> LogonContext::BuildAccountLogon() {
    return NumbersBeforeName(core_->BuildAccountLogon, 1);
}

std::optional<std::string> LogonContext::BuildAccountChange() {
    return NumbersBeforeName(core_->BuildAccountChange, 1);
}

std::optional<std::string> LogonContext::BuildLogonProof(std::string_view serverValue, std::string_view salt) {
    std::string proof(kDigestSize, '\0');
    if (!IsChallenge(serverValue, salt) ||
        !core_->BuildLogonProof(handle_.get(), proof.data(), serverValue.data(), salt.data()))
        return std::nullopt;
    return proof;
}

std::optional<std::string> LogonContext::BuildChangeProof(std::string_view newPassword, std::string_view serverValue,
                                                          std::string_view salt) {
    if (!IsChallenge(serverValue, salt))
        return std::nullopt;
    std::string proof(kDigestSize + 2 * kLogonNumberSize, '\0');
    // Success yields a second context; holding it in a handle frees it on return, while handle_
    // stays as it was.
    const Handle changed(core_->BuildChangeProof(handle_.get(), proof.data(), std::string(newPassword).c_str(),
                                                 serverValue.data(), salt.data()),
                         core_->FreeLogonContext);
    return changed ? std::optional(proof) : std::nullopt;
}

bool LogonContext::CheckServerProof(std::string_view proof) const {
    return proof.size() == kDigestSize && core_->CheckServerProof(handle_.get(), proof.data());
}

} // namespace qerl
