/*
 * Checks that a message history skips empty lines and ignores edits whose index is out of range.
 */
#include "app/foundation/message_history.h"

#include <gtest/gtest.h>

namespace qerl::test {
namespace {

TEST(MessageHistory, EditsTouchOnlyStoredLinesAndLeaveItWalkable) {
    clsMessageHistory history;
    for (const char* line : {"a", "", "b", "c"})
        history.Add(line);
    history.SetItem(1, "A");
    history.SetItem(5, "ignored");
    history.Remove(0);
    history.Remove(3);

    // The three are "A", "c" and a blank, which MoveUp returns first.
    ASSERT_EQ(history.Count(), 3U);
    EXPECT_EQ(history.MoveUp(), "");
    EXPECT_EQ(history.MoveUp(), "c");
    EXPECT_EQ(history.MoveUp(), "A");
    EXPECT_THROW(history.MoveUp(), std::out_of_range);
    // The move that threw left the position at "A", so one step down gives "c".
    EXPECT_EQ(history.MoveDown(), "c");
}

} // namespace
} // namespace qerl::test
