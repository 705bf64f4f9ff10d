#include "app/services/download/downloads.h"

#include "app/bncs/replies/common.h"
#include "app/foundation/files.h"
#include "app/foundation/text.h"

#include <algorithm>

namespace qerl::services {
namespace {

constexpr std::size_t kMostDownloads = 8;
constexpr std::size_t kLongestName = 200; // leaves room for the names that are derived from it

// Downloads land beside the program, its libraries and plug-ins, and its data. Qt obeys a "qt.conf" there.
constexpr std::string_view kReservedEndings[] = {".so", ".dll", ".hxp", ".hxpx", "_info.cfi"};
constexpr std::string_view kReservedNames[] = {"files.txt", "socks.txt", "qt.conf"};

/// Neither the program nor a folder has an extension.
bool HasExtension(std::string_view name) {
    return Contains(name, ".") && !name.starts_with('.');
}

bool IsReserved(std::string_view name) {
    const std::string lower = ToLower(name);
    return StartsWithIgnoreCase(name, ProgramName) || Contains(lower, ".so.") || IsWordListFile(name) ||
           std::ranges::count(kReservedNames, lower) > 0 ||
           std::ranges::any_of(kReservedEndings, [&](std::string_view ending) { return lower.ends_with(ending); });
}

bool MayDownload(std::string_view name) {
    return IsPlainFileName(name) && name.size() <= kLongestName && HasExtension(name) && !IsReserved(name);
}

} // namespace

std::optional<std::string> RefusedDownload(const Session& session, std::string_view name) {
    if (!MayDownload(name))
        return fmt::format("Failed to download file {}! That name is not allowed.", name);
    if (session.FileDownloads.size() >= kMostDownloads)
        return fmt::format("Failed to download file {}! Too many downloads are running.", name);
    return std::nullopt;
}

void StartFileDownload(Session& session, std::string_view host, int port, std::string_view name,
                       std::uint64_t fileTime) {
    if (session.rt.bnet.UsingClassicChatApi)
        return;
    if (const auto refusal = RefusedDownload(session, name))
        Report(session.bncs, kRed, "{}", *refusal);
    else
        session.FileDownloads.emplace_back(session,
                                           FileServerRequest{std::string(host), port, std::string(name), fileTime});
}

} // namespace qerl::services
