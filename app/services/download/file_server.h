#pragma once

#include "app/foundation/socket.h"

namespace qerl::services {

struct Session;

enum class TransferState { Connecting, Downloading, Ended };

struct FileServerRequest {
    std::string Host;
    int Port = 0;
    std::string FileName;
    std::uint64_t FileTime = 0; // of the server's copy; 0 when it is not known
};

/// One download. It reports exactly one outcome, touches the program folder only when the file is whole, and then
/// takes itself out of the session's list.
class clsFileServer {
public:
    clsFileServer(Session& session, FileServerRequest request);
    clsFileServer(const clsFileServer&) = delete;

    const FileServerRequest& Request() const { return request_; }
    TransferState State() const { return state_; }
    /// 0 until the server has announced it.
    std::size_t FileSize() const { return fileSize_; }
    std::size_t BytesReceived() const { return contents_.size(); }

private:
    void OnConnect();
    void OnDataArrival();
    /// False while the header is incomplete, and when it ends the download.
    bool TakeHeader();
    void Save();
    void WatchForSilence();
    void Fail();
    void End(ChatColor color, std::string_view outcome);

    Session& session_;
    FileServerRequest request_;
    TransferState state_ = TransferState::Connecting;
    std::size_t fileSize_ = 0;
    std::string serverSpelling_; // of the name, which may differ in letter case
    std::string contents_;
    clsSocket wsFileServer;
    std::unique_ptr<Timer> timer_;
};

} // namespace qerl::services
