#include "app/botnet/database.h"
#include "app/foundation/core_database.h"
#include "tests/botnet/botnet_world.h"

namespace qerl::test {
namespace {

struct Database : BotNetTest {
    Lines Control(int code) { return Shown(kBncDatabase, Dword(1) + Dword(code)); }
    Lines Set(std::string_view name, std::string_view letters, int by = 0, std::string_view reason = {}) {
        return Shown(kBncDatabase, Dword(2) + Dword(by) + Dword(9) + Text(name) + Text(letters) + Text(reason));
    }
    Lines Remove(std::string_view name, int by = 0, std::string_view reason = {}) {
        return Shown(kBncDatabase, Dword(3) + Dword(by) + Dword(9) + Text(name) + Text(reason));
    }
};

TEST_F(Database, ATransferReplacesTheEntriesWithoutAWord) {
    Join();
    Set("old", "A");
    Control(0);
    EXPECT_THAT(Set("b*", "a1z"), IsEmpty());
    EXPECT_THAT(Shown(kBncKeepAlive), IsEmpty());
    EXPECT_EQ(Control(2), Lines{"Database downloaded."});
    EXPECT_EQ(session.BotNetDatabaseCount, 1);
    EXPECT_EQ(EntryLetters(GetMatchingDatabaseFlags(core, "Bob")), "AZ");
    EXPECT_EQ(GetDatabaseFlags(core, "old"), 0U);
}

TEST_F(Database, AnOlderServerEndsTheTransferBySendingSomethingElse) {
    LogOn(3);
    rt.links[ConnectionKind::BotNet].silent = true;
    AddUser({.id = 1, .name = "MyBot"});
    EXPECT_THAT(Shown(kBncDatabase, Dword(2) + Text("bob") + Text("B")), IsEmpty());
    EXPECT_EQ(Shown(kBncKeepAlive), Lines{"Database downloaded."});
    EXPECT_FALSE(rt.links[ConnectionKind::BotNet].silent);
    EXPECT_EQ(Shown(kBncDatabase, Dword(3) + Text("bob") + Text("spam")),
              Lines{"Database entry removed for spam: bob: B."});
}

TEST_F(Database, LaterChangesAreAnnounced) {
    Join();
    EXPECT_EQ(Set("Bob", "AB"), Lines{"Database entry created: Bob: AB."});
    EXPECT_EQ(Set("bob", "ab", 1), Lines{"Database entry modified by Me: bob: AB => ab (not changed)."});
    EXPECT_EQ(Set("bob", "C", 1, "a\nb"), Lines{"Database entry modified by Me (for a.b): bob: AB => C."});
    EXPECT_EQ(Remove("BOB", 2), Lines{"Database entry removed by %2: BOB: C."});
    EXPECT_EQ(Remove("bob"), Lines{"Could not remove entry bob (does not exist in database)."});
    EXPECT_THAT(Set(std::string(300, 'x'), "A"), ElementsAre(StartsWith("Could not add entry")));
    EXPECT_EQ(session.BotNetDatabaseCount, 0);
}

TEST_F(Database, AnEntryWithoutLettersStillExists) {
    Join();
    Set("bob", "");
    EXPECT_EQ(Set("bob", "A"), Lines{"Database entry modified: bob: None => A."});
    Set("bob", "");
    EXPECT_EQ(session.BotNetDatabaseCount, 1);
    EXPECT_EQ(Remove("bob"), Lines{"Database entry removed: bob: None."});
    EXPECT_EQ(session.BotNetDatabaseCount, 0);
}

} // namespace
} // namespace qerl::test
