#include "app/foundation/random_code.h"
#include "app/foundation/text.h"
#include "app/foundation/user_names.h"
#include "app/foundation/utf8.h"
#include "app/profile/address_lists.h"
#include "app/profile/keys.h"
#include "app/profile/setting_table.h"
#include "app/profile/settings.h"

#include <fmt/core.h>

#include <span>
#include <utility>

namespace qerl::profile {
namespace {

std::optional<std::string> AsText(const StoredValue& value) {
    if (value.type == ValueType::Other)
        return std::nullopt;
    return value.type == ValueType::Dword ? std::to_string(value.number) : value.bytes;
}

// Each of these leaves the field alone and answers false when the text does not fit its type.

bool Parse(std::string_view text, const Setting&, std::string& field) {
    field = text;
    return true;
}

bool Parse(std::string_view text, const Setting&, bool& field) {
    const auto number = ParseInteger(text);
    const bool on = EqualsIgnoreCase(text, "true");
    if (!number && !on && !EqualsIgnoreCase(text, "false"))
        return text.empty();
    field = on || number.value_or(0) != 0;
    return true;
}

bool Parse(std::string_view text, const Setting& setting, int& field) {
    const auto number = ParseInteger(text);
    if (number && *number >= setting.lowest && *number <= setting.highest)
        field = static_cast<int>(*number);
    return number || text.empty();
}

bool Parse(std::string_view text, const Setting&, ServerAddress& field) {
    return ParseServerAddress(text, field);
}

template <class Field>
void LoadValue(Runtime& rt, const StoredValues& values, const Setting& setting, Field& field) {
    const auto found = values.find(setting.name);
    if (found == values.end())
        return;
    const auto text = AsText(found->second);
    if (!text || !Parse(*text, setting, field))
        WarnAboutSettings(rt, "loading", fmt::format("type mismatch in \"{}\"", setting.name));
}

void LoadTable(Runtime& rt, const StoredValues& values, std::span<const Setting> table, ProfileSettings& settings) {
    for (const Setting& setting : table)
        std::visit([&](auto field) { LoadValue(rt, values, setting, settings.*field); }, setting.field);
}

void LoadProducts(Runtime& rt, const StoredValues& values, ProfileSettings& settings) {
    for (int product = kSTAR; product <= kCHAT; ++product) {
        LoadValue(rt, values, {.name = VersionByteName(product)}, settings.ProductVersionBytes[product]);
        LoadValue(rt, values, {.name = NewsName(product)}, settings.NewsCache[product]);
    }
}

void Repair(ProfileSettings& settings) {
    constexpr std::size_t kLongestProxyCredential = 254;
    const ProfileSettings defaults;
    settings.Server.host = ParseAddressList(settings.Server.host, false);
    settings.SOCKS = ParseAddressList(settings.SOCKS, true);
    if (settings.FakeProduct.size() != 4)
        settings.FakeProduct.clear();
    if (Trim(settings.UIFont).empty())
        settings.UIFont = defaults.UIFont;
    if (settings.SOCKSMethod != 0 && settings.SOCKSMethod != 4)
        settings.SOCKSMethod = defaults.SOCKSMethod;
    settings.SOCKSUsername = settings.SOCKSUsername.substr(0, kLongestProxyCredential);
    settings.SOCKSPassword = settings.SOCKSPassword.substr(0, kLongestProxyCredential);
}

/// Shows a person who opens the file where the four servers go.
void AddMissingServers(const StoredValues& values, ValueChanges& changes) {
    const ProfileSettings defaults;
    for (const Setting& setting : kProfileSettings) {
        const auto* field = std::get_if<ServerAddress ProfileSettings::*>(&setting.field);
        const auto found = values.find(setting.name);
        if (field && (found == values.end() || found->second == StoredValue::Text("")))
            changes.emplace(setting.name, StoredValue::Text((defaults.**field).host));
    }
}

/// The secrets that someone has written among the plain values.
Secrets ExposedSecrets(const StoredValues& values) {
    Secrets exposed;
    for (const Setting& setting : kProfileSettings) {
        const auto found = values.find(setting.name);
        const std::string text = found == values.end() ? "" : AsText(found->second).value_or("");
        if (setting.storage == Storage::Secret ? !text.empty()
                                               : setting.name == "Username" && IsClassicChatApiKey(text))
            exposed.emplace(setting.name, text);
    }
    return exposed;
}

/// Moves exposed secrets to the secret store, and puts all stored secrets among the values that are to be loaded.
SecretStore::Contents MergeSecrets(Session& session, const StoreKey& key, StoredValues& values, ValueChanges& changes) {
    Runtime& rt = session.rt;
    SecretStore::Contents stored = rt.secrets.Read(key);
    if (!stored.complete) {
        WarnAboutSettings(rt, "loading", "the stored passwords cannot be read");
        stored.secrets.merge(session.storedSecrets); // a reload keeps those that it knew
    }

    const Secrets exposed = ExposedSecrets(values);
    const bool moved = exposed.empty() || rt.secrets.Update(key, exposed);
    if (!moved)
        WarnAboutSettings(rt, "saving", "the passwords cannot be stored");
    for (const auto& [name, secret] : exposed) {
        stored.secrets[name] = secret;
        if (moved)
            changes[name] = std::nullopt;
    }
    for (const auto& [name, secret] : stored.secrets)
        if (!values.contains(name) || values[name] == StoredValue::Text(""))
            values[name] = StoredValue::Text(secret);
    return stored;
}

/// Until the user changes it, a secret counts as stored, so that a default never replaces one that was out of reach.
Secrets LoadedSecrets(const ProfileSettings& settings, Secrets stored) {
    for (const Setting& setting : kProfileSettings)
        if (setting.storage == Storage::Secret)
            stored[std::string(setting.name)] = settings.*std::get<std::string ProfileSettings::*>(setting.field);
    return stored;
}

void LoadProfile(Session& session, ValueChanges changes, ProfileSettings& settings) {
    Runtime& rt = session.rt;
    clsRegistryRoutines key = ProfileKey(rt);
    key.CreateKey();
    StoredValues values = key.GetRegistryValues();
    ReportStoreProblems(rt, "loading");
    const SecretStore::Contents stored = MergeSecrets(session, key.WorkingKey(), values, changes);
    AddMissingServers(values, changes);
    SaveValues(rt, changes);

    settings.WebChannelPassword = GetRandomCode(rt.random);
    LoadTable(rt, values, kProfileSettings, settings);
    LoadProducts(rt, values, settings);
    if (settings.Username.empty() && !values.contains("Home channel"))
        settings.HomeChannel = "Op [kM]";
    Repair(settings);

    session.storedSecrets = LoadedSecrets(settings, stored.secrets);
    for (const auto& [name, secret] : ExposedSecrets(key.GetRegistryValues()))
        session.storedSecrets.erase(name); // it could not be moved, and a save takes it out of the plain values
    if (stored.complete && !values.contains("WebChannel password"))
        session.storedSecrets.erase("WebChannel password"); // the next save keeps the one just drawn
}

} // namespace

void LoadSettings(Session& session) {
    Runtime& rt = session.rt;
    const ValueChanges runPath{{"RunPath", StoredValue::Text(UTF8ToAnsi(rt.program.ProgramFolder))}};
    ProfileSettings settings;

    clsRegistryRoutines global = GlobalKey(rt);
    if (!global.KeyExists())
        session.SettingsCreated = global.CreateKey();
    LoadTable(rt, global.GetRegistryValues(), kGlobalSettings, settings);
    ReportStoreProblems(rt, "loading");
    global.SetRegistryValues(runPath);

    LoadProfile(session, runPath, settings);
    rt.settings = std::move(settings);
}

} // namespace qerl::profile
