/*
 * Splits a chat line at its embedded colour codes and prints the pieces as coloured segments.
 * ShowColorCodedChat first looks for a lead byte, then has SplitAtCodes walk the cleaned line with
 * ReadCode, and puts a heading in front unless the line is to be bare. Nothing is printed until
 * the whole line has been parsed, so a false result leaves the caller free to show the line in
 * another way.
 */
#include "app/bncs/chat/color_codes.h"

#include "app/foundation/chat_output.h"
#include "app/foundation/name_colors.h"

#include <optional>

namespace qerl::bncs {
namespace {

constexpr char kShortCodeLead = '\xC1';
constexpr char kLongCodeLead = '\xFF';
constexpr std::string_view kLeads = "\xC1\xFF";
// Written as two literals because 'c' is a hex digit and would otherwise be read as part of the
// escape.
constexpr std::string_view kLongCodePrefix = "\xFF"
                                             "c";
constexpr std::string_view kStyleCodes = "biu."; // accepted, and not shown

struct CodeColor {
    // Each character in `codes` is a code of its own for the same colour, so 'Z', 'X' and 'S' all
    // mean yellow among the short codes.
    std::string_view codes;
    ChatColor color;
};

constexpr CodeColor kShortCodes[] = {
    {"Q", kLightGrey}, {"R", kGreen},      {"ZXS", kYellow}, {"Y[", kRed},
    {"V@", 0xFE8750},  {"WP", kNearWhite}, {"TU", 0xFFFF32},
};

constexpr CodeColor kLongCodes[] = {
    {"0", 0xFEFFFE},  {"1", 0x5656FF},   {"2QC", 0x00FF00},  {"3B", 0xFF7A7A}, {"4>D", 0x7FBCD1}, {"5", 0x767776},
    {"6G", 0x7F7F7F}, {"7", 0x84C9D8},   {"8@LJ", 0x00B0FE}, {"9?", 0x64FEFF}, {":A", 0x019201},  {";", 0xFF00C2},
    {"<", 0x00D601},  {"=EF", 0xF3F3F2}, {"H", 0x9C9A88},    {"I", 0xFFBEB6},  {"K", 0x717070},   {"N", 0xEBB400},
    {"O", 0xFE89FF},  {"P", 0xFFB3B3},   {"R", 0x79FEFF},    {"S", 0x4849E1},  {"T", 0xFFCC8B},   {"U", 0x0001FE},
};

struct ColorCode {
    ChatColor color;
    std::size_t length;
};

std::optional<ColorCode> LookUp(std::span<const CodeColor> table, char code, std::size_t length) {
    for (const auto& [codes, color] : table)
        if (codes.find(code) != std::string_view::npos)
            return ColorCode{color, length};
    return std::nullopt;
}

/// The code that the text begins with.
std::optional<ColorCode> ReadCode(std::string_view text, ChatColor current) {
    if (text.size() >= 2 && text[0] == kShortCodeLead)
        return LookUp(kShortCodes, text[1], 2);
    // A lead byte too close to the end of the line also ends up here and makes the line invalid.
    if (text.size() < 3 || !text.starts_with(kLongCodePrefix))
        return std::nullopt;
    // A style code gives back the current colour, so it is swallowed and the text goes on as
    // before.
    if (kStyleCodes.find(text[2]) != std::string_view::npos)
        return ColorCode{current, 3};
    return LookUp(kLongCodes, text[2], 3);
}

/// Nothing when any code is invalid.
Segments SplitAtCodes(std::string_view line) {
    Segments runs;
    ChatColor color = kNearWhite;
    for (;;) {
        // Without a further lead byte the search gives npos, and the run takes the whole rest.
        // With the short code 'R' between "hi " and "there", the first run is near white and the
        // second green.
        const std::string_view run = line.substr(0, line.find_first_of(kLeads));
        if (!run.empty())
            runs.emplace_back(color, run);
        line.remove_prefix(run.size());
        if (line.empty())
            return runs;
        const auto code = ReadCode(line, color);
        if (!code)
            return {};
        color = code->color;
        // Each code is two or three bytes long, so every pass shortens the line and the loop ends.
        line.remove_prefix(code->length);
    }
}

Segments Heading(const Runtime& rt, std::string_view name, UserFlags flags) {
    const Segment tag{kLightBlue, "(Color) "};
    // The user's own name is one segment with its brackets in the name's colour; for others the
    // brackets stay near white.
    if (name == rt.bnet.UniqueName)
        return {{GetUserNameColor(rt, name, 0, kOtherNameColor), fmt::format("<{}> ", name)}, tag};
    return {{kNearWhite, "<"}, {GetUserNameColor(rt, name, flags, kOtherNameColor), name}, {kNearWhite, "> "}, tag};
}

} // namespace

bool ShowColorCodedChat(Runtime& rt, std::string_view name, UserFlags flags, std::string_view line, bool bare) {
    if (line.find(kShortCodeLead) == std::string_view::npos && line.find(kLongCodeLead) == std::string_view::npos)
        return false;
    const Segments runs = SplitAtCodes(CleanText(rt.core, line));
    // Empty both after an invalid code and for a line that holds codes but no text.
    if (runs.empty())
        return false;
    Segments shown = bare ? Segments{} : Heading(rt, CleanText(rt.core, name), flags);
    shown.insert(shown.end(), runs.begin(), runs.end());
    AddChatSegments(rt, shown);
    return true;
}

} // namespace qerl::bncs
