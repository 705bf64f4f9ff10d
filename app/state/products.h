#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qerl {

/// The values of a `ProductIndex`, as the profile stores them.
enum Product : int { kSTAR = 1, kSEXP, kW2BN, kD2DV, kD2XP, kJSTR, kWAR3, kW3XP, kDRTL, kDSHR, kSSHR, kCHAT };

struct ProductInfo {
    std::string_view code;
    std::string_view displayName;
    std::string_view fullName;
    int versionByte;
    bool usesUDP;
};

inline constexpr std::array<ProductInfo, 12> kProducts{{
    {"STAR", "StarCraft", "Starcraft", 211, true},
    {"SEXP", "Brood War", "Starcraft Broodwar", 211, true},
    {"W2BN", "Warcraft II", "Warcraft II", 79, true},
    {"D2DV", "Diablo II", "Diablo II", 14, false},
    {"D2XP", "Lord of Destruction", "Diablo II Lord of Destruction", 14, false},
    {"JSTR", "Japan StarCraft", "Starcraft Japanese", 169, true},
    {"WAR3", "Warcraft III", "Warcraft III", 29, false},
    {"W3XP", "The Frozen Throne", "Warcraft III The Frozen Throne", 29, false},
    {"DRTL", "Diablo", "Diablo", 42, true},
    {"DSHR", "Diablo Shareware", "Diablo Shareware", 42, true},
    {"SSHR", "StarCraft Shareware", "Starcraft Shareware", 165, true},
    {"CHAT", "Chat gateway", "Chat gateway", 10, false},
}};

/// One value for each product, indexed by `ProductIndex`.
template <class Value>
struct PerProduct {
    std::array<Value, kProducts.size()> values{};
    Value& operator[](int index) { return values.at(index - 1); }
    const Value& operator[](int index) const { return values.at(index - 1); }
};

/// The four-letter code, or the name for display. Index 0 counts as 1; an unknown one gives the empty text.
std::string_view GetProductName(int index, bool display);
std::string GetProductFullName(std::string_view code);
bool ProductUsesUDP(int index);

constexpr bool IsDiabloII(int index) {
    return index == kD2DV || index == kD2XP;
}

constexpr bool IsWarcraftIII(int index) {
    return index == kWAR3 || index == kW3XP;
}

constexpr bool IsFirstDiablo(int index) {
    return index == kDRTL || index == kDSHR;
}

/// A statstring begins with its product code written backwards.
constexpr bool IsWar3Statstring(std::string_view statstring) {
    return statstring.starts_with("3RAW") || statstring.starts_with("PX3W");
}

} // namespace qerl
