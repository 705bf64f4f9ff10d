#include "app/profile/record_lists.h"

#include "app/foundation/bytes.h"
#include "app/foundation/chat_output.h"
#include "app/foundation/files.h"
#include "app/foundation/text.h"

#include <algorithm>

namespace qerl::profile {
namespace {

using Entries = std::vector<std::string>;

/// An honest server names a few dozen files, none of them with a long name.
constexpr std::size_t kMostNewServerFiles = 1000;
constexpr std::size_t kLongestFileName = 255;

struct ListFile {
    std::string_view fileName;
    std::string_view title;
    Entries Session::* entries;
    /// The entry that a line stands for; empty for none.
    std::string_view (*entryOf)(std::string_view line);
};

std::string_view ValidRecord(std::string_view record) {
    const auto fields = Split(record, ":");
    return fields.size() == 3 && IsDottedNumber(fields[1]) ? record : "";
}

constexpr ListFile kServerFiles{"Files.txt", "ServerFiles", &Session::ServerFileList, Trim};
constexpr ListFile kProxies{"SOCKS.txt", "SOCKSAddrs", &Session::SOCKSRecordList, ValidRecord};

std::string PathOf(const Session& session, const ListFile& list) {
    return session.rt.program.ProgramFolder + std::string(list.fileName);
}

void Add(Entries& entries, std::string_view entry) {
    if (entry.empty())
        return;
    std::erase_if(entries, [&](const std::string& other) { return EqualsIgnoreCase(other, entry); });
    entries.emplace_back(entry);
}

bool Load(Session& session, const ListFile& list) {
    if (!FileExists(PathOf(session, list)))
        return true;
    const auto text = ReadFile(PathOf(session, list));
    if (!text) {
        AddChat(session.rt, kRed, fmt::format("Load{}", list.title));
        return false;
    }
    for (const std::string_view line : SplitLines(*text))
        Add(session.*list.entries, list.entryOf(line));
    return true;
}

void Save(Session& session, const ListFile& list) {
    Entries& entries = session.*list.entries;
    if (entries.empty() || !Load(session, list))
        return;
    std::ranges::stable_sort(entries, {}, [](const std::string& entry) { return ByteOf(entry[0]); });
    if (!session.rt.files.Replace(PathOf(session, list), Join(entries, "\r\n") + "\r\n"))
        AddChat(session.rt, kRed, fmt::format("Save{}", list.title));
}

} // namespace

void AddServerFile(Session& session, std::string_view name) {
    if (IsPlainFileName(name) && name.size() <= kLongestFileName && session.ServerFileList.size() < kMostNewServerFiles)
        Add(session.ServerFileList, name);
}

bool LoadServerFiles(Session& session) {
    return Load(session, kServerFiles);
}

void SaveServerFiles(Session& session) {
    Save(session, kServerFiles);
}

void AddSOCKSRecord(Session& session, std::string_view record) {
    Add(session.SOCKSRecordList, ValidRecord(record));
    SaveSOCKSAddrs(session);
}

bool LoadSOCKSAddrs(Session& session) {
    return Load(session, kProxies);
}

void SaveSOCKSAddrs(Session& session) {
    Save(session, kProxies);
}

} // namespace qerl::profile
