#include "app/foundation/user_names.h"

#include "app/foundation/bytes.h"
#include "app/foundation/core_database.h"
#include "app/foundation/text.h"

namespace qerl {

std::string MangleName(const Runtime& rt, std::string_view name) {
    const bool mangle =
        IsDiabloII(rt.lasting.ProductIndex) && !rt.settings.DisableNameMangling && !rt.bnet.ServerOmitsNamePrefix;
    return std::string(mangle ? "*" : "").append(name);
}

std::string_view UnmangleName(std::string_view name) {
    return Contains(name, "*") ? RightOf(name, "*") : name;
}

std::string NormalizeQueryName(std::string_view name) {
    const std::string account(LeftOf(name, "#"));
    const std::string_view rest = RightOf(name, "#");
    if (Contains(rest, "#"))
        return account + '#' + std::string(RightOf(rest, "#"));
    return rest.size() < 4 ? account : std::string(name);
}

bool IsClassicChatApiKey(std::string_view username) {
    return Trim(username).size() == 56 && IsHexText(ToLower(Trim(username)));
}

bool IsAtBase(const Runtime& rt) {
    return EqualsIgnoreCase(rt.bnet.CurrentChannel, rt.settings.ChannelBase) &&
           EqualsIgnoreCase(rt.lasting.BotNetOwnDatabase, rt.settings.DatabaseBase);
}

void UpdateAtBase(Runtime& rt) {
    rt.lasting.AtBase = !rt.settings.ChannelBase.empty() && IsAtBase(rt);
}

bool GetUserAccessFlags(const Runtime& rt, std::string_view name) {
    constexpr FlagLetters kAlwaysSilenced = FlagLetter('Z');
    constexpr FlagLetters kBanned = FlagLetter('B');
    constexpr FlagLetters kProtected = FlagLetter('A') | FlagLetter('N') | FlagLetter('S');
    if (!IsAtBase(rt))
        return false;
    const FlagLetters flags = GetMatchingDatabaseFlags(rt.core, name);
    return (flags & kAlwaysSilenced) != 0 || (flags & (kBanned | kProtected)) == kBanned;
}

} // namespace qerl
