#include "platform/qt/keyring_secret_store.h"

#include "platform/qt/json_file.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/termination_signals.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace qerl {
namespace {

constexpr const char* kService = "QerlBot";
constexpr const char* kSecretService = "org.freedesktop.secrets";
constexpr int kUnlockTimeout = 60'000; // long enough for the user to answer the keyring's prompt

QString SecretsFile(const StoreKey& key) {
    return KeyFolder(key) + "/secrets.json";
}

bool HasKeyring() {
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    const QStringList services = bus->registeredServiceNames().value() + bus->activatableServiceNames().value();
    return services.contains(kSecretService) || services.contains("org.kde.kwalletd5");
}

/// An entry that stayed locked is reported as not found. Taken for empty, it would be overwritten by the next update.
bool IsLockedAway(const StoreKey& key) {
    using Attributes = QMap<QString, QString>;
    qDBusRegisterMetaType<Attributes>();
    auto search = QDBusMessage::createMethodCall(kSecretService, "/org/freedesktop/secrets",
                                                 "org.freedesktop.Secret.Service", "SearchItems");
    search << QVariant::fromValue(Attributes{{"server", kService}, {"user", KeyFolder(key)}});
    const QVariant locked = QDBusConnection::sessionBus().call(search).arguments().value(1);
    return !qdbus_cast<QList<QDBusObjectPath>>(locked).isEmpty();
}

/// Takes the job over: one that is given up on deletes itself if it ever ends.
QKeychain::Error Await(QKeychain::Job* job, const StoreKey& key, const std::function<void()>& finished = [] {}) {
    QKeychain::Error result = QKeychain::OtherError;
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        result = job->error();
        finished();
        loop.quit();
    });
    QTimer::singleShot(kUnlockTimeout, &loop, &QEventLoop::quit);
    WatchTerminationSignals(loop, [&] { loop.quit(); });
    job->setKey(KeyFolder(key));
    job->start();
    loop.exec();
    return result;
}

std::optional<QJsonObject> ReadKeyring(const StoreKey& key) {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    QString text;
    const QKeychain::Error error = Await(job, key, [&] { text = job->textData(); });
    if (error == QKeychain::EntryNotFound ? IsLockedAway(key) : error != QKeychain::NoError)
        return std::nullopt;
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

bool WriteKeyring(const StoreKey& key, const QJsonObject& secrets) {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setTextData(QString::fromUtf8(QJsonDocument(secrets).toJson(QJsonDocument::Compact)));
    return Await(job, key) == QKeychain::NoError;
}

QJsonObject Overlay(QJsonObject older, const QJsonObject& newer) {
    for (auto entry = newer.begin(); entry != newer.end(); ++entry)
        older.insert(entry.key(), entry.value());
    return older;
}

bool UpdateKeyring(const StoreKey& key, const QJsonObject& changes) {
    const auto stored = ReadKeyring(key);
    return stored && WriteKeyring(key, Overlay(*stored, changes));
}

} // namespace

SecretStore::Contents KeyringSecretStore::Read(const StoreKey& key) {
    const auto keyring = HasKeyring() ? worker_.Call([&] { return ReadKeyring(key); }) : QJsonObject();
    const auto file = ReadJsonFile(SecretsFile(key));
    const QJsonObject all = Overlay(keyring.value_or(QJsonObject()), file.value_or(QJsonObject()));

    Contents contents{.complete = keyring && file};
    for (auto entry = all.begin(); entry != all.end(); ++entry)
        contents.secrets[FromQString(entry.key())] = FromQString(entry.value().toString());
    return contents;
}

bool KeyringSecretStore::Update(const StoreKey& key, const Secrets& changes) {
    const QString path = SecretsFile(key);
    const auto file = ReadJsonFile(path);
    if (!file && PutAside(path).isEmpty())
        return false;
    QJsonObject newer = file.value_or(QJsonObject());
    for (const auto& [name, secret] : changes)
        newer.insert(ToQString(name), ToQString(secret));

    if (HasKeyring() && worker_.Call([&] { return UpdateKeyring(key, newer); }))
        return !QFile::exists(path) || QFile::remove(path);
    return WriteJsonFile(path, newer);
}

} // namespace qerl
