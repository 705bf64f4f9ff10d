/*
 * Checks how one line of input becomes one or more chat lines of at most 223 characters.
 * SendInputLine handles the user's own text, with its locks and idle state; SendRelayedLine
 * handles text from others, which must not turn into a command; SendEncodedLine cuts before it
 * encodes. The fixture's Type sends a line and returns what was said.
 */
#include "app/commands/input_router.h"
#include "tests/support/commands_world.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

using namespace commands;

std::string X(std::size_t count) {
    return std::string(count, 'x');
}

struct Router : testing::Test, CommandsWorld {
    Lines Type(std::string_view text, bool raw = false) {
        SendInputLine(session, text, raw);
        return Said();
    }
};

TEST_F(Router, LongLinesAreCutAtABlankNearTheLimit) {
    // A cut falls on a blank only if that is near the limit: the blank after 208 characters is
    // used and dropped, the one after 207 is not, and the line is cut at 223. A later piece that
    // would begin with a slash gets a blank in front, which leaves room for 221 more characters.
    const std::pair<std::string, Lines> cases[] = {
        {X(300), {X(223), X(77)}},
        {X(214) + " " + X(8), {X(214) + " " + X(8)}},
        {X(208) + " " + X(50), {X(208), X(50)}},
        {X(207) + " " + X(50), {X(207) + " " + X(15), X(35)}},
        {X(223) + "/" + X(222), {X(223), " /" + X(221), X(1)}},
        {"a\tb\r", {"a    b."}},
    };
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(Type(text), pieces);
}

TEST_F(Router, AnUnknownCommandGoesToTheServerWhole) {
    rt.locks.WhisperLockTarget = "Bob";
    // The 265 characters go out uncut, and the whisper lock does not redirect them.
    EXPECT_EQ(Type("/nosuchcommand " + X(250)), Lines{"/nosuchcommand " + X(250)});
}

TEST_F(Router, LocksTakeTypedChatButNotRawLines) {
    rt.locks.ChatLock = ChatTarget::BotNetDatabase;
    EXPECT_EQ(Type("private"), Lines{});
    // Assigning a fresh value also clears the chat lock set above.
    rt.locks = {.BotNetWhisperLock = 7};
    EXPECT_EQ(Type("private"), Lines{});
    rt.locks.WhisperLockTarget = "Bob";
    // The whisper target wins over the BotNet lock that is still set. The prefix "/w Bob " takes 7
    // characters, so 216 of the text fit into 223.
    EXPECT_EQ(Type(X(220)), (Lines{"/w Bob " + X(216), "/w Bob " + X(4)}));
    EXPECT_EQ(Type("public", true), Lines{"public"});
    EXPECT_EQ(Type("/ban Bob", true), Lines{"/ban Bob"});
}

TEST_F(Router, TypingEndsIdlenessButAnEmptyLineDoesNot) {
    rt.settings.AwayIdle = rt.settings.ShowChatBubble = bncs.idle.AwayByIdle = true;
    rt.lists.channel = {{.name = "Me"}};
    EXPECT_EQ(Type(""), Lines{});
    // That /away still follows here shows that the empty line before it left the idle state alone.
    EXPECT_EQ(Type("back"), (Lines{"back", "/away"}));
    EXPECT_EQ(rt.lists.channel[0].bubble, 3);
    EXPECT_EQ(rt.LastInputTime, clock.Now());
}

TEST_F(Router, NoPaddingLetsAStrangerChooseACommand) {
    // The paddings carry the slash across the first cut at 223 and the second at 446, so it gets
    // its chance to stand first in a piece.
    for (std::size_t padding = 0; padding < 460; ++padding) {
        for (const char* attack : {"/ban Bob", " /ban Bob", "\r\n/ban Bob"}) {
            SendRelayedLine(session, X(padding) + attack, false);
            for (const std::string& line : Said())
                ASSERT_TRUE(!line.starts_with('/') && line.size() <= 223) << line;
            SendRelayedLine(session, X(padding) + attack, true);
            for (const std::string& line : Said())
                ASSERT_TRUE(line.starts_with("/me ") && line.size() <= 223) << line;
        }
    }
    SendRelayedLine(session, "/ban Bob", false);
    SendRelayedLine(session, "waves", true);
    EXPECT_EQ(Said(), (Lines{" /ban Bob", "/me waves"}));
}

TEST_F(Router, ALongTextIsCutBeforeItIsEncoded) {
    SendEncodedLine(session, bncs::Encoding::Hex, X(120));
    // Hex doubles the length: 111 characters become 222, and one more fills the line. The other 9
    // go into a second line.
    EXPECT_EQ(Printed(), (Lines{"<Me> (Hex) " + X(111), "<Me> (Hex) " + X(9)}));
}

} // namespace
} // namespace qerl::test
