#pragma once

#include "app/foundation/colors.h"
#include "app/foundation/runtime.h"

// Where a function takes a `color`, that is what the caller would use for an ordinary user.
namespace qerl {

std::int32_t GetNameHash(std::string_view name);
/// The same bright colour for a name every time, whatever its letter case.
ChatColor GetNameHashColor(std::string_view name);

ChatColor GetUserNameColor(const Runtime& rt, std::string_view name, UserFlags flags, ChatColor color);
ChatColor GetUserTextColor(const Runtime& rt, std::string_view name, UserFlags flags, ChatColor color, bool applyFlags);

/// The colour of a name outside Battle.net, where users have no flags.
ChatColor GetPlainNameColor(const Runtime& rt, std::string_view name, bool isOwn);
/// The colour of what such a user says.
ChatColor ChooseNameColor(const Runtime& rt, std::string_view name, ChatColor color);

ChatColor GetIRCNameColor(const Runtime& rt, std::string_view nick);
ChatColor GetIRCChannelColor(const Runtime& rt, std::string_view channel);
/// Also serves as a channel's place in the IRC user list.
ChatColor GetIRCNickColor(std::string_view nick);

/// The colour of a reply of the encryption commands, by the code that leads it.
ChatColor GetReplyColor(int code);

/// Prints a Battle.net user's talk or emote. The tag, if any, names the encoding that talk came in.
void AddTalkLine(Runtime& rt, std::string_view tag, bool emote, std::string_view name, std::string_view text,
                 UserFlags flags);

} // namespace qerl
