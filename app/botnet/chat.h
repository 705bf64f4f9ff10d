#pragma once

#include "app/botnet/session.h"
#include "app/foundation/dispatch.h"

namespace qerl::botnet {

inline constexpr ChatColor kRefusalColor = 0xFF0000;

enum class Distribution : std::uint32_t { Broadcast = 0, Database = 1, Whisper = 2 };
/// A peer may send a kind that is neither.
enum class ChatKind : std::uint32_t { Talk = 0, Emote = 1 };

/// Who a whisper is for. The name and the account serve only its echo.
struct ChatRecipient {
    std::uint32_t id = 0;
    std::string name;
    std::string account;
};

void SendBotNetChat(Session& session, Distribution distribution, bool emote, std::string_view text,
                    const ChatRecipient& recipient = {});
/// Writes a line to the server, with no check and no echo.
void TransmitChat(Session& session, Distribution distribution, bool emote, std::uint32_t target, std::string_view text);

void HandleChat(Session& session, Message& message);

} // namespace qerl::botnet
