/*
 * Builds a coloured chat line piece by piece. One of the three static functions opens the line
 * with the user in brackets and fixes the colour of his words. `Add` and `Say` append to it and
 * return the line itself, so calls can be chained. Nothing is shown before `Print`.
 */
#include "app/bncs/events/chat_lines.h"

#include "app/bncs/events/names.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/name_colors.h"

#include <fmt/core.h>

namespace qerl::bncs {

ChatLine::ChatLine(Runtime& rt, const ChatEvent& event, const Style& style) : rt_(rt) {
    constexpr std::size_t kMostSegments = 6;
    Segment name = NameSegment(rt, event, kOtherNameColor);
    // Must come before the name is moved into the segments, as it reads `name.text`.
    wordColor_ = GetUserTextColor(rt, name.text, event.flags, style.words, style.applyFlags);
    segments_.reserve(kMostSegments);
    segments_.emplace_back(style.brackets, style.opening);
    segments_.push_back(std::move(name));
    segments_.emplace_back(style.brackets, "> ");
}

ChatLine ChatLine::Talk(Runtime& rt, const ChatEvent& event, ChatColor brackets) {
    return {rt, event, {"<", brackets, kNearWhite, false}};
}

ChatLine ChatLine::WhisperFrom(Runtime& rt, const ChatEvent& event) {
    return {rt, event, {"<From: ", kLightGrey, kLightGrey, true}};
}

ChatLine ChatLine::WhisperTo(Runtime& rt, const ChatEvent& event) {
    return {rt, event, {"<To: ", kLightGrey, kLightGrey, false}};
}

ChatLine& ChatLine::Add(ChatColor color, std::string text) {
    if (!text.empty())
        segments_.emplace_back(color, std::move(text));
    return *this;
}

ChatLine& ChatLine::Say(std::string text) {
    return Add(wordColor_, std::move(text));
}

ChatLine& ChatLine::Say(const DecodedChat& decoded) {
    // The space belongs to the tag and is added only if words follow. Empty words add no segment.
    return Add(kLightBlue, fmt::format("({}){}", decoded.tag, decoded.text.empty() ? "" : " ")).Say(decoded.text);
}

void ChatLine::Print() const {
    AddChatSegments(rt_, segments_);
}

std::string Parenthesized(std::string_view text) {
    return text.empty() ? std::string() : fmt::format(" ({})", text);
}

} // namespace qerl::bncs
