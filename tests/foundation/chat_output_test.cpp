/*
 * Tests the way of a chat line from AddChat to the display and the log file, along with the spam
 * filter, the delayed connection status, window flashing and name colours. The fixture's World
 * supplies a fake clock, display and files, so time moves only when a test advances it. Printed
 * hands over the lines added since it was last called, which is why some tests call it just to
 * discard them.
 */
#include "app/foundation/chat_output.h"
#include "app/foundation/connect_status.h"
#include "app/foundation/files.h"
#include "app/foundation/log.h"
#include "app/foundation/name_colors.h"
#include "app/foundation/text.h"
#include "tests/support/world.h"

#include <gmock/gmock.h>

namespace qerl::test {
namespace {

struct ChatOutput : testing::Test, World {
    ChatOutput() { rt.settings.DisableLogging = false; }

    // A log that was never created reads as empty.
    std::string Log() { return ReadFile(LogFolder(rt.program) + "2026-12-08.txt").value_or(""); }

    void Burst(int lines, ChatColor color = kNearWhite) {
        rt.settings.SpamFilter = true;
        for (int i = 0; i < lines; ++i)
            AddChat(rt, color, std::string(200, 'x'));
    }
};

TEST_F(ChatOutput, AnOverlongLineIsReplacedAndNotLogged) {
    // The line break counts too, making 1,025 characters. It appears as the dot before the 63 x's,
    // so the excerpt is 64 characters long.
    AddChat(rt, kGrey, "\n" + std::string(1024, 'x'));
    EXPECT_EQ(Printed(), Lines{"Not showing 1,025 character message! (." + std::string(63, 'x') + "...)"});
    AddSecretChat(rt, kGrey, "hunter2");
    EXPECT_EQ(Log(), "");
}

TEST_F(ChatOutput, CleanTextLetsNoControlCharacterThrough) {
    // The s suffix keeps the \0 inside the string. The tab becomes four spaces, while \r, \n and
    // \0 become a dot each.
    EXPECT_EQ(CleanText(core, "a\tb\r\n\0c\xFF"s), "a    b...c\xFF");
}

TEST_F(ChatOutput, OneHeldLineIsReplayedWithItsOwnTime) {
    // Three of these long lines pass and the fourth is held. It comes out ahead of the next line,
    // still stamped 12:00:00 although the clock stands at 12:00:05.
    Burst(4);
    EXPECT_EQ(Printed().size(), 3U);
    EXPECT_EQ(display.spamIndicator, "Spam filter active! [0001]");
    clock.Advance(5000);
    AddChat(rt, kGrey, "later");
    EXPECT_THAT(display.chat.text,
                testing::EndsWith("[12:00:00] " + std::string(200, 'x') + "\r\n[12:00:05] later\r\n"));
    EXPECT_EQ(display.spamIndicator, "");
}

TEST_F(ChatOutput, ALongerBurstIsCounted) {
    Burst(40);
    Printed();
    clock.Advance(60'000);
    AddChat(rt, kGrey, "later");
    // 40 lines less the 3 that passed leave 37, which are counted instead of replayed.
    EXPECT_EQ(Printed(), (Lines{"[37 chat messages were filtered]", "later"}));
}

TEST_F(ChatOutput, ErrorsAndAnswersToTheUserAreNeverHeld) {
    Burst(10, kRed);
    // Recent input marks the second burst as answers to the user, so its ten lines pass as the ten
    // red ones did.
    rt.LastInputTime = clock.Now();
    Burst(10);
    EXPECT_EQ(Printed().size(), 20U);
}

TEST_F(ChatOutput, TheLogTakesFortyFiveLinesASecond) {
    rt.program.ProfileName = "home";
    for (int line = 1; line <= 50; ++line)
        AddChat(rt, kGrey, std::to_string(line));
    EXPECT_EQ(Log(), "QerlBot - Battle.net chat client - version 3.01 build 575.\r\n"
                     "Log created on Tuesday December 8 2026.\r\n\r\n[12:00:00] 1\r\n");
    clock.Advance(60'000);
    AddChat(rt, kGrey, "later");
    AddChat(rt, kGrey, "last");
    FlushLog(rt);
    EXPECT_THAT(Log(), testing::EndsWith("] 45\r\n\r\n *** Excessive events removed ***\r\n\r\n"
                                         "[12:01:00] later\r\n[12:01:00] last\r\n"));
}

TEST_F(ChatOutput, AFailingLogIsReportedOnceAndChatGoesOn) {
    // A file where the log folder belongs makes the writing fail.
    files.Replace(folder.path + "Logs", "in the way");
    AddChat(rt, kGrey, "one");
    clock.Advance(1000);
    AddChat(rt, kGrey, "two");
    EXPECT_EQ(Printed(), (Lines{"one", "ActualWriteLog", "two"}));
}

TEST_F(ChatOutput, StatusLinesOfASilentReconnectKeepTheirTime) {
    rt.links[ConnectionKind::BotNet].silent = true;
    AddConnectStatus(rt, ConnectionKind::BotNet, kGrey, "Connecting...");
    clock.Advance(3000);
    FlushConnectStatus(rt, ConnectionKind::BotNet);
    ClearConnectStatus(rt, ConnectionKind::BotNet);
    FlushConnectStatus(rt, ConnectionKind::BotNet);
    EXPECT_EQ(display.chat.text, "[12:00:00] Connecting...\r\n");
}

TEST_F(ChatOutput, TheWindowFlashesForKeywordsAtMostEveryTenSeconds) {
    rt.settings.NotifyKeywords = "bot";
    // No keyword and no forced flash, so nothing happens. The second call matches "bot" and
    // flashes, and the third comes too soon even though it is forced.
    FlashOnEvent(rt, "nothing", false);
    FlashOnEvent(rt, "hi bot", false);
    FlashOnEvent(rt, "", true);
    EXPECT_EQ(display.flashes, 1);
    clock.Advance(10'001);
    FlashOnEvent(rt, "", true);
    EXPECT_EQ(display.flashes, 2);
}

TEST_F(ChatOutput, NamesAreColouredByFlagsOrByHash) {
    rt.bnet.UniqueName = "Me";
    AddTalkLine(rt, "Hex", false, "Me", "hi", kUserOperator);
    // Squelched wins over operator, and the emote form puts name and text in one segment.
    AddTalkLine(rt, "", true, "Op", "waves", kUserOperator | kUserSquelched);
    EXPECT_EQ(PrintedSegments(),
              (std::vector<Segments>{{{kOwnNameColor, "<Me> "}, {kLightBlue, "(Hex) "}, {kOwnNameColor, "hi"}},
                                     {{kNearWhite, "<"}, {kSquelchedColor, "Op waves"}, {kNearWhite, ">"}}}));
    rt.settings.ColorfulNames = true;
    EXPECT_EQ(GetNameHash("abc"), -1183923492);
    EXPECT_EQ(GetUserNameColor(rt, "ABC#2", 0, kOtherNameColor), 0xDCC26EU);
}

} // namespace
} // namespace qerl::test
