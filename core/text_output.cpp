#include "core/ascii.h"
#include "core/library.h"

namespace qerl::core {

int SanitizeText(const char* text, char* buffer) {
    if (buffer) {
        CopyWholeText(TheLibrary().ResultText, buffer);
        return 1;
    }
    std::string clean;
    for (const char character : TextOf(text)) {
        if (character == '\t')
            clean += "    ";
        else
            clean += static_cast<unsigned char>(character) < 0x20 ? '.' : character;
    }
    return KeepResult(std::move(clean));
}

int HandleLinkClick(TextPane* pane, const char* link) {
    constexpr std::size_t kLongestLink = 4095;
    const std::string_view address = TextOf(link);
    if (address.empty())
        return 0;
    // Strangers write these; any other scheme could start a program.
    const std::string lower = LowerAscii(address);
    if (address.size() <= kLongestLink && (lower.starts_with("http://") || lower.starts_with("https://")))
        pane->OpenAddress(address);
    return 1;
}

int AppendColoredText(TextPane* pane, int italic, ChatColor color, const char* text) {
    pane->Append({.color = color, .italic = (italic & 0xFF) != 0}, TextOf(text));
    return 1;
}

int RedrawWindowNow(ListView* list) {
    list->Refresh();
    return 1;
}

} // namespace qerl::core
