/*
 * Checks how colour components become packed palette levels and how the readout bar shows them.
 * The conversion is tested on its own first; the drawing tests then set the screen, call
 * ShowColorReadout and read the palette, pixels, text colour and cursor back. The swatch and the
 * numbers are judged separately, since the two round differently. Pixels that must stay as they
 * were are compared with 0 or with a snapshot taken beforehand.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "display/color_entry.h"
#include "display/color_readout.h"
#include "display/main_screen.h"
#include "platform/screen_services.h"
#include "tests/display/screen_probe.h"
#include "tests/support/palette_levels.h"

namespace {

TEST(PaletteValueTest, LevelsRoundHalfToEvenFromTheExactProductAndClamp) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float Red, Green, Blue;
        std::int32_t Value;
    };
    // Level 63 stands for 1, so 0.66 gives 41.58 and lands on 42. Values beyond the range,
    // infinities included, stop at 0 or 63, and NaN becomes 0.
    const std::vector<Case> cases{
        {0.0f, 0.0f, 0.0f, 0},
        {0.5f, 0.5f, 0.5f, Packed(32, 32, 32)},  // 31.5 goes to the even 32
        {0.66f, 0.66f, 0.66f, Packed(42, 42, 42)},
        {1.0f, 1.0f, 1.0f, Packed(63, 63, 63)},
        {1.0f, 0.5f, 0.0f, Packed(63, 32, 0)},
        // 10.5000003 exactly, 10.5 once rounded to single: the exact product counts.
        {1.0f / 6.0f, 0.0f, 0.0f, Packed(11, 0, 0)},
        // Components a colour file may hold outside 0 to 1.
        {1.5f, -0.25f, 1e30f, Packed(63, 0, 63)},
        {inf, -inf, nan, Packed(63, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PaletteValue(c.Red, c.Green, c.Blue), c.Value) << c.Red << " " << c.Green << " " << c.Blue;
    }
}

struct ReadoutCase {
    float Red, Green, Blue;
    std::int32_t Entry;
    std::string RedText, GreenText, BlueText;
};

using ReadoutTest = DisplayTest;

TEST_F(ReadoutTest, SwatchAndNumbers) {
    // The last case sets the two roundings side by side. Green 0.125 prints as 0.13, the half
    // going up, while its level is 7.875 and becomes 8; red 0.52 gives 32.76 and becomes 33.
    const std::vector<ReadoutCase> cases{
        {0.0f, 0.0f, 0.0f, 0, "Red: 0.00", "Green: 0.00", "Blue: 0.00"},
        {1.0f, 1.0f, 1.0f, Packed(63, 63, 63), "Red: 1.00", "Green: 1.00", "Blue: 1.00"},
        {0.5f, 0.5f, 0.5f, Packed(32, 32, 32), "Red: 0.50", "Green: 0.50", "Blue: 0.50"},
        // 0.5 plus two steps of 0.01 in single precision; 0.005 lies just below.
        {0.51999998f, 0.125f, 0.005f, Packed(33, 8, 0), "Red: 0.52", "Green: 0.13", "Blue: 0.00"},
    };
    for (const ReadoutCase& c : cases) {
        SCOPED_TRACE(c.RedText + " " + c.GreenText + " " + c.BlueText);
        SetGraphicsMode();
        ShowColorReadout(c.Red, c.Green, c.Blue, ColorLook::Written);
        EXPECT_EQ(EntryLevel(1), c.Entry);
        // The well is filled with index 1 in every case; the colour itself changes only through
        // palette entry 1.
        EXPECT_TRUE(FilledWith({7, 26, 313, 70}, 1));
        // One pixel in from the swatch well's outline, which stays as it was.
        EXPECT_TRUE(FilledWith({6, 25, 314, 25}, 0));
        EXPECT_TRUE(FilledWith({6, 71, 314, 71}, 0));
        EXPECT_TRUE(FilledWith({6, 25, 6, 71}, 0));
        EXPECT_TRUE(FilledWith({314, 25, 314, 71}, 0));
        EXPECT_TRUE(TextShown(2, 3, c.RedText, 4));
        EXPECT_TRUE(TextShown(2, 15, c.GreenText, 2));
        EXPECT_TRUE(TextShown(2, 29, c.BlueText, 3));
        // The bar leaves its state for whatever prints next: text colour 8, not blue's 3, and the
        // cursor at the start of row 3.
        EXPECT_EQ(TextColor(), 8);
        EXPECT_EQ(CursorRow(), 3);
        EXPECT_EQ(CursorColumn(), 1);
    }
}

TEST_F(ReadoutTest, WideNumbersFromAFileStopInsideTheBar) {
    SetGraphicsMode();
    const ScreenPixels before = ScreenNow();
    // The blue text starts at column 29 and its 11 characters end at column 39, so the decimals of
    // 100.00 are cut off.
    ShowColorReadout(0.5f, 0.5f, 100.0f, ColorLook::Written);
    EXPECT_TRUE(TextShown(2, 29, "Blue: %100.", 3));
    // Column 40 holds the bar's right outline.
    for (int y = 8; y < 16; ++y) {
        // Columns are 8 pixels wide and count from 1, so column 40 covers x 312 to 319.
        for (int x = 312; x < 320; ++x) {
            ASSERT_EQ(Video().Pixels[static_cast<std::size_t>(y * 320 + x)],
                      before[static_cast<std::size_t>(y * 320 + x)])
                << x << "," << y;
        }
    }
    // Row 3, where a wrap would land, is untouched.
    for (int y = 16; y < 24; ++y) {
        for (int x = 0; x < 320; ++x) {
            ASSERT_EQ(Video().Pixels[static_cast<std::size_t>(y * 320 + x)],
                      before[static_cast<std::size_t>(y * 320 + x)])
                << x << "," << y;
        }
    }
}

// The bar after a redraw shows exactly what a first drawing of the same
// colour shows, whatever stood there before.
TEST_F(ReadoutTest, ARedrawLeavesOnlyTheCurrentTexts) {
    struct Change {
        const char* Label;
        float Before[3];
        float After[3];
    };
    const Change changes[] = {
        {"a wide red, then 0.5", {1e30f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}},
        {"a wide green, then 0.25", {0.5f, -1e30f, 0.5f}, {0.5f, 0.25f, 0.5f}},
        {"a wide blue, then 1", {0.5f, 0.5f, 12345.0f}, {0.5f, 0.5f, 1.0f}},
        {"three wide ones, then zeros", {-100.0f, 1e10f, 1e38f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.Label);
        SetUpScreen();
        ShowColorReadout(change.After[0], change.After[1], change.After[2], ColorLook::Written);
        const ScreenPixels fresh = ScreenNow();
        // Setting up again removes the reference drawing; otherwise its own texts could hide what
        // the wide numbers leave behind.
        SetUpScreen();
        ShowColorReadout(change.Before[0], change.Before[1], change.Before[2], ColorLook::Written);
        ShowColorReadout(change.After[0], change.After[1], change.After[2], ColorLook::Written);
        EXPECT_TRUE(ScreenEquals(fresh));
    }
}

}  // namespace
