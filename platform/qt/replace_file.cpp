#include "platform/qt/replace_file.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

// QSaveFile will not do: it commits a small file that a full disk has cut short, and its drafts cannot be told from
// the user's own files.
namespace qerl {
namespace {

/// Followed by the id of the process, since the programs of several profiles may save the same file at once.
constexpr char kDraftMark[] = ".saving-";

void RemoveAbandonedDrafts(const QFileInfo& target) {
    const QString prefix = target.fileName() + kDraftMark;
    QDir folder = target.dir();
    for (const QString& name : folder.entryList(QDir::Files, QDir::Unsorted)) {
        const pid_t writer = name.startsWith(prefix) ? name.mid(prefix.size()).toInt() : 0;
        if (writer > 0 && (writer == getpid() || (kill(writer, 0) != 0 && errno == ESRCH)))
            folder.remove(name);
    }
}

bool Create(QFile& draft, const QFileInfo& target, FileAccess access) {
    constexpr auto kMode = QFile::WriteOnly | QFile::NewOnly | QFile::Unbuffered;
    if (access == FileAccess::OwnerOnly)
        return draft.open(kMode, QFile::ReadOwner | QFile::WriteOwner);
    return target.exists() ? draft.open(kMode, target.permissions()) : draft.open(kMode);
}

} // namespace

bool ReplaceFile(const QString& path, std::string_view bytes, FileAccess access) {
    const QFileInfo named(path);
    const QFileInfo target(named.exists() ? named.canonicalFilePath() : path); // a link stays a link
    if (target.exists() && !target.isWritable())
        return false;
    RemoveAbandonedDrafts(target);

    QFile draft(target.filePath() + kDraftMark + QString::number(getpid()));
    if (!Create(draft, target, access))
        return false;
    const bool replaced = draft.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) &&
                          fsync(draft.handle()) == 0 &&
                          std::rename(QFile::encodeName(draft.fileName()), QFile::encodeName(target.filePath())) == 0;
    if (!replaced)
        draft.remove();
    return replaced;
}

} // namespace qerl
