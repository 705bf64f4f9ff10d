#include "core/ascii.h"
#include "core/diablo2_statstring.h"
#include "core/library.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <optional>

namespace qerl::core {
namespace {

constexpr std::size_t kCodeSize = 4;
constexpr std::string_view kBlanks = " \t\n\v\f\r";

constexpr std::pair<std::string_view, std::string_view> kIconNames[] = {
    {"RBCW", "WCG bronze"}, {"OGCW", "WCG gold"},    {"GPCW", "WCG pro-gamer"},
    {"LPCW", "WCG player"}, {"FRCW", "WCG referee"}, {"ISCW", "WCG silver"},
};

bool IsAscii(char character) {
    return static_cast<unsigned char>(character) < 0x80;
}

std::string SanitizeStatText(std::string_view text) {
    std::string clean(text.substr(text.starts_with(' ') ? 1 : 0));
    std::ranges::replace_if(clean, [](char character) { return !IsAscii(character) || character < ' '; }, '.');
    return clean;
}

void SkipBlanks(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
}

/// Takes whole numbers off the front. One that is too large wraps around.
template <std::size_t kCount>
std::optional<std::array<int, kCount>> ReadNumbers(std::string_view& text) {
    std::array<int, kCount> numbers{};
    for (int& number : numbers) {
        SkipBlanks(text);
        const bool negative = text.starts_with('-');
        text.remove_prefix(negative || text.starts_with('+') ? 1 : 0);
        const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
        if (digits.empty())
            return std::nullopt;
        std::uint32_t value = 0;
        for (const char digit : digits)
            value = value * 10 + (digit - '0');
        number = static_cast<int>(negative ? -value : value);
        text.remove_prefix(digits.size());
    }
    return numbers;
}

std::string_view PluralEnding(int count) {
    return count == 1 ? "" : "s";
}

/// Empty for a user without an icon of their own.
std::string_view IconName(std::string_view text, std::string_view productCode) {
    SkipBlanks(text);
    const std::string_view icon = text.substr(0, text.find_first_of(kBlanks));
    if (icon.empty() || !IsAscii(icon[0]) || icon == "0" || EqualsIgnoreCase(icon.substr(0, kCodeSize), productCode))
        return {};
    for (const auto& [code, name] : kIconNames)
        if (code == icon)
            return name;
    return icon;
}

struct Stats {
    std::string_view code;
    std::string_view product;
    std::string_view rest; // after the code, beginning with a separator
};

std::string Unrecognized(const Stats& stats) {
    return fmt::format("{} (unrecognized format: \"{}\")", stats.product, SanitizeStatText(stats.rest));
}

std::string NoInformation(const Stats& stats) {
    return fmt::format("{} (No information available)", stats.product);
}

std::string DescribeChatBot(const Stats& stats) {
    return stats.rest.empty() ? std::string(stats.product) : Unrecognized(stats);
}

std::string DescribeShareware(const Stats& stats) {
    return std::string(stats.product).append(stats.rest.empty() ? "" : " bot");
}

std::string DescribeDiablo(const Stats& stats) {
    constexpr std::string_view kClasses[] = {"warrior ", "rogue ", "sorcerer "};
    if (stats.rest.empty())
        return NoInformation(stats);
    std::string_view text = stats.rest.substr(1);
    const auto numbers = ReadNumbers<9>(text);
    if (!numbers)
        return fmt::format("{} (\"{}\")", stats.product, SanitizeStatText(stats.rest));
    const int level = (*numbers)[0];
    const auto kind = static_cast<std::size_t>((*numbers)[1]);
    const int dots = (*numbers)[2];
    return fmt::format("{} (a level {} {}with {} dot{})", stats.product, level,
                       kind < std::size(kClasses) ? kClasses[kind] : "", dots, PluralEnding(dots));
}

std::string DescribeLadder(const Stats& stats) {
    if (stats.rest.empty())
        return NoInformation(stats);
    std::string_view text = stats.rest.substr(1);
    const auto numbers = ReadNumbers<8>(text);
    if (!numbers)
        return Unrecognized(stats);

    const auto [rating, rank, wins, spawned, unused, highestRating, ironmanRating, ironmanRank] = *numbers;
    std::vector<std::string> items;
    const auto add = [&](int value, fmt::format_string<int&> format) {
        if (value != 0)
            items.push_back(fmt::format(format, value));
    };
    if (wins != 0)
        items.push_back(fmt::format("{} win{}", wins, PluralEnding(wins)));
    add(rank, "ranked #{} on ladder");
    add(rating, "ladder rating #{}");
    add(ironmanRank, "ranked #{} on ironman ladder");
    add(ironmanRating, "ironman ladder rating #{}");
    add(highestRating, "highest ladder rating #{}");
    if (const std::string_view icon = IconName(text, stats.code); !icon.empty())
        items.push_back(fmt::format("icon {}", icon));

    const std::string product = std::string(spawned != 0 ? "Spawned " : "").append(stats.product);
    return items.empty() ? product : fmt::format("{} ({})", product, fmt::join(items, ", "));
}

struct Product {
    std::string_view code; // backwards, as it travels
    std::string_view name;
    std::string (*describe)(const Stats&);
};

constexpr Product kProducts[] = {
    {"TAHC", "a chat bot", DescribeChatBot},
    {"LTRD", "Diablo", DescribeDiablo},
    {"RHSD", "Diablo Shareware", DescribeDiablo},
    {"RATS", "StarCraft", DescribeLadder},
    {"PXES", "StarCraft: Brood War", DescribeLadder},
    {"RTSJ", "Japan StarCraft", DescribeLadder},
    {"NB2W", "Warcraft II: Battle.net Edition", DescribeLadder},
    {"RHSS", "StarCraft Shareware", DescribeShareware},
};

std::string Describe(std::string_view statstring) {
    if (statstring.empty())
        return "a hidden product";
    const std::string_view code = statstring.substr(0, kCodeSize);
    if (code == "VD2D" || code == "PX2D")
        return FormatDiablo2Statstring(statstring);
    for (const Product& product : kProducts)
        if (product.code == code)
            return product.describe({code, product.name, statstring.substr(kCodeSize)});
    return fmt::format("an unknown product (\"{}\")", SanitizeStatText(statstring));
}

} // namespace

int FormatStatstring(const char* statstring, char* buffer) {
    if (!buffer)
        return KeepResult(Describe(TextOf(statstring)));
    CopyWholeText(TheLibrary().ResultText, buffer);
    return 1;
}

} // namespace qerl::core
