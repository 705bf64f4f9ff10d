#pragma once

#include "app/foundation/core_library.h"

#include <optional>
#include <string_view>

namespace qerl {

/// One NLS exchange. The library must outlive it.
class LogonContext {
public:
    LogonContext(const CoreLibrary& core, std::string_view name, std::string_view password);

    /// A fresh salt and its verifier, 64 bytes. The message adds the account name. Nothing when the library could
    /// make no context or no value.
    std::optional<std::string> BuildAccountCreate();
    /// The client's value A, 32 bytes. The message adds the account name. Nothing, as above.
    std::optional<std::string> BuildAccountLogon();
    std::optional<std::string> BuildAccountChange();

    /// The 20 bytes that answer the server's challenge; later calls repeat the first answer. Nothing when either
    /// value is not 32 bytes, or B is 0 modulo N.
    std::optional<std::string> BuildLogonProof(std::string_view serverValue, std::string_view salt);
    /// That proof, then a salt and verifier for the new password: 84 bytes. The context keeps the old password.
    std::optional<std::string> BuildChangeProof(std::string_view newPassword, std::string_view serverValue,
                                                std::string_view salt);
    /// Whether the server's answer to either proof shows that it knows the account's verifier.
    bool CheckServerProof(std::string_view proof) const;

private:
    using Handle = std::unique_ptr<core::LogonContext, void (*)(core::LogonContext*)>;

    std::optional<std::string> NumbersBeforeName(int (*build)(core::LogonContext*, char*), std::size_t count);

    const CoreLibrary* core_;
    Handle handle_;
    std::size_t nameLength_;
};

} // namespace qerl
