/*
 * Runs the two screens the program ends with, the exit box and the usage text, directly on the
 * in-memory machine without an editor session. Each test passes a function to RunOnMachine, checks
 * that it ended the program with the right status, and then reads the text screen and cursor that
 * are left behind.
 */
#include <gtest/gtest.h>

#include "app/endings.h"
#include "platform/memory/memory_machine.h"
#include "platform/screen_services.h"

namespace {

TEST(Endings, ExitBoxIsFramedAtRowsNineToSixteenAndExitsZero) {
    const MachineOutcome outcome = RunOnMachine({}, [] { ShowExitBox(); });
    ASSERT_TRUE(outcome.Ended);
    EXPECT_EQ(outcome.ExitStatus, 0);

    // The box starts at column 22, after 21 blanks.
    const std::string pad(21, ' ');
    EXPECT_EQ(TextScreenLine(9), pad + "┌─Thank you for using───────────┐");
    EXPECT_EQ(TextScreenLine(10), pad + "│ QEN: Mirovandeliquary         │");
    EXPECT_EQ(TextScreenLine(11), pad + "│ Version 2.0 for Halvoran      │");
    EXPECT_EQ(TextScreenLine(16), pad + "└───────────────────────────────┘");
    // The text in these rows is left open; just the frame is checked. A bar and its blank make 3 +
    // 1 = 4 bytes, hence the 4 in both substr calls.
    for (int row = 12; row <= 15; ++row) {
        const std::string line = TextScreenLine(row);
        EXPECT_EQ(line.substr(0, pad.size() + 4), pad + "│ ") << row;  // "│" is three bytes
        EXPECT_EQ(line.substr(line.size() - 4), " │") << row;
    }
    for (int row = 1; row <= 8; ++row) EXPECT_EQ(TextScreenLine(row), "") << row;
    EXPECT_EQ(TextScreenLine(17), "");
    // The command shell carries on below the box.
    EXPECT_EQ(CursorRow(), 17);
    EXPECT_EQ(CursorColumn(), 1);
}

TEST(Endings, UsageTextFromRowOneAndExitsOne) {
    const MachineOutcome outcome = RunOnMachine({}, [] { ShowUsage(); });
    ASSERT_TRUE(outcome.Ended);
    EXPECT_EQ(outcome.ExitStatus, 1);
    EXPECT_EQ(TextScreenLine(1), "qen: no colour file to edit");
    EXPECT_EQ(TextScreenLine(2), "Usage: qen [OPTION]... [FILE]");
    EXPECT_EQ(TextScreenLine(3), "  or:  HLV=FILE qen");
    EXPECT_EQ(TextScreenLine(4), "where FILE is your Halvoran colour file.");
    EXPECT_EQ(TextScreenLine(5), "Try 'qen --help'.");
    // Five lines are written, so the shell's prompt goes to row 6.
    EXPECT_EQ(CursorRow(), 6);
    EXPECT_EQ(CursorColumn(), 1);
}

}  // namespace
