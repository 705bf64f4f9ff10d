#pragma once

#include "app/bncs/chat/encodings.h"
#include "app/commands/session.h"

namespace qerl::commands {

/// Sends a line as if it had been typed. With `raw` it goes to Battle.net as it is, past commands and locks;
/// a raw line that begins with a slash is then a server command.
void SendInputLine(Session& session, std::string_view text, bool raw);

/// Says a stranger's words in the channel. Whatever they are and however long, no part of them runs as a command.
void SendRelayedLine(Session& session, std::string_view text, bool emote);

/// Says the text in the channel in an encoding. A long text is cut first, so that every line decodes on its own.
void SendEncodedLine(Session& session, bncs::Encoding encoding, std::string_view text);

/// Sends a line, slash included, that the user has asked for, and so ends an idle spell.
void SendServerCommand(Session& session, std::string_view line);

/// Whispers on Battle.net, in as many lines as it takes. The recipient is named as `MangleName` does.
void SendWhisper(Session& session, const std::string& recipient, std::string_view text);

/// Removes and returns the next piece, which ends at a blank if there is one near the limit.
std::string_view TakePiece(std::string_view& text, std::size_t limit);

} // namespace qerl::commands
