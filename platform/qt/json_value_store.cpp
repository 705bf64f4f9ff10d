#include "platform/qt/json_value_store.h"

#include "platform/qt/json_file.h"
#include "platform/qt/qt_text.h"

#include <QDir>
#include <QJsonArray>

#include <limits>
#include <utility>

namespace qerl {
namespace {

QString ValuesFile(const StoreKey& key) {
    return KeyFolder(key) + "/values.json";
}

StoredValue DecodeNumber(const QJsonValue& json) {
    // A DWORD may be written signed or unsigned.
    const qint64 number = json.toInteger(std::numeric_limits<qint64>::max());
    if (!std::in_range<std::int32_t>(number) && !std::in_range<std::uint32_t>(number))
        return {};
    return StoredValue::Dword(static_cast<std::int32_t>(number));
}

StoredValue Decode(const QJsonValue& json) {
    if (json.isString())
        return StoredValue::Text(FromQString(json.toString()));
    if (json.isDouble())
        return DecodeNumber(json);
    if (json.isBool())
        return StoredValue::Dword(json.toBool());
    if (json["binary"].isString())
        return StoredValue::Binary(QByteArray::fromHex(json["binary"].toString().toLatin1()).toStdString());
    if (json["expand"].isString())
        return {ValueType::Expand, FromQString(json["expand"].toString())};
    if (json["multi"].isArray())
        return {ValueType::Multi, FromQString(json["multi"].toVariant().toStringList().join(QChar(0)))};
    return {};
}

QJsonValue Encode(const StoredValue& value) {
    switch (value.type) {
    case ValueType::Text:
        return ToQString(value.bytes);
    case ValueType::Dword:
        return value.number;
    case ValueType::Binary:
        return QJsonObject{{"binary", QString(QByteArray::fromStdString(value.bytes).toHex())}};
    case ValueType::Expand:
        return QJsonObject{{"expand", ToQString(value.bytes)}};
    case ValueType::Multi:
        return QJsonObject{{"multi", QJsonArray::fromStringList(ToQString(value.bytes).split(QChar(0)))}};
    case ValueType::Other:
        break;
    }
    return {};
}

} // namespace

bool JsonValueStore::KeyExists(const StoreKey& key) {
    return QDir(KeyFolder(key)).exists();
}

bool JsonValueStore::CreateKey(const StoreKey& key) {
    return QDir().mkpath(KeyFolder(key));
}

bool JsonValueStore::DeleteKey(const StoreKey& key) {
    if (!SubKeys(key).empty())
        return false;
    QFile::remove(ValuesFile(key));
    return QDir().rmdir(KeyFolder(key));
}

std::vector<std::string> JsonValueStore::SubKeys(const StoreKey& key) {
    std::vector<std::string> names;
    for (const QString& name : QDir(KeyFolder(key)).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        names.push_back(name.toStdString());
    return names;
}

StoredValues JsonValueStore::Read(const StoreKey& key) {
    const QJsonObject object = Load(key).value_or(QJsonObject());
    StoredValues values;
    for (auto entry = object.begin(); entry != object.end(); ++entry)
        values[FromQString(entry.key())] = Decode(entry.value());
    return values;
}

bool JsonValueStore::Update(const StoreKey& key, const ValueChanges& changes) {
    const auto stored = Load(key);
    if (!stored || !KeyExists(key))
        return false;
    QJsonObject object = *stored;
    for (const auto& [name, value] : changes) {
        if (value)
            object.insert(ToQString(name), Encode(*value));
        else
            object.remove(ToQString(name));
    }
    return object == *stored || WriteJsonFile(ValuesFile(key), object);
}

std::vector<std::string> JsonValueStore::TakeProblems() {
    return std::exchange(problems_, {});
}

std::optional<QJsonObject> JsonValueStore::Load(const StoreKey& key) {
    const QString path = ValuesFile(key);
    if (auto object = ReadJsonFile(path))
        return object;
    const QString aside = PutAside(path);
    if (aside.isEmpty()) {
        problems_.push_back(FromQString(QString("cannot read " + path)));
        return std::nullopt;
    }
    problems_.push_back(FromQString(QString("cannot read " + path + "; it was kept as " + aside)));
    return QJsonObject();
}

} // namespace qerl
