#include "app/foundation/user_names.h"
#include "app/profile/keys.h"
#include "app/profile/setting_table.h"
#include "app/profile/settings.h"

#include <fmt/core.h>

namespace qerl::profile {
namespace {

struct Encoder {
    const ProfileSettings& settings;
    Storage storage;

    StoredValue operator()(std::string ProfileSettings::* field) const { return StoredValue::Text(settings.*field); }
    StoredValue operator()(bool ProfileSettings::* field) const { return StoredValue::Dword(settings.*field); }

    StoredValue operator()(int ProfileSettings::* field) const {
        const int number = settings.*field;
        return storage == Storage::AsText ? StoredValue::Text(std::to_string(number)) : StoredValue::Dword(number);
    }

    StoredValue operator()(ServerAddress ProfileSettings::* field) const {
        const auto& [host, port] = settings.*field;
        return StoredValue::Text(port == (ProfileSettings().*field).port ? host : fmt::format("{}:{}", host, port));
    }
};

StoredValue Encode(const ProfileSettings& settings, const Setting& setting) {
    return std::visit(Encoder{settings, setting.storage}, setting.field);
}

/// Every profile shares these, so one that is stored is never overwritten.
void SaveGlobalSettings(const Runtime& rt) {
    clsRegistryRoutines global = GlobalKey(rt);
    ValueChanges changes;
    for (const Setting& setting : kGlobalSettings)
        if (global.GetRegistryValue(setting.name).bytes.empty())
            changes.emplace(setting.name, Encode(rt.settings, setting));
    global.SetRegistryValues(changes);
}

ValueChanges PlainValues(const ProfileSettings& settings) {
    ValueChanges changes;
    for (const Setting& setting : kProfileSettings) {
        if (setting.storage == Storage::Secret)
            changes.emplace(setting.name, std::nullopt);
        else if (setting.storage != Storage::ReadOnly)
            changes.emplace(setting.name, Encode(settings, setting));
    }
    for (int product = kSTAR; product <= kCHAT; ++product)
        changes[VersionByteName(product)] = StoredValue::Dword(settings.ProductVersionBytes[product]);
    if (IsClassicChatApiKey(settings.Username))
        changes["Username"] = std::nullopt;
    return changes;
}

Secrets ChangedSecrets(const Session& session) {
    const ProfileSettings& settings = session.rt.settings;
    Secrets secrets{{"Username", IsClassicChatApiKey(settings.Username) ? settings.Username : ""}};
    for (const Setting& setting : kProfileSettings)
        if (setting.storage == Storage::Secret)
            secrets.emplace(setting.name, Encode(settings, setting).bytes);
    std::erase_if(secrets, [&](const auto& secret) {
        const auto stored = session.storedSecrets.find(secret.first);
        return secret.second == (stored == session.storedSecrets.end() ? "" : stored->second);
    });
    return secrets;
}

} // namespace

void SaveSettings(Session& session) {
    Runtime& rt = session.rt;
    clsRegistryRoutines key = ProfileKey(rt);
    key.CreateKey();
    SaveGlobalSettings(rt);

    const Secrets changed = ChangedSecrets(session);
    if (!changed.empty() && !rt.secrets.Update(key.WorkingKey(), changed)) {
        WarnAboutSettings(rt, "saving", "the passwords cannot be stored");
        return;
    }
    for (const auto& [name, secret] : changed)
        session.storedSecrets[name] = secret;
    SaveValues(rt, PlainValues(rt.settings));
}

void SaveNews(Runtime& rt, int product) {
    SaveValues(rt, {{NewsName(product), StoredValue::Binary(rt.settings.NewsCache[product])}});
}

void SaveValues(Runtime& rt, const ValueChanges& changes) {
    if (!ProfileKey(rt).SetRegistryValues(changes))
        WarnAboutSettings(rt, "saving", "the profile cannot be written");
    ReportStoreProblems(rt, "saving");
}

} // namespace qerl::profile
