/*
 * Checks that typed values survive a round trip through a JSON file and that a damaged file is set
 * aside, with a scratch folder as the configuration root.
 */
#include "app/foundation/files.h"
#include "platform/qt/json_value_store.h"
#include "tests/support/world.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qerl::test {
namespace {

struct JsonStore : testing::Test {
    JsonStore() {
        // The store is constructed before this body runs, so it has to look the folder up when
        // used, not when built.
        qputenv("XDG_CONFIG_HOME", folder.path.c_str());
        store.CreateKey(key);
    }

    ScratchFolder folder;
    JsonValueStore store;
    StoreKey key{Hive::CurrentUser, R"(Software\Maker\Key)"};
    std::string file = folder.path + "Maker/Key/values.json";
};

TEST_F(JsonStore, EveryTypeRoundTripsInAnOwnerOnlyFile) {
    // The s suffix keeps the zero bytes, at which a plain literal would end.
    const StoredValues values{{"text", StoredValue::Text("caf\xE9 \x80\x81")},
                              {"number", StoredValue::Dword(-1)},
                              {"bytes", StoredValue::Binary("\0\xFF"s)},
                              {"expand", {ValueType::Expand, "%HOME%"}},
                              {"multi", {ValueType::Multi, "a\0b"s}}};
    ASSERT_TRUE(store.Update(key, {values.begin(), values.end()}));
    EXPECT_EQ(store.Read(key), values);
    EXPECT_FALSE(QFile::permissions(file.c_str()) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(JsonStore, AFileThatCannotBeParsedIsKeptAside) {
    FakeFileWriter().Replace(file, "{\"Username\": ");
    // The update succeeds although the old text stops mid-object; that text moves to
    // values.json.bad and one problem is recorded.
    EXPECT_TRUE(store.Update(key, {{"a", StoredValue::Dword(1)}}));
    EXPECT_EQ(ReadFile(file + ".bad"), "{\"Username\": ");
    EXPECT_EQ(store.TakeProblems().size(), 1U);
}

} // namespace
} // namespace qerl::test
