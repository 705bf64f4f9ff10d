/*
 * Follows mode changes in a channel so that the prefixes of its users stay right. The letters and
 * the arguments of a change stand apart, so ApplyIRCModeChange walks the letters and takes an
 * argument for each one that has one, by the rules in session.connection.argumentModes.
 */
#include "app/irc/modes.h"

#include "app/foundation/text.h"
#include "app/irc/line.h"
#include "app/irc/users.h"

namespace qerl::irc {
namespace {

bool IsAmong(char character, std::string_view set) {
    return set.find(character) != std::string_view::npos;
}

// With the default modes, "k" takes an argument both ways, but "l" only when it is given.
bool TakesArgument(const ArgumentModes& modes, char letter, bool give) {
    return IsAmong(letter, kPrefixModes) || IsAmong(letter, modes.always) || (give && IsAmong(letter, modes.whenSet));
}

std::string_view TakeArgument(std::string_view& arguments) {
    const std::string_view argument = FirstWord(arguments);
    arguments = RightOf(Trim(arguments), " ");
    return StripIRCColon(argument);
}

void ChangePrefix(Session& session, std::string_view nick, std::string_view channel, char changed, bool give) {
    const auto user = FindUser(session.rt, nick, channel);
    // An unknown user, or a prefix that already stands as wanted, needs no update.
    if (!user || IsAmong(changed, user->prefixes) == give)
        return;
    std::string prefixes;
    // Rebuilt in the order of kPrefixes, highest first, because GetIRCPrefixRank reads only the
    // front. "+" given "@" becomes "@+".
    for (const char prefix : kPrefixes)
        if (prefix == changed ? give : IsAmong(prefix, user->prefixes))
            prefixes += prefix;
    StoreUser(session, user->nick, prefixes, {}, channel);
    session.rt.display.IRCList().Refresh();
}

} // namespace

void ApplyIRCModeChange(Session& session, std::string_view modeText, std::string_view channel) {
    std::string_view arguments = RightOf(modeText, " ");
    std::optional<bool> give;
    for (const char letter : LeftOf(modeText, " ")) {
        if (letter == '+' || letter == '-') {
            give = letter == '+';
        } else if (give && TakesArgument(session.connection.argumentModes, letter, *give)) {
            // Taken even for modes that are not prefixes, or later letters would get the wrong
            // nick: in "+bo mask alice", "b" uses up the mask and "o" finds alice.
            const std::string_view argument = TakeArgument(arguments);
            if (IsAmong(letter, kPrefixModes))
                ChangePrefix(session, argument, channel, kPrefixes[kPrefixModes.find(letter)], *give);
        }
    }
}

ArgumentModes ReadArgumentModes(std::string_view announced) {
    auto kinds = Split(announced, ","); // lists, settings, settings that are removed without an argument, flags
    // Resizing makes the three indexes below valid for a short announcement too, and drops the
    // flags. "beI,k,l,imnt" yields "beIk" and "l".
    kinds.resize(3);
    return {std::string(kinds[0]).append(kinds[1]), std::string(kinds[2])};
}

} // namespace qerl::irc
