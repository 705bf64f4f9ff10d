#pragma once

#include "app/bncs/chat/encodings.h"
#include "app/foundation/colors.h"
#include "app/foundation/runtime.h"
#include "app/state/chat_event.h"

namespace qerl::bncs {

/// A line that begins with the event's user in angle brackets. The texts added must be fit to print.
class ChatLine {
public:
    static ChatLine Talk(Runtime& rt, const ChatEvent& event, ChatColor brackets = kNearWhite);
    static ChatLine WhisperFrom(Runtime& rt, const ChatEvent& event);
    static ChatLine WhisperTo(Runtime& rt, const ChatEvent& event);

    ChatLine& Add(ChatColor color, std::string text);
    /// Adds words in the speaker's colour.
    ChatLine& Say(std::string text);
    /// Adds the encoding's tag and the decoded words.
    ChatLine& Say(const DecodedChat& decoded);
    void Print() const;

private:
    struct Style {
        std::string_view opening;
        ChatColor brackets;
        ChatColor words;
        bool applyFlags;
    };

    ChatLine(Runtime& rt, const ChatEvent& event, const Style& style);

    Runtime& rt_;
    Segments segments_;
    ChatColor wordColor_;
};

/// " (text)", or nothing for the empty text.
std::string Parenthesized(std::string_view text);

} // namespace qerl::bncs
