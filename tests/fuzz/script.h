#pragma once

#include <string>
#include <string_view>
#include <vector>

// An input is text, so that a person can read a finding: one step a line, a verb and then bytes, with %xx for any
// that is not printable. A line that begins with no verb is a comment.
namespace qerl::fuzz {

enum class Verb {
    Setup, // see `Setup`; counts only as the first step
    Send,  // a message from the target's peer, which gets its header or its line end
    Raw,   // bytes from that peer, as they are
    Chat,  // the id and body of a message from the chat server, whatever the target
    Type,  // a command of the user's, for the peer to answer
    Wait,  // milliseconds, in digits
    Swell, // an offset and a length: that piece of the next message is repeated until no more fits
    Close, // the peer hangs up
};

inline constexpr std::string_view kVerbs[] = {"setup", "send", "raw", "chat", "type", "wait", "swell", "close"};

struct Step {
    Verb verb;
    std::string bytes;
    bool operator==(const Step&) const = default;
};

using Script = std::vector<Step>;

/// Takes any text.
Script ReadScript(std::string_view text);
std::string WriteScript(const Script& script);

/// 0 beyond the end.
inline unsigned ByteAt(std::string_view bytes, std::size_t offset) {
    return offset < bytes.size() ? static_cast<unsigned char>(bytes[offset]) : 0;
}

} // namespace qerl::fuzz
