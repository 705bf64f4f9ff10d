/*
 * Builds the colour table and the body side by side in one pass over the runs, then joins them,
 * because the table must precede the text that refers to it.
 */
#include "app/foundation/bytes.h"
#include "app/ui/rtf.h"

#include <fmt/core.h>

#include <map>

namespace qerl::ui {
namespace {

// Bytes outside printable ASCII become hex escapes: 0xE9 is written as `\'e9`.
void AppendEscaped(std::string& rtf, std::string_view text) {
    for (const char character : text) {
        if (character == '\\' || character == '{' || character == '}')
            rtf += {'\\', character};
        else if (ByteOf(character) < ' ' || ByteOf(character) > '~')
            rtf += fmt::format("\\'{:02x}", ByteOf(character));
        else
            rtf += character;
    }
}

} // namespace

std::string WriteRtf(const StyledLines& lines, std::string_view fontName, int pointSize) {
    std::map<ChatColor, std::size_t> colorNumbers;
    std::string colorTable;
    std::string body;
    for (const StyledLine& line : lines) {
        line.ForEachRun([&](TextStyle style, std::string_view text) {
            // The size is taken before the insertion, so the first colour gets 1; number 0 is the
            // empty entry that opens the table.
            const auto [number, isNew] = colorNumbers.try_emplace(style.color, colorNumbers.size() + 1);
            if (isNew)
                colorTable += fmt::format(R"(\red{}\green{}\blue{};)", style.color & 0xFF, style.color >> 8 & 0xFF,
                                          style.color >> 16 & 0xFF);
            // The space ends the control word, or a text starting with a digit would extend its
            // number.
            body += fmt::format(R"({{\cf{}{} )", number->second, style.italic ? "\\i" : "");
            AppendEscaped(body, text);
            body += '}';
        });
        body += "\\par\r\n";
    }

    std::string rtf = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fnil )";
    AppendEscaped(rtf, fontName);
    // `\fs` counts half points, so 10 points give `\fs20`.
    return rtf + fmt::format(";}}}}\r\n{{\\colortbl ;{}}}\r\n\\f0\\fs{} {}}}\r\n", colorTable, 2 * pointSize, body);
}

} // namespace qerl::ui
