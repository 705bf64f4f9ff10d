#include "app/services/download/file_server.h"

#include "app/foundation/bytes.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/file_time_cache.h"
#include "app/foundation/text.h"
#include "app/profile/record_lists.h"
#include "app/services/session.h"

#include <algorithm>
#include <filesystem>

namespace qerl::services {
namespace {

constexpr std::string_view kFileProtocol = "\x02";
constexpr std::uint16_t kRequestVersion = 0x0100;
constexpr std::size_t kSizeOffset = 4;
constexpr std::size_t kLargestFile = 64 << 20;
constexpr int kLongestSilence = 30'000;

bool IsIconFile(std::string_view name) {
    return name == "icons.bni" || name == "icons_STAR.bni";
}

bool HasOtherSpelling(const std::string& folder, std::string_view name) {
    std::error_code unreadable;
    return std::ranges::any_of(std::filesystem::directory_iterator(folder, unreadable), [name](const auto& file) {
        const std::string other = file.path().filename().string();
        return other != name && EqualsIgnoreCase(other, name);
    });
}

} // namespace

clsFileServer::clsFileServer(Session& session, FileServerRequest request)
    : session_(session), request_(std::move(request)), wsFileServer(session.rt), timer_(session.rt.clock.MakeTimer()) {
    wsFileServer.OnConnect = [this] { OnConnect(); };
    wsFileServer.OnDataArrival = [this](std::size_t) { OnDataArrival(); };
    wsFileServer.OnClose = [this] { Fail(); };
    wsFileServer.OnError = [this](int number) {
        End(kRed, fmt::format("Error {} connecting to file server!", number));
    };
    wsFileServer.Connect(request_.Host, request_.Port);
    WatchForSilence();
}

void clsFileServer::OnConnect() {
    Runtime& rt = session_.rt;
    state_ = TransferState::Downloading;
    WatchForSilence();
    wsFileServer.SendData(kFileProtocol);
    rt.packet.InsertWORD(kRequestVersion).InsertDWORD(PackCode(rt.settings.Platform));
    rt.packet.InsertDWORD(PackCode(GetProductName(rt.lasting.ProductIndex, false)));
    rt.packet.InsertDWORD(0).InsertDWORD(0).InsertDWORD(0); // no advertisement, and from the first byte
    rt.packet.InsertDWORD(request_.FileTime & 0xFFFFFFFF).InsertDWORD(request_.FileTime >> 32);
    rt.packet.InsertString(request_.FileName).SendFileServerPacket(wsFileServer);
}

void clsFileServer::OnDataArrival() {
    WatchForSilence();
    if (fileSize_ == 0 && !TakeHeader())
        return;
    if (wsFileServer.BytesReceived() > fileSize_ - contents_.size()) {
        Fail();
        return;
    }
    contents_ += wsFileServer.GetData();
    if (contents_.size() == fileSize_)
        Save();
}

// The header begins with its own length and ends with the file's name.
bool clsFileServer::TakeHeader() {
    const std::size_t length = std::max<std::size_t>(GetWORD(wsFileServer.PeekData()), sizeof(std::uint16_t));
    if (wsFileServer.BytesReceived() < length)
        return false;
    const std::string header = wsFileServer.GetData(length);
    const std::size_t size = GetDWORD(Mid(header, kSizeOffset));
    const std::size_t nameOffset = ToLower(header).rfind(ToLower(request_.FileName) + '\0');
    if (nameOffset == std::string::npos || size == 0 || size > kLargestFile) {
        Fail();
        return false;
    }
    fileSize_ = size;
    serverSpelling_ = header.substr(nameOffset, request_.FileName.size());
    profile::AddServerFile(session_.bncs.profile, serverSpelling_);
    return true;
}

void clsFileServer::Save() {
    Runtime& rt = session_.rt;
    // Where letter case tells files apart, a server could fill the disk with the thousands of spellings of one name.
    const std::string& name =
        HasOtherSpelling(rt.program.ProgramFolder, serverSpelling_) ? request_.FileName : serverSpelling_;
    if (!rt.files.Replace(rt.program.ProgramFolder + name, contents_)) {
        Fail();
        return;
    }
    End(kGreen, fmt::format("Successfully downloaded {} from Battle.net!", name));
    if (request_.FileTime != 0)
        RecordFileTime(rt, name, request_.FileTime);
    if (IsIconFile(name))
        session_.bncs.ports.LoadIcons(name);
}

// A server that does not have the file neither answers nor closes.
void clsFileServer::WatchForSilence() {
    timer_->Start(kLongestSilence, [this] { Fail(); });
}

void clsFileServer::Fail() {
    End(kRed, fmt::format("Failed to download file {}!", request_.FileName));
}

void clsFileServer::End(ChatColor color, std::string_view outcome) {
    if (state_ == TransferState::Ended)
        return;
    state_ = TransferState::Ended;
    wsFileServer.CloseSocket();
    // A socket must outlive its own handler.
    timer_->Start(0, [this] {
        session_.FileDownloads.remove_if([self = this](const clsFileServer& download) { return &download == self; });
    });
    AddChat(session_.rt, color, outcome);
}

} // namespace qerl::services
