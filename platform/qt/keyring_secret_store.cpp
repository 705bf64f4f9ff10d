#include "platform/qt/keyring_secret_store.h"

#include "platform/qt/json_file.h"
#include "platform/qt/qt_text.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace qerl {
namespace {

constexpr int kUnlockTimeout = 60'000; // long enough for the user to answer the keyring's prompt

QString SecretsFile(const StoreKey& key) {
    return KeyFolder(key) + "/secrets.json";
}

bool HasKeyring() {
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    const QStringList services = bus->registeredServiceNames().value() + bus->activatableServiceNames().value();
    return services.contains("org.freedesktop.secrets") || services.contains("org.kde.kwalletd5");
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
    job->setKey(KeyFolder(key));
    job->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return result;
}

std::optional<QJsonObject> ReadKeyring(const StoreKey& key) {
    auto* job = new QKeychain::ReadPasswordJob("QerlBot");
    QString text;
    const QKeychain::Error error = Await(job, key, [&] { text = job->textData(); });
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound)
        return std::nullopt;
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

bool WriteKeyring(const StoreKey& key, const QJsonObject& secrets) {
    auto* job = new QKeychain::WritePasswordJob("QerlBot");
    job->setTextData(QString::fromUtf8(QJsonDocument(secrets).toJson(QJsonDocument::Compact)));
    return Await(job, key) == QKeychain::NoError;
}

QJsonObject Overlay(QJsonObject older, const QJsonObject& newer) {
    for (auto entry = newer.begin(); entry != newer.end(); ++entry)
        older.insert(entry.key(), entry.value());
    return older;
}

} // namespace

SecretStore::Contents KeyringSecretStore::Read(const StoreKey& key) {
    const auto keyring = HasKeyring() ? ReadKeyring(key) : QJsonObject();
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

    const auto keyring = HasKeyring() ? ReadKeyring(key) : std::nullopt;
    if (keyring && WriteKeyring(key, Overlay(*keyring, newer)))
        return !QFile::exists(path) || QFile::remove(path);
    return WriteJsonFile(path, newer);
}

} // namespace qerl
