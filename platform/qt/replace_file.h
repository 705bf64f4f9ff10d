#pragma once

#include <QString>

#include <string_view>

namespace qerl {

enum class FileAccess { AsBefore, OwnerOnly };

/// Whatever happens meanwhile, the path afterwards holds the old file or the new one, whole. What a killed process
/// left of its own attempt is removed.
bool ReplaceFile(const QString& path, std::string_view bytes, FileAccess access);

} // namespace qerl
