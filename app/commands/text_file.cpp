#include "app/commands/text_file.h"

#include "app/commands/input_router.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/colors.h"
#include "app/foundation/core_helpers.h"
#include "app/foundation/files.h"

#include <filesystem>
#include <fmt/core.h>

namespace qerl::commands {
namespace {

constexpr std::size_t kMostLines = 20;
constexpr std::uintmax_t kLargestFile = 1 << 20;

/// Nothing for what was dropped by mistake: a folder, a device, a film.
std::optional<std::string> ReadTextFile(const std::string& path) {
    std::error_code error;
    if (std::filesystem::file_size(path, error) > kLargestFile || error)
        return std::nullopt;
    auto text = ReadFile(path);
    if (text && text->find('\0') != std::string::npos)
        return std::nullopt;
    return text;
}

} // namespace

void SendTextFile(Session& session, const std::string& path) {
    Runtime& rt = session.rt;
    const std::string shownPath = CleanText(rt.core, path);
    const auto text = ReadTextFile(path);
    if (!text)
        return AddChat(rt, kRed, fmt::format("Could not read {} as a text file of at most 1 MB!", shownPath));

    AddChat(rt, kGrey, fmt::format("Sending {}...", shownPath));
    auto lines = SplitLines(*text);
    std::erase(lines, "");
    for (std::size_t i = 0; i < std::min(lines.size(), kMostLines); ++i)
        SendInputLine(session, lines[i], false);
    if (lines.size() > kMostLines)
        AddChat(rt, kGrey, fmt::format("Only the first {} lines were sent.", kMostLines));
}

} // namespace qerl::commands
