#include "app/foundation/files.h"
#include "app/foundation/text.h"
#include "app/profile/address_lists.h"
#include "app/profile/record_lists.h"
#include "tests/support/world.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace qerl::test {
namespace {

using namespace qerl::profile;

struct Lists : testing::Test, World {
    std::string NextProxies(int count) {
        std::string order;
        for (int i = 0; i < count; ++i)
            order += GetNextSOCKSEntry(profile, "a,b,c", false).entry;
        return order;
    }
};

TEST_F(Lists, ServerFilesAreMergedAndSortedByTheirFirstCharacter) {
    files.Replace(folder.path + "Files.txt", " az \r\n  \r\n");
    for (const char* name : {"b", "a", "B", "../x", "x\r\ny", ""})
        AddServerFile(profile, name);
    SaveServerFiles(profile);
    EXPECT_EQ(ReadFile(folder.path + "Files.txt"), "B\r\na\r\naz\r\n");

    files.diskFull = true;
    SaveServerFiles(profile);
    EXPECT_EQ(Printed(), Lines{"SaveServerFiles"});
}

TEST_F(Lists, AServerNamesOnlySoManyNewFilesAndStoredOnesAllStay) {
    std::string stored;
    for (int i = 0; i < 1500; ++i)
        stored += fmt::format("old{}\r\n", i);
    files.Replace(folder.path + "Files.txt", stored);
    for (int i = 0; i < 1200; ++i)
        AddServerFile(profile, fmt::format("new{}", i));
    SaveServerFiles(profile);
    const std::string text = ReadFile(folder.path + "Files.txt").value();
    const auto saved = Split(text, "\r\n");
    EXPECT_EQ(saved.size(), 1500u + 1000u + 1); // the last row is ended too
    EXPECT_EQ(std::ranges::count_if(saved, [](std::string_view row) { return row.starts_with("old"); }), 1500);
    EXPECT_THAT(saved, testing::Contains("new999"));
    EXPECT_THAT(saved, testing::Not(testing::Contains("new1000")));
}

TEST_F(Lists, OnlyWholeProxyRecordsAreStored) {
    for (const char* record : {"5:127.0.0.7:1080", "5:host:1080", "5:127.0.0.7", "5:127.0.0.7:1:2"})
        AddSOCKSRecord(profile, record);
    EXPECT_EQ(ReadFile(folder.path + "SOCKS.txt"), "5:127.0.0.7:1080\r\n");
}

TEST_F(Lists, AStrictListKeepsDottedAddressesWithGoodPorts) {
    EXPECT_EQ(ParseAddressList("127.0.0.1:1080, host:1080,127.0.0.2:0, 127.0.0.3", true), "127.0.0.1:1080,127.0.0.3");
    EXPECT_EQ(ParseAddressList(" host", true), " host");
    EXPECT_EQ(ParseAddressList("a, ,b ", false), "a,b");
}

TEST_F(Lists, ProxiesRotateByTheChosenMode) {
    random.fixed = 0.9;
    EXPECT_EQ(NextProxies(4), "abca");
    rt.settings.RandomSOCKS = 2;
    EXPECT_EQ(NextProxies(3), "cab");
    rt.settings.RandomSOCKS = 1;
    EXPECT_EQ(NextProxies(2), "cc");
    random.fixed = 0;
    --profile.proxyRotation.SOCKSCursor;
    EXPECT_EQ(GetNextSOCKSEntry(profile, "a,b,c", true).entry, "c");
}

} // namespace
} // namespace qerl::test
