#include "tests/fuzz/script.h"

#include "app/foundation/text.h"

#include <algorithm>
#include <charconv>

namespace qerl::fuzz {
namespace {

constexpr char kEscape = '%';
constexpr std::string_view kDigits = "0123456789abcdef";

std::string Unescape(std::string_view text) {
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte == kEscape && at + 2 < text.size()) {
            std::from_chars(&text[at + 1], &text[at + 1] + 2, byte, 16);
            at += 2;
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string Escape(std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) {
        if (byte >= ' ' && byte <= '~' && byte != kEscape)
            text += static_cast<char>(byte);
        else
            text += {kEscape, kDigits[byte >> 4], kDigits[byte & 0xF]};
    }
    return text;
}

} // namespace

Script ReadScript(std::string_view text) {
    Script script;
    for (const std::string_view line : Split(text, "\n")) {
        const std::string_view word = line.substr(0, line.find(' '));
        if (const auto* verb = std::ranges::find(kVerbs, word); verb != std::end(kVerbs))
            script.push_back({static_cast<Verb>(verb - kVerbs), Unescape(Mid(line, word.size() + 1))});
    }
    return script;
}

std::string WriteScript(const Script& script) {
    std::string text;
    for (const auto& [verb, bytes] : script)
        text.append(kVerbs[static_cast<int>(verb)]).append(bytes.empty() ? "" : " ").append(Escape(bytes)) += '\n';
    return text;
}

} // namespace qerl::fuzz
