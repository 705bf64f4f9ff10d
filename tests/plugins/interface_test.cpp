/*
 * Exercises the plug-in host through the probe plug-in, whose printed lines and return values show
 * what reached it and what its calls back did. The host library and the probe are copied into the
 * program folder first, and a test can add or replace files there until it starts the host.
 * Unloading has two steps: the plug-in stops being notified at once, and its library is unmapped
 * later, when the clock has moved on and no nested loop is running.
 */
#include "app/foundation/files.h"
#include "tests/plugins/plugin_world.h"

#include <fstream>

namespace qerl::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Must equal the id the probe watches, or its message callback ignores the text.
constexpr int kWatched = 0x0F;

struct Plugins : PluginWorld {
    Plugins() { Install(QERL_PROBE_PLUGIN); }

    void Write(const std::string& name, std::string_view bytes) {
        std::ofstream(rt.program.ProgramFolder + name, std::ios::binary) << bytes;
    }
};

TEST_F(Plugins, AutoloadStartsEachFileOnceAndReportsWhatIsNoPlugin) {
    const std::string probe = *ReadFile(QERL_PROBE_PLUGIN);
    Write("a-text.hxp", std::string(500, 'x'));
    // The first 5000 bytes alone do not make a loadable library.
    Write("b-cut.hxp", probe.substr(0, 5000));
    Write("ignored.hxp", probe);
    // Masks are separated by commas and match in any case, so IGN* covers ignored.hxp.
    rt.settings.IgnorePluginMask = "nothing,IGN*";
    // The list is worked through from its end, and the files it does not name follow. Probe.hxp is
    // on the list and in the folder but starts once, despite the ./ and the space.
    rt.settings.LoadPlugins = "./Probe.hxp , missing.hxpx,Hoxl.so";
    hub::StartPluginHost(pluginInterface);
    EXPECT_THAT(Printed(), ElementsAre("Loading plugins...", "Failed to load plugin Hoxl.so!",
                                       "Failed to load plugin missing.hxpx!", "probe: started",
                                       "Failed to load plugin b-cut.hxp!", "Failed to load plugin a-text.hxp!"));
    EXPECT_EQ(pluginInterface.PluginCount(), 1u);
    pluginInterface.CallPluginConnectNotifications(ConnectionKind::BotNet, true);
    EXPECT_EQ(Printed(), Lines{"probe: connection 3 up"});
}

TEST_F(Plugins, TheProgramRunsOnWithoutAHostOrWithABrokenOne) {
    // With no host file the program starts silently.
    std::filesystem::remove(rt.program.ProgramFolder + "Hoxl.so");
    hub::StartPluginHost(pluginInterface);
    EXPECT_EQ(Printed(), Lines{});
    // The probe is a valid library but not a host, so loading it in that place is reported and
    // messages pass unblocked.
    Write("Hoxl.so", *ReadFile(QERL_PROBE_PLUGIN));
    hub::StartPluginHost(pluginInterface);
    Type("/loadplugin Probe.hxp");
    EXPECT_THAT(Printed(), ElementsAre(HasSubstr("Failed to load Hoxl.so!"), "Failed to load plugin Probe.hxp!"));
    EXPECT_FALSE(Offer(kWatched, "block"));
}

TEST_F(Plugins, AMessageMayBeReadToItsLengthChangedAndBlocked) {
    Start();
    std::string body = "measure this and shout, at some length";
    // The text has 38 bytes and the length passed is 42, so the host has to supply four zero bytes
    // that the plug-in may read.
    EXPECT_FALSE(pluginInterface.CallPluginMessageNotifications(ConnectionKind::BotNet, kWatched, body, 42));
    EXPECT_EQ(body, "measure this and Shout, at some length");
    EXPECT_EQ(Printed(), Lines{"probe: 42 padded"});
    EXPECT_TRUE(Offer(kWatched, "block"));
    // An exception in the plug-in counts as not blocking.
    EXPECT_FALSE(Offer(kWatched, "throw"));
}

