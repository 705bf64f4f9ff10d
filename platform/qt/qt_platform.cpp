#include "platform/qt/qt_platform.h"

#include <QRandomGenerator>
#include <QSaveFile>

namespace qerl {

std::uint32_t QtRandomSource::Next32() {
    return QRandomGenerator::system()->generate();
}

bool QtFileWriter::Replace(const std::string& path, std::string_view bytes) {
    QSaveFile file(QString::fromStdString(path));
    const auto size = static_cast<qint64>(bytes.size());
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size && file.commit();
}

} // namespace qerl
