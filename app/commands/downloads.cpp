#include "app/services/download/downloads.h"

#include "app/bncs/logon/connection.h"
#include "app/commands/command.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/text.h"
#include "app/profile/address_lists.h"

namespace qerl::commands {
namespace {

using services::TransferState;

Outcome Download(Session& session, std::string_view argument) {
    Runtime& rt = session.rt;
    const std::string_view name = TakeWord(argument);
    ServerAddress server{bncs::GetServerIP(session.bncs, false), rt.settings.Server.port};
    if (Contains(argument, " ") || !profile::ParseServerAddress(argument, server))
        return Outcome::BadArgument;
    if (argument.empty() && !Require(session, Needs::BattleNet))
        return Outcome::Done;

    if (rt.bnet.UsingClassicChatApi)
        return Refuse(session, "Downloads are not available on the classic chat API!");
    if (const auto refusal = services::RefusedDownload(session.services, name))
        return Refuse(session, *refusal);
    AddChat(rt, kGrey, fmt::format("Downloading {} from {}:{}...", name, server.host, server.port));
    services::StartFileDownload(session.services, server.host, server.port, name, 0);
    return Outcome::Done;
}

std::string ProgressOf(const services::clsFileServer& download) {
    if (download.State() == TransferState::Connecting)
        return "Connecting";
    if (download.FileSize() == 0)
        return "Downloading";
    return fmt::format("Downloading ({} of {} bytes)", FormatThousands(download.BytesReceived()),
                       FormatThousands(download.FileSize()));
}

Outcome ListDownloads(Session& session, std::string_view) {
    bool any = false;
    for (const services::clsFileServer& download : session.services.FileDownloads) {
        if (download.State() == TransferState::Ended)
            continue;
        any = true;
        AddChat(session.rt, kGrey, fmt::format("{}: {}.", download.Request().FileName, ProgressOf(download)));
    }
    if (!any)
        AddChat(session.rt, kGrey, "No downloads are running.");
    return Outcome::Done;
}

constexpr Command kDownloadCommands[] = {
    {"download", Needs::Nothing, "/download <file> [host[:port]].", Download},
    {"downloads", Needs::Nothing, {}, ListDownloads},
};

} // namespace

Commands DownloadCommands() {
    return kDownloadCommands;
}

} // namespace qerl::commands
