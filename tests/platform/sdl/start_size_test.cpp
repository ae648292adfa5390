/*
 * Checks the size of the first window, a whole multiple of 320 x 240 that fits in three quarters
 * of the usable area, but is at least twice that size.
 */
#include <gtest/gtest.h>

#include "platform/sdl/start_size.h"

namespace {

TEST(StartSize, LargestWholeMultipleInThreeQuartersOfTheDisplay) {
    struct Case {
        const char* Display;
        int UsableWidth, UsableHeight, Scale;
        int Width, Height;
    };
    // For 1920 x 1040, three quarters are 1440 x 780; that holds 4 widths but only 3 heights, so
    // 960 x 720. With a scale the count is made in pixels: 1300 x 760 at 3 allows 7, and 6 is
    // taken because 7 * 320 does not divide by 3.
    const Case cases[] = {
        {"Full HD under a panel", 1920, 1040, 1, 960, 720},
        {"1600 x 1200", 1600, 1200, 1, 960, 720},
        {"4K", 3840, 2160, 1, 1920, 1440},
        {"1440p", 2560, 1440, 1, 1280, 960},
        {"a laptop's 1366 x 768", 1366, 768, 1, 640, 480},
        {"portrait: the width decides", 1080, 1920, 1, 640, 480},
        {"ultra-wide", 3440, 1440, 1, 1280, 960},
        {"just three times", 1280, 960, 1, 960, 720},
        {"one pixel short of three times", 1279, 960, 1, 640, 480},
        {"small: never below twice", 800, 600, 1, 640, 480},
        {"no usable area known", 0, 0, 1, 640, 480},
        // A HiDPI display counts in units of two or three pixels; the
        // multiple is one of pixels, so the picture stays sharp.
        {"4K at scale 2", 1920, 1080, 2, 960, 720},
        {"5K at scale 2", 2560, 1440, 2, 1440, 1080},
        {"4K at scale 3: multiples of 3 pixels", 1280, 720, 3, 640, 480},
        {"scale 3: seven times in pixels rounds to six", 1300, 760, 3, 640, 480},
        {"1080p at scale 2: twice in units", 960, 540, 2, 640, 480},
        {"a scale of 0 counts as 1", 1920, 1080, 0, 960, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Display);
        const WindowSize size = StartWindowSize(c.UsableWidth, c.UsableHeight, c.Scale);
        EXPECT_EQ(size.Width, c.Width);
        EXPECT_EQ(size.Height, c.Height);
    }
}

TEST(StartSize, HugeAndNegativeAreasStayInRange) {
    // These areas times the scale exceed a 32-bit int. No exact size is asked for, just a positive
    // width and a ratio of 4 to 3.
    const WindowSize huge = StartWindowSize(2'000'000'000, 2'000'000'000, 16);
    EXPECT_GT(huge.Width, 0);
    EXPECT_EQ(huge.Width * 3, huge.Height * 4);
    // A negative area gives the smallest window, as an unknown one does.
    const WindowSize negative = StartWindowSize(-5, -5, 1);
    EXPECT_EQ(negative.Width, 640);
    EXPECT_EQ(negative.Height, 480);
}

}  // namespace
