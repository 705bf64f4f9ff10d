/*
 * Exercises the checksum, the record of downloaded file times and the registry wrapper against a
 * World, whose scratch folder and registry values stand in for the real ones. The fixture is built
 * anew for each test, so a file or key left by one test doesn't reach the next.
 */
#include "app/foundation/crc32.h"
#include "app/foundation/file_time_cache.h"
#include "app/foundation/files.h"
#include "app/foundation/registry.h"
#include "tests/support/world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

struct Files : testing::Test, World {};

TEST_F(Files, TheChecksumCountsOneZeroByteMore) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
    EXPECT_EQ(GetByteArrayCrc32(folder.path + "empty"), 0U);
    // A missing file yields 0, while an empty one yields the CRC of a single zero byte, so the two
    // can be told apart.
    files.Replace(folder.path + "empty", "");
    EXPECT_EQ(GetByteArrayCrc32(folder.path + "empty"), 0xD202EF8D);
}

TEST_F(Files, ACopyIsCurrentOnlyOnceItsTimeIsRecorded) {
    // The lowest and highest bytes differ, so the stored record below also proves the byte order.
    constexpr std::uint64_t kFarFuture = 0x0300000000000001;
    files.Replace(folder.path + "icons.bni", "old");
    EXPECT_FALSE(CheckUpdateFileTime(rt, "icons.bni", kFarFuture));
    // Asking twice shows that the check itself records nothing.
    EXPECT_FALSE(CheckUpdateFileTime(rt, "icons.bni", kFarFuture));
    RecordFileTime(rt, "icons.bni", kFarFuture);
    // A four-byte tag, then the time as eight bytes with the lowest first. The s suffix keeps the
    // zeros in the literal.
    EXPECT_EQ(ReadFile(folder.path + "icons.bni_info.cfi"), "1IFC\x01\0\0\0\0\0\0\x03"s);
    EXPECT_TRUE(CheckUpdateFileTime(rt, "icons.bni", kFarFuture));
    EXPECT_FALSE(CheckUpdateFileTime(rt, "icons.bni", kFarFuture + 1));
}

TEST_F(Files, AServerCannotNameAPath) {
    CreateFolder(folder.path + "inner");
    // One level down, so that a "../outer" that got through would land in the scratch folder,
    // where the last check looks for it.
    rt.program.ProgramFolder = folder.path + "inner/";
    for (const char* name : {"../outer", "..\\outer", "new\nline", ".."})
        EXPECT_FALSE(RecordFileTime(rt, name, 1)) << name;
    EXPECT_FALSE(FileExists(folder.path + "outer_info.cfi"));
}

TEST_F(Files, TheRegistryWritesOnlyToKeysThatExist) {
    clsRegistryRoutines registry(values);
    registry.KeyRoot = "Root";
    registry.Subkey = "Key";
    EXPECT_FALSE(registry.SetRegistryValue("text", StoredValue::Text("a")));
    registry.CreateKey();
    // Reading back as text changes some of these: a text ends at its first zero byte, binary
    // becomes hex without leading zeros (0x0A gives "A"), a list's zero becomes a comma, and an
    // unset variable stays as written.
    registry.SetRegistryValues({{"text", StoredValue::Text("a\0b"s)},
                                {"bytes", StoredValue::Binary("\x05\x1F\x0A")},
                                {"list", StoredValue{ValueType::Multi, "a\0b"s}},
                                {"path", StoredValue{ValueType::Expand, "%QERL_NOT_SET%/x"}}});

    EXPECT_EQ(registry.EnumRegistryKeys(Hive::CurrentUser, "Root"), Lines{"Key"});
    EXPECT_EQ(registry.EnumRegistryValues(Hive::CurrentUser, "Root\\Key"),
              (std::map<std::string, std::string>{
                  {"text", "a"}, {"bytes", "05 1F A"}, {"list", "a,b"}, {"path", "%QERL_NOT_SET%/x"}}));
    EXPECT_EQ(registry.ReadRemoteRegistryValue("elsewhere", Hive::CurrentUser, "text").bytes, "Error!");
    EXPECT_EQ(registry.DeleteValue("text"), clsRegistryRoutines::kSuccess);
    // The value is gone by now, so the caller's default of 7 comes back.
    EXPECT_EQ(registry.GetRegistryValue("text", StoredValue::Dword(7)).number, 7);
}

} // namespace
} // namespace qerl::test
