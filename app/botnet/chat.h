#pragma once

#include "app/botnet/session.h"

namespace qerl::botnet {

enum class Distribution : std::uint32_t { Broadcast = 0, Database = 1, Whisper = 2 };

/// Who a whisper is for. The name and the account serve only its echo.
struct ChatRecipient {
    std::uint32_t id = 0;
    std::string name;
    std::string account;
};

void SendBotNetChat(Session& session, Distribution distribution, bool emote, std::string_view text,
                    const ChatRecipient& recipient = {});

} // namespace qerl::botnet
