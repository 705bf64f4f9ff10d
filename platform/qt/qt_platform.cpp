#include "platform/qt/qt_platform.h"

#include "platform/qt/replace_file.h"

#include <QRandomGenerator>

#include <csignal>

namespace qerl {

std::uint32_t QtRandomSource::Next32() {
    return QRandomGenerator::system()->generate();
}

QtFileWriter::QtFileWriter() {
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit on a file's size is to fail, not to end the program
}

bool QtFileWriter::Replace(const std::string& path, std::string_view bytes) {
    return ReplaceFile(QString::fromStdString(path), bytes, FileAccess::AsBefore);
}

} // namespace qerl
