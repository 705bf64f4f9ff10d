#pragma once

#include "app/foundation/core_library.h"

#include <string_view>
#include <vector>

// The core library's chat encryption.
namespace qerl {

/// The sender chose both texts. They may hold any byte but NUL, so they pass `CleanText` before they are printed.
struct DecryptedMessage {
    std::uint32_t flags = 0; // `core::DecryptFlags`; 0 for a line that is not enciphered
    std::string kind;        // "DES", "Key not loaded", the name of a delivered key, or empty
    std::string text;        // the plain text, or the key text of the key that a delivery made current
};

/// A key that the line delivers is stored, and the first key of its name becomes the current one.
DecryptedMessage DecryptMessage(const CoreLibrary& core, std::string_view line, std::string_view sender);

struct EncryptionAnswer {
    bool taken = false;
    core::EncryptionReply kind = core::EncryptionReply::None;
    std::vector<std::string> lines; // the reply, free of control characters; only a listing has more than one
    std::string outgoing;           // a chat line to send; for "des" and "encrypt" it lacks `core::kCipherMark`
};

/// Runs listkeys, key, randomize, makekey, sendkey, setkey, delkey, des or encrypt, given without the slash.
EncryptionAnswer HandleEncryptionCommand(const CoreLibrary& core, std::string_view command, std::string_view ownName);

} // namespace qerl
