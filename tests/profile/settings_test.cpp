#include "app/profile/settings.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

using profile::LoadSettings;
using profile::SaveSettings;

struct Settings : testing::Test, World {
    StoredValues& Stored() { return values.keys[profile::ProfileKey(rt).WorkingKey()]; }

    void Store(const std::map<std::string, std::string>& texts) {
        for (const auto& [name, text] : texts)
            Stored()[name] = StoredValue::Text(text);
    }
};

TEST_F(Settings, AFirstStartContactsNoOtherMachine) {
    LoadSettings(profile);
    EXPECT_TRUE(profile.SettingsCreated);
    EXPECT_EQ(Stored()["Server"].bytes, "localhost");
    for (const char* name : {"BNLS address", "BotNet server", "IRC server"})
        EXPECT_EQ(Stored()[name].bytes, "none");
    EXPECT_EQ(rt.settings.HomeChannel, "Op [kM]");
    EXPECT_EQ(Printed(), Lines{});
}

TEST_F(Settings, RoundTripUnderTheProfilesOwnKey) {
    rt.program.ProfileName = "home";
    rt.program.ServiceMode = true;
    LoadSettings(profile);
    rt.settings.Server = {"a", 7000};
    rt.settings.IRCServer = {"b", 6667};
    rt.settings.ReconnectDelta = 3;
    rt.settings.AutoRejoin = false;
    rt.settings.ChannelBase = "";
    rt.settings.ProductVersionBytes[kW3XP] = 30;
    const std::string drawn = rt.settings.WebChannelPassword;
    SaveSettings(profile);
    LoadSettings(profile);

    StoredValues& stored = values.keys.at({Hive::LocalMachine, R"(Software\Ardmoor\Qerl\QerlBot\Profiles\home)"});
    EXPECT_EQ(stored["Server"].bytes, "a:7000");
    EXPECT_EQ(stored["IRC server"].bytes, "b");
    EXPECT_EQ(stored["Reconnect delta"], StoredValue::Text("3"));
    EXPECT_EQ(stored["version byte W3XP"], StoredValue::Dword(30));
    EXPECT_EQ(rt.settings.Server.port, 7000);
    EXPECT_FALSE(rt.settings.AutoRejoin);
    EXPECT_EQ(rt.settings.ChannelBase, "");
    EXPECT_EQ(rt.settings.WebChannelPassword, drawn);
}

TEST_F(Settings, ABadValueTakesItsDefaultAndTheRestIsLoaded) {
    Store({{"Server", "host:port"},
           {"Product", "13"},
           {"UI font", "  "},
           {"Fake product", "ABC"},
           {"SOCKS method", "6"},
           {"BotNet timeout delta", "30"}});
    LoadSettings(profile);
    EXPECT_EQ(Printed(), Lines{"Warning: Error loading configuration settings (type mismatch in \"Server\")!"});
    EXPECT_EQ(rt.settings.Server.host, "localhost");
    EXPECT_EQ(rt.settings.Product, 1);
    EXPECT_EQ(rt.settings.UIFont, "Tahoma");
    EXPECT_EQ(rt.settings.FakeProduct, "");
    EXPECT_EQ(rt.settings.SOCKSMethod, 5);
    EXPECT_EQ(rt.settings.BotNetTimeoutDelta, 30);
}

TEST_F(Settings, SecretsNeverStayAmongThePlainValues) {
    const Secrets written{{"Password", "p"}, {"BotNet database", "db p"}, {"Username", std::string(56, 'a')}};
    Store({written.begin(), written.end()});
    LoadSettings(profile);
    EXPECT_EQ(secrets.stored, written);
    SaveSettings(profile);
    LoadSettings(profile);
    EXPECT_EQ(rt.settings.Password, "p");
    EXPECT_EQ(rt.settings.Username, std::string(56, 'a'));
    for (const auto& [name, secret] : secrets.stored)
        EXPECT_FALSE(Stored().contains(name)) << name;

    rt.settings.Username = "Plain";
    SaveSettings(profile);
    EXPECT_EQ(secrets.stored["Username"], "");
}

TEST_F(Settings, ALockedKeyringLosesNoPassword) {
    secrets.stored = {{"Password", "p"}, {"WebChannel password", "w"}, {"Realm password", "r"}};
    secrets.locked = true;
    LoadSettings(profile);
    rt.settings.IRCPassword = "new";
    SaveSettings(profile);
    EXPECT_EQ(
        secrets.stored,
        (Secrets{{"Password", "p"}, {"WebChannel password", "w"}, {"Realm password", "r"}, {"IRC password", "new"}}));
}

TEST_F(Settings, AReloadKeepsThePasswordsThatHaveSinceBeenLockedAway) {
    secrets.stored = {{"Password", "p"}, {"Realm password", "r"}};
    LoadSettings(profile);
    secrets.locked = true;
    LoadSettings(profile);
    EXPECT_EQ(rt.settings.Password, "p");
    EXPECT_EQ(rt.settings.RealmPassword, "r");
}

TEST_F(Settings, APasswordLeavesThePlainValuesOnlyOnceItIsStoredElsewhere) {
    Store({{"Password", "p"}});
    secrets.stored = {{"WebChannel password", "w"}};
    secrets.readOnly = true;
    LoadSettings(profile);
    SaveSettings(profile);
    EXPECT_EQ(Stored()["Password"].bytes, "p");

    secrets.readOnly = false;
    SaveSettings(profile);
    EXPECT_FALSE(Stored().contains("Password"));
    EXPECT_EQ(secrets.stored["Password"], "p");
}

TEST_F(Settings, AFailedSaveIsReported) {
    LoadSettings(profile);
    values.readOnly = true;
    SaveSettings(profile);
    EXPECT_EQ(Printed(), Lines{"Warning: Error saving configuration settings (the profile cannot be written)!"});
}

} // namespace
} // namespace qerl::test
