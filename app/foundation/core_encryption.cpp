/*
 * Passes chat lines and encryption commands to the core library and turns the buffers it fills
 * into strings. The buffers are zero-filled and sized before the call, those for message text by
 * CipherRoom from the length of the input.
 */
#include "app/foundation/core_encryption.h"

#include "app/foundation/bytes.h"
#include "app/foundation/text.h"

namespace qerl {

DecryptedMessage DecryptMessage(const CoreLibrary& core, std::string_view line, std::string_view sender) {
    if (!line.starts_with(core::kCipherMark))
        return {};
    std::string kind(core::CipherRoom(line.size()), '\0');
    std::string text = kind;
    const std::uint32_t flags =
        core.DecryptMessage(std::string(line).c_str(), std::string(sender).c_str(), kind.data(), text.data());
    return {flags, std::string(KillNull(kind)), std::string(KillNull(text))};
}

EncryptionAnswer HandleEncryptionCommand(const CoreLibrary& core, std::string_view command, std::string_view ownName) {
    std::string reply(core::kEncryptionReplyRoom, '\0');
    std::string outgoing(core::CipherRoom(command.size()), '\0');
    const int taken = core.HandleEncryptionCommand(std::string(command).c_str(), std::string(ownName).c_str(),
                                                   reply.data(), outgoing.data());
    EncryptionAnswer answer{.taken = taken != 0,
                            .kind = static_cast<core::EncryptionReply>(reply[0]),
                            .outgoing = std::string(KillNull(outgoing))};
    // Each reply line starts with one character that is not part of its text; that of the first
    // line is the kind read above. Empty pieces are skipped, since substr(1) would throw on them.
    for (const std::string_view line : Split(KillNull(reply), "\r\n"))
        if (!line.empty())
            answer.lines.emplace_back(line.substr(1));
    return answer;
}

} // namespace qerl
