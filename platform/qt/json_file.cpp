#include "platform/qt/json_file.h"

#include "platform/qt/replace_file.h"

#include <QDir>
#include <QJsonDocument>
#include <QStandardPaths>

namespace qerl {

QString KeyFolder(const StoreKey& key) {
    const QStringList hives = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    QStringList names = QString::fromStdString(key.path).split('\\', Qt::SkipEmptyParts);
    if (names.value(0) == "Software")
        names.removeFirst();
    names.prepend(key.hive == Hive::CurrentUser ? hives.value(0) : hives.value(1, "/etc/xdg"));
    return names.join('/');
}

std::optional<QJsonObject> ReadJsonFile(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return QJsonObject();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

bool WriteJsonFile(const QString& path, const QJsonObject& object) {
    return ReplaceFile(path, QJsonDocument(object).toJson().toStdString(), FileAccess::OwnerOnly);
}

QString PutAside(const QString& path) {
    QString aside = path + ".bad";
    for (int copy = 2; QFile::exists(aside); ++copy)
        aside = path + ".bad" + QString::number(copy);
    return QDir().rename(path, aside) ? aside : QString();
}

} // namespace qerl
