#include "app/services/random/names.h"

#include "app/foundation/text.h"
#include "app/services/random/chance.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

namespace qerl::services {
namespace {

constexpr std::size_t kShortestName = 3;
constexpr std::size_t kLongestName = 15;
constexpr std::size_t kShortPart = 7; // a text up to this length is added to
constexpr std::size_t kRoomForSuffix = 10;

constexpr std::string_view kAllowed =
    "`1234567890-=~!@$%^&()_+qwertyuiop[]asdfghjkl;'zxcvbnm,.QWERTYUIOP{}|ASDFGHJKL:ZXCVBNM";
constexpr std::string_view kPlaceholders[] = {"unused", "Idle", "Act 5"};
constexpr std::pair<std::string_view, std::string_view> kLookAlikes[] = {{"o", "0"}, {"e", "3"}, {"s", "5"}, {"t", "7"},
                                                                         {"l", "|"}, {"i", "!"}, {"d", "|)"}};
constexpr std::string_view kTagBrackets[] = {"", "++", "[]", "{}", "()", "][", "}{", ")("}; // none means a dot

// The entries that are left out are empty, and make a separator less likely.
constexpr std::string_view kJoints[15] = {"_", "-", "~", "`", "'", ".", "&", "+"};
constexpr std::string_view kBlanks[11] = {"_", "-", "~", "`", "'", ".", "&", "+"};
constexpr std::string_view kOrnaments[9] = {"_", "-", "~", "`", "'", "."};

bool IsRealMonster(const GameTextRecord& monster) {
    const auto isMarked = [&monster](std::string_view mark) {
        return Contains(monster.name, mark) || Contains(monster.alias, mark);
    };
    return !monster.name.empty() && !monster.alias.empty() && std::ranges::none_of(kPlaceholders, isMarked);
}

std::string BaseName(RandomSource& random, const GameTextRecord& monster) {
    if (monster.name.size() > kShortPart)
        return monster.name;
    if (monster.alias.size() > kShortPart)
        return monster.alias;
    const bool nameFirst = OneIn(random, 2);
    const std::string& first = nameFirst ? monster.name : monster.alias;
    const std::string& second = nameFirst ? monster.alias : monster.name;
    return OneIn(random, 4) ? first : fmt::format("{}{}{}", first, Pick(random, kJoints), second);
}

std::string OnEitherSide(RandomSource& random, std::string_view name, std::string_view joint, std::string_view extra) {
    return OneIn(random, 2) ? fmt::format("{}{}{}", name, joint, extra) : fmt::format("{}{}{}", extra, joint, name);
}

std::string WithTag(RandomSource& random, std::string_view name) {
    std::string tag;
    for (int letters = 1 + OneIn(random, 4) + OneIn(random, 4); letters > 0; --letters)
        tag += static_cast<char>((OneIn(random, 2) ? 'a' : 'A') + random.Below(26));
    const std::string_view brackets = Pick(random, kTagBrackets);
    if (brackets.empty())
        return OnEitherSide(random, name, ".", tag);
    return OnEitherSide(random, name, "", brackets[0] + tag + brackets[1]);
}

/// Adds an ornament, a digit or a clan tag, or nothing.
std::string Decorated(RandomSource& random, std::string name) {
    const std::string_view ornament = name.size() <= kShortPart ? Pick(random, kOrnaments) : "";
    name = OnEitherSide(random, name, "", ornament);
    if (ornament.empty() && (name.size() < kRoomForSuffix || OneIn(random, 4))) {
        const int digit = random.Below(10);
        return digit > 0 && name.size() >= kShortestName ? name + std::to_string(digit) : name;
    }
    return name.size() <= kRoomForSuffix && OneIn(random, 2) ? WithTag(random, name) : name;
}

std::string WithLookAlikes(RandomSource& random, std::string text) {
    for (const auto& [letter, lookAlike] : kLookAlikes)
        if (OneIn(random, 2))
            text = ReplaceAll(ReplaceAll(text, letter, lookAlike), ToUpper(letter), lookAlike);
    return text;
}

} // namespace

std::string MangleName(RandomSource& random, std::string text) {
    constexpr int kStrayCapitals = 1;
    constexpr int kLastLowerCase = 4;
    constexpr int kUpperCase = 6;
    const int mode = random.Below(10) + 1;
    if (OneIn(random, 10))
        text = WithLookAlikes(random, text).substr(0, text.size());
    if (mode <= kLastLowerCase)
        text = ToLower(text);
    else if (mode == kUpperCase)
        text = ToUpper(text);

    std::string name;
    for (const char& character : text) {
        const std::string_view letter(&character, 1);
        if (character == ' ' || character == '/')
            name += Pick(random, kBlanks);
        else if (Contains(kAllowed, letter))
            name += mode == kStrayCapitals && OneIn(random, 4) ? ToUpper(letter) : letter;
    }
    return name;
}

std::string MakeRandomName(Session& session, std::string_view fallback) {
    RandomSource& random = session.rt.random;
    std::vector<GameTextRecord> monsters;
    if (HasGameTextTable(session.rt, session.words, GameTextKind::Monsters))
        monsters = LoadGameTextTable(session.rt, session.words, GameTextKind::Monsters);
    const std::vector<std::string>& names = LoadRandomNames(session.rt, session.words);
    if (!names.empty() && (monsters.empty() || !OneIn(random, 3)))
        return Pick(random, names);

    std::erase_if(monsters, std::not_fn(IsRealMonster));
    if (monsters.empty())
        return std::string(fallback);
    const std::string name =
        MangleName(random, Decorated(random, BaseName(random, Pick(random, monsters)))).substr(0, kLongestName);
    return name.size() >= kShortestName ? name : std::string(fallback);
}

} // namespace qerl::services
