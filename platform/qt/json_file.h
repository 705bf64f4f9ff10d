#pragma once

#include "platform/stores.h"

#include <QJsonObject>
#include <QString>

namespace qerl {

/// The folder that stands for a key.
QString KeyFolder(const StoreKey& key);

/// Empty for a missing file, nothing for one that cannot be read or is not a JSON object.
std::optional<QJsonObject> ReadJsonFile(const QString& path);

/// Replaces the file atomically with one that only its owner can read.
bool WriteJsonFile(const QString& path, const QJsonObject& object);

/// Moves a damaged file out of the way. Returns its new path, or the empty text when it could not be moved.
QString PutAside(const QString& path);

} // namespace qerl
