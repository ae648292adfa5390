/*
 * Draws bevelled boxes and message lines into the in-memory screen, then reads back pixels, text
 * cells and the cursor. The fixture gives each test a machine in graphics mode; tests that draw
 * more than one picture call SetGraphicsMode again and count on it for a blank screen. Messages
 * sit on text row 12, whose outline spans pixel rows 84 to 98.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/bevel_box.h"
#include "display/main_screen.h"
#include "display/message_line.h"
#include "platform/memory/memory_machine.h"
#include "platform/screen_services.h"
#include "tests/display/screen_probe.h"

namespace {

using WidgetTest = DisplayTest;

int CountNonZero() {
    int count = 0;
    for (std::uint8_t p : Video().Pixels) count += p != 0;
    return count;
}

// The outline is 319 pixels wide and 198 high. Its sides add only 196 rows each because the
// corners belong to the top and bottom edges, so 1030 pixels are set.
TEST_F(WidgetTest, RaisedFrameHasLightTopLeftAndDarkCorners) {
    std::int16_t depth = 1;
    BevelBox(1, 1, 319, 198, depth);
    EXPECT_TRUE(OutlineIs({1, 1, 319, 198}, Look::Raised));
    EXPECT_EQ(ReadPixel(1, 1), 15);
    EXPECT_EQ(ReadPixel(319, 1), 8);
    EXPECT_EQ(ReadPixel(1, 198), 8);
    EXPECT_EQ(ReadPixel(319, 198), 8);
    // Only the outline: column 0, row 199 and the inside stay background.
    EXPECT_EQ(CountNonZero(), 2 * 319 + 2 * 196);
}

TEST_F(WidgetTest, DepthPicksTheLookAndItsMagnitudeTheOutlines) {
    struct Case {
        std::int16_t Depth;
        std::int16_t After;  // the outlines drawn
        Look Outline;
    };
    for (const Case& c : {Case{-1, 1, Look::Sunken}, Case{1, 1, Look::Raised}, Case{-2, 2, Look::Sunken}}) {
        SCOPED_TRACE("depth " + std::to_string(c.Depth));
        SetGraphicsMode();
        // Index 50 differs from the background, both bevel colours and the fill colour 7, so stray
        // paint inside the box shows.
        FillBox(0, 0, 319, 199, 50);
        std::int16_t depth = c.Depth;
        BevelBox(10, 10, 30, 20, depth);
        // Each further outline lies one pixel inside the last: depth -2 draws 10..30 by 10..20,
        // then 11..29 by 11..19.
        for (int i = 0; i < c.After; ++i) EXPECT_TRUE(OutlineIs({10 + i, 10 + i, 30 - i, 20 - i}, c.Outline));
        // The inside of an outlined box is never touched.
        EXPECT_TRUE(FilledWith({10 + c.After, 10 + c.After, 30 - c.After, 20 - c.After}, 50)) << c.Depth;
    }
}

TEST_F(WidgetTest, DepthZeroFillsOnePixelNarrowerAndOneTaller) {
    std::int16_t depth = 0;
    BevelBox(20, 84, 296, 98, depth);
    EXPECT_TRUE(FilledWith({21, 83, 295, 99}, 7));
    EXPECT_EQ(CountNonZero(), 275 * 17);
}

// Column counts text cells from 1, while X1 and X2 are pixels: "A" in column 20 covers x 152 to
// 159, and its outline runs from 148 to 166.
struct MessageCase {
    std::string Text;
    int Column;
    int X1;
    int X2;
};

TEST_F(WidgetTest, MessageIsCentredInASunkenOutline) {
    // An odd length has no exact centre and takes the even column of the two nearest: 31
    // characters start at 6, 33 at 4.
    const std::vector<MessageCase> cases{
        {"Setting palette...", 12, 84, 238},
        {"Sorry: No colors found in file.", 6, 36, 294},
        {"A", 20, 148, 166},
        {std::string(33, 'x'), 4, 20, 294},
        {std::string(38, 'y'), 2, 4, 318},
        {std::string(40, 'z'), 1, -4, 326},  // clipped at both screen edges
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE("message '" + c.Text + "'");
        SetGraphicsMode();
        SetTextColor(8);
        ShowMessage(MessageRow, c.Text);
        EXPECT_TRUE(OutlineIs({c.X1, 84, c.X2, 98}, Look::Sunken)) << c.Text;
        EXPECT_TRUE(TextShown(12, c.Column, c.Text, 8)) << c.Text;
        // Forty characters would put the cursor in column 41, off the row, so its position is
        // checked only up to column 40.
        if (c.Column + static_cast<int>(c.Text.size()) <= 40) {
            EXPECT_EQ(CursorRow(), 12);
            EXPECT_EQ(CursorColumn(), c.Column + static_cast<int>(c.Text.size())) << c.Text;
        }
    }
}

TEST_F(WidgetTest, OverlongMessageShowsItsFirstFortyCharacters) {
    const std::string text = "A colour name read from a file can be this long";
    ShowMessage(MessageRow, text.substr(0, 40));
    const ScreenPixels forty = ScreenNow();
    SetGraphicsMode();
    ShowMessage(MessageRow, text);
    EXPECT_TRUE(ScreenEquals(forty));
}

TEST_F(WidgetTest, ClearMessageBlanksTheAreaOfThirtyFourBlanks) {
    FillBox(0, 0, 319, 199, 50);
    ClearMessage(MessageRow);
    ScreenPixels expected;
    expected.fill(50);
    for (int y = 83; y <= 99; ++y)
        for (int x = 21; x <= 295; ++x) expected[static_cast<std::size_t>(y * 320 + x)] = 7;
    // Painted after the fill, since the blank cells (x 24 to 295, y 88 to 95) replace part of it
    // with index 0.
    PaintText(expected, 12, 4, std::string(34, ' '), 0);
    EXPECT_TRUE(ScreenEquals(expected));
    EXPECT_EQ(CursorRow(), 12);
    EXPECT_EQ(CursorColumn(), 38);
}

// The outline of 33 characters starts at x 20, but the clear fills from x 21.
TEST_F(WidgetTest, ClearingLeavesTheLeftEdgeOfAThirtyThreeCharacterMessage) {
    ShowMessage(MessageRow, std::string(33, 'x'));
    ClearMessage(MessageRow);
    for (int y = 84; y < 98; ++y) EXPECT_EQ(ReadPixel(20, y), 8) << y;
    EXPECT_EQ(ReadPixel(20, 98), 15);
    EXPECT_TRUE(FilledWith({21, 83, 295, 87}, 7));
}

TEST_F(WidgetTest, EmptyMessageIsExactlyAClear) {
    ShowMessage(MessageRow, "Sorry: No colors found in file.");
    ClearMessage(MessageRow);
    const ScreenPixels cleared = ScreenNow();
    SetGraphicsMode();
    // The same message precedes both wipes, so any leftovers must match too.
    ShowMessage(MessageRow, "Sorry: No colors found in file.");
    ShowMessage(MessageRow, "");
    EXPECT_TRUE(ScreenEquals(cleared));
    EXPECT_EQ(CursorColumn(), 38);
}

}  // namespace