TEST_F(Plugins, CallbacksSendInTheFramingOfTheConnection) {
    Start();
    Peer& realm = Connect(sockets.wsMCP);
    Peer& botNet = Connect(sockets.wsBotNet);
    realm.TakeReceived(); // the logons
    botNet.TakeReceived();
    Printed();
    // Connection 5 produces no traffic in the checks below, though the command itself is still
    // handled.
    for (const char* order : {"probe send 5 lost", "probe send 0 chat", "probe send 1 realm", "probe send 3 bots"})
        EXPECT_TRUE(Command(order));
    // The probe sends id 0x142, of which the low byte 0x42 goes out.
    EXPECT_EQ(server.TakeReceived(), BncsMessage(0x42, "chat"));
    EXPECT_EQ(realm.TakeReceived(), ShortMessage(0x42, "realm"));
    EXPECT_EQ(botNet.TakeReceived(), BotNetMessage(0x42, "bots"));

    // A body of 70000 bytes is refused with an error line and a result of 0; two bytes are queued
    // and give 1.
    Command("probe queue 70000");
    Command("probe queue 2");
    EXPECT_THAT(Printed(), ElementsAre(HasSubstr("Internal error"), "probe: 0", "probe: 1"));
    EXPECT_EQ(server.TakeReceived(), BncsMessage(0x43, "xx"));

    Command("probe close 1");
    Command("probe close 3");
    EXPECT_THAT(Printed(), testing::IsSupersetOf({"probe: 0", "probe: 1"}));
    EXPECT_FALSE(sockets.wsBotNet.State() == sockets.wsMCP.State());
}

TEST_F(Plugins, CallbacksRunCommandsAndFallBackToChat) {
    Start();
    // Through command, a line without a slash is chat: xrot13 a is said as it stands. Through
    // input with 1, rot13 b runs without a slash and an unknown command says nothing.
    for (const char* order : {"command 0 /rot13 a", "command 0 /whois Bob", "command 0 xrot13 a", "input 0 hello",
                              "input 1 rot13 b", "input 1 /unknown"}) {
        Command("probe "s + order);
        clock.Advance(10'000);
    }
    EXPECT_THAT(Said(), ElementsAre(testing::EndsWith("n"), "/whois Bob", "xrot13 a", "hello", testing::EndsWith("o")));
    EXPECT_FALSE(Command("unknown"));
}

TEST_F(Plugins, CallbacksTellTheState) {
    rt.program.ProfileName = "Night";
    rt.bnet.CurrentChannelFlags = 9;
    Start();
    // The size is 1032: two fields of 256 UTF-16 characters take 1024 bytes, and the two integers
    // take 8.
    Command("probe state");
    // 65535 is reported as -1, its value as a signed 16-bit number.
    Command("probe announce 65535");
    EXPECT_THAT(
        Printed(),
        ElementsAre(R"(probe: Me in Home, flags 9, size 1032, service 0, Software\Ardmoor\Qerl\QerlBot\Profiles\Night)",
                    "Plugin: NetSetMessage -1", "Plugin: FltIsUserFiltered", "probe: 1"));
}

TEST_F(Plugins, APluginMayUnloadItselfAndGoesOnceNothingWaits) {
    Start();
    // The probe unloads itself inside its own callback, so its code must stay mapped until that
    // callback returns.
    Offer(kWatched, "leave");
    EXPECT_THAT(Printed(), ElementsAre("Unloaded plugin Probe.hxp.", "probe: still here"));
    EXPECT_FALSE(pluginInterface.host->CallPluginCommandNotifications("probe", 0, 0));

    // A nested loop may have plug-in code further up the stack, so the library has to stay mapped
    // while one runs.
    pluginPorts.inNestedLoop = true;
    clock.Advance(1000);
    EXPECT_TRUE(IsMapped("Probe.hxp"));
    pluginPorts.inNestedLoop = false;
    clock.Advance(1000);
    EXPECT_FALSE(IsMapped("Probe.hxp"));
    // This line comes from a static destructor in the probe, which shows that the library was
    // really unmapped.
    EXPECT_EQ(Printed(), Lines{"probe: gone"});
}

TEST_F(Plugins, LoadingAgainCallsOffADeparture) {
    Start();
    Offer(kWatched, "leave");
    // Loading before the clock moves cancels the pending unmap, so the plug-in still answers a
    // second later.
    Type("/loadplugin Probe.hxp");
    clock.Advance(1000);
    EXPECT_TRUE(Offer(kWatched, "block"));
}

TEST_F(Plugins, SurvivesBeingLoadedAndUnloadedRepeatedly) {
    Start();
    for (int round = 0; round < 50; ++round) {
        // Odd rounds let the plug-in unload itself from its command callback; even ones type the
        // name in capitals, which must match too.
        if (round % 2)
            Command("probe command 0 /unloadplugin Probe.hxp");
        else
            Type("/unloadplugin PROBE.HXP");
        // Unmapping waits for the clock, so the check below needs this step.
        clock.Advance(1000);
        ASSERT_FALSE(IsMapped("Probe.hxp"));
        Printed();
        Type("/unloadplugin Probe.hxp");
        Type("/loadplugin " + rt.program.ProgramFolder + "Probe.hxp");
        ASSERT_THAT(Printed(),
                    ElementsAre("Plugin Probe.hxp is not loaded.", "probe: started", "Loaded plugin Probe.hxp."));
        ASSERT_TRUE(Offer(kWatched, "block"));
    }
}

} // namespace
} // namespace qerl::test
