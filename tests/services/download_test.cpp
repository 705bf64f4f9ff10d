#include "app/foundation/file_time_cache.h"
#include "app/foundation/files.h"
#include "app/services/download/downloads.h"
#include "tests/support/services_world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

constexpr std::uint64_t kTime = 0x01D70CDA2EE6CB00;

std::string Header(std::string_view name, std::uint32_t size) {
    return Word(25 + name.size()) + Word(0) + Dword(size) + std::string(16, '\0') + Text(name);
}

struct Download : testing::Test, ServicesWorld {
    Peer& Start(std::string_view name = "icons.bni") {
        StartFileDownload(services, "127.0.0.1", 6112, name, kTime);
        network.Last().Accept();
        return network.Last();
    }
    std::optional<std::string> Saved(const std::string& name = "icons.bni") { return ReadFile(folder.path + name); }
};

TEST_F(Download, ArrivesByteByByteAndIsRecordedOnlyWhenWhole) {
    Peer& peer = Start();
    EXPECT_EQ(peer.TakeReceived(),
              Hex("02 2a00 0001") + "68XIRATS" + std::string(12, '\0') + Hex("00cbe62e da0cd701") + Text("icons.bni"));
    for (const char byte : Header("icons.bni", 4) + "abc") {
        peer.Send({&byte, 1});
        clock.Advance(29'000);
    }
    EXPECT_FALSE(Saved());
    EXPECT_FALSE(Saved("icons.bni_info.cfi"));

    peer.Send("d");
    peer.Close();
    clock.Advance(60'000);
    EXPECT_EQ(Saved(), "abcd");
    EXPECT_EQ(Printed(), Lines{"Successfully downloaded icons.bni from Battle.net!"});
    EXPECT_EQ(ports.calls, Lines{"LoadIcons icons.bni"});
    EXPECT_TRUE(Saved("icons.bni_info.cfi"));
    EXPECT_TRUE(CheckUpdateFileTime(rt, "icons.bni", kTime));
    EXPECT_TRUE(services.FileDownloads.empty());
}

TEST_F(Download, EveryFailureIsReportedOnceAndSparesTheOldFile) {
    const std::function<void(Peer&)> mishaps[] = {
        [](Peer& peer) { peer.Send(Header("icons.bni", 4) + "abc"), peer.Close(); },
        [](Peer& peer) { peer.Send(Header("icons.bni", 4) + "abc"), peer.Send("de"); },
        [](Peer& peer) { peer.Send(Header("icons.bni", 0)); },
        [](Peer& peer) { peer.Send(Header("icons.bni", 0x7FFFFFFF)); },
        [](Peer& peer) { peer.Send(Header("other.bni", 1) + "a"); },
        [](Peer& peer) { peer.Send(Word(0)); },
        [&](Peer&) { clock.Advance(30'000); },
        [&](Peer& peer) { files.diskFull = true, peer.Send(Header("icons.bni", 1) + "a"); },
    };
    files.Replace(folder.path + "icons.bni", "old");
    for (const auto& mishap : mishaps) {
        Peer& peer = Start();
        mishap(peer);
        EXPECT_EQ(Printed(), Lines{"Failed to download file icons.bni!"});
        peer.Close();
        clock.Advance(60'000);
        EXPECT_EQ(Printed(), Lines{});
        EXPECT_TRUE(services.FileDownloads.empty());
    }
    Start().Fail(kHostNotFound);
    clock.Advance(60'000);
    EXPECT_EQ(Printed(), Lines{"Error 11001 connecting to file server!"});
    EXPECT_EQ(Saved(), "old");
    EXPECT_FALSE(Saved("icons.bni_info.cfi"));
    EXPECT_EQ(ports.calls, Lines{});
}

TEST_F(Download, IsSavedAsTheServerSpellsIt) {
    Start("tos.txt").Send(Header("TOS.txt", 1) + "a");
    EXPECT_EQ(Saved("TOS.txt"), "a");
    EXPECT_EQ(profile.ServerFileList, Lines{"TOS.txt"});
}

TEST_F(Download, OtherSpellingsDoNotPileUp) {
    for (const char* spelling : {"Icons.bni", "iCons.bni", "icOns.bni"})
        Start().Send(Header(spelling, 3) + std::string(spelling, 3));
    EXPECT_EQ(Saved("Icons.bni"), "Ico");
    EXPECT_EQ(Saved("icons.bni"), "icO");
    EXPECT_FALSE(Saved("iCons.bni") || Saved("icOns.bni"));
}

TEST_F(Download, NeverTouchesTheProgramOrItsData) {
    for (const char* name : {"", "../a.bni", "a\\b.bni", ".hidden", "QerlBot", "QerlBotCore.so", "Hoxl.so", "libx.so.6",
                             "evil.HXP", "evil.hxpx", "qt.conf", "Files.txt", "socks.txt", "Logs", "icons.bni_info.cfi",
                             "randomnames.txt", "gametitles.txt", "levels.txt"}) {
        StartFileDownload(services, "127.0.0.1", 6112, name, kTime);
        EXPECT_TRUE(services.FileDownloads.empty()) << name;
        EXPECT_EQ(Printed().size(), 1u) << name;
    }
}

TEST_F(Download, AreBoundedInNumberAndOffOnTheClassicChatApi) {
    rt.bnet.UsingClassicChatApi = true;
    StartFileDownload(services, "127.0.0.1", 6112, "icons.bni", kTime);
    EXPECT_TRUE(services.FileDownloads.empty());

    rt.bnet.UsingClassicChatApi = false;
    for (int i = 0; i < 100; ++i)
        StartFileDownload(services, "127.0.0.1", 6112, "icons.bni", kTime);
    EXPECT_EQ(services.FileDownloads.size(), 8u);
}

} // namespace
} // namespace qerl::test
