/*
 * Chooses the colours of names and of what people say, and prints Battle.net talk with them. A
 * colour comes from a hash of the name when the settings ask for colourful names or text, and
 * otherwise from the user's flags or the caller's default. The order of the checks in each
 * function is the order of precedence. AddTalkLine combines the name and text colours into one
 * line of segments.
 */
#include "app/foundation/name_colors.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/choice.h"
#include "app/foundation/crc32.h"
#include "app/foundation/text.h"

namespace qerl {
namespace {

constexpr Crc kNameHash(0xBAADF00D);

ChatColor ColorByFlags(UserFlags flags, ChatColor color) {
    // Squelched outranks staff, and staff outranks operator and speaker, so a squelched
    // administrator shows as squelched.
    if (flags & kUserSquelched)
        return kSquelchedColor;
    if (flags & (kUserAdministrator | kUserRepresentative))
        return kStaffColor;
    return flags & (kUserOperator | kUserSpeaker) ? kNearWhite : color;
}

bool HashesText(const ProfileSettings& settings, ChatColor color) {
    return (settings.ColorfulNames && color == kOwnNameColor) || settings.ColorfulChatText;
}

} // namespace

std::int32_t GetNameHash(std::string_view name) {
    return static_cast<std::int32_t>(kNameHash(name));
}

ChatColor GetNameHashColor(std::string_view name) {
    const std::uint32_t hash = kNameHash(ToLower(name));
    const std::uint32_t top = hash >> 24;
    // Setting the top bit of one colour byte keeps dark hashes readable. The hash's highest byte
    // picks which: below 32 the low byte, below 224 the middle one, otherwise the high one. Hash
    // 0x12345678 has 0x12 on top, so its other bytes, reversed to 0x785634, become 0x7856B4.
    const ChatColor bright = top < 32 ? 0x000080 : top < 224 ? 0x008000 : 0x800000;
    return (hash >> 16 & 0xFF) | (hash & 0xFF00) | (hash & 0xFF) << 16 | bright;
}

ChatColor GetUserNameColor(const Runtime& rt, std::string_view name, UserFlags flags, ChatColor color) {
    // The hash goes before the flags, so colourful names hide a user's rank. Only the part left of
    // the # counts: Bob#2 has the colour of Bob.
    if (color == kOtherNameColor && rt.settings.ColorfulNames)
        return GetNameHashColor(LeftOf(name, "#"));
    if (color == kOtherNameColor && name == rt.bnet.UniqueName)
        return kOwnNameColor;
    return ColorByFlags(flags, color);
}

ChatColor GetUserTextColor(const Runtime& rt, std::string_view name, UserFlags flags, ChatColor color,
                           bool applyFlags) {
    if (HashesText(rt.settings, color))
        return GetNameHashColor(LeftOf(name, "#"));
    if (name == rt.bnet.UniqueName || rt.settings.ColorfulNames)
        return color;
    if (color == kNearWhite)
        return ColorByFlags(flags, color);
    // Being squelched or an operator does not change the text here. Staff and speakers still get
    // their colours.
    return applyFlags ? ColorByFlags(flags & ~(kUserSquelched | kUserOperator), color) : color;
}

ChatColor GetPlainNameColor(const Runtime& rt, std::string_view name, bool isOwn) {
    if (rt.settings.ColorfulNames || rt.settings.ColorfulChatText)
        return GetNameHashColor(name);
    return isOwn ? kOwnNameColor : kOtherNameColor;
}

ChatColor ChooseNameColor(const Runtime& rt, std::string_view name, ChatColor color) {
    return HashesText(rt.settings, color) ? GetNameHashColor(name) : color;
}

ChatColor GetIRCNameColor(const Runtime& rt, std::string_view nick) {
    return GetPlainNameColor(rt, nick, EqualsIgnoreCase(nick, rt.lasting.IRCNick));
}

ChatColor GetIRCChannelColor(const Runtime& rt, std::string_view channel) {
    // The # is left out of the hash, so with colourful names #ops has the same colour as the nick
    // ops.
    return channel.starts_with('#') && rt.settings.ColorfulNames ? GetNameHashColor(channel.substr(1)) : kLightBlue;
}

ChatColor GetIRCNickColor(std::string_view nick) {
    std::int32_t hash = GetNameHash(nick);
    if (hash < 0)
        hash += 0x7FFFFFFF;
    return static_cast<ChatColor>(hash > 0x7FFFFF ? hash - 0x7FFFFF : hash);
}

ChatColor GetReplyColor(int code) {
    return SelectValue<ChatColor>(code, 0, {{16, kGrey}, {17, kGrey}, {20, kLightGrey}, {25, kRed}});
}

void AddTalkLine(Runtime& rt, std::string_view tag, bool emote, std::string_view name, std::string_view text,
                 UserFlags flags) {
    const bool own = name == rt.bnet.UniqueName;
    const ChatColor nameColor = GetUserNameColor(rt, name, own ? 0 : flags, kOtherNameColor);
    const std::string speaker = emote ? fmt::format("{} {}", name, text) : std::string(name);
    const std::string_view close = emote ? ">" : "> ";

    Segments line;
    // Talk by Bob starts as "<Bob> ", while an emote puts the text inside the brackets, as in
    // "<Bob waves>", and ends there without a tag.
    if (own)
        line = {{nameColor, fmt::format("<{}{}", speaker, close)}};
    else
        line = {{kNearWhite, "<"}, {nameColor, speaker}, {kNearWhite, close}};
    if (!emote && !tag.empty())
        line.emplace_back(kLightBlue, fmt::format("({}) ", tag));
    // Passing the own-name colour for everyone makes HashesText true under ColorfulNames, so the
    // talk then matches the hashed colour of its speaker.
    if (!emote)
        line.emplace_back(GetUserTextColor(rt, name, flags, kOwnNameColor, false), text);
    AddChatSegments(rt, line);
}

} // namespace qerl
