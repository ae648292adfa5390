/*
 * Checks where the picture lies in a window and which driver position a window position becomes.
 * Both placement functions go through one table form and one checker. The mouse tests chain the
 * two steps: the rectangle from LetterboxRect is handed to MapMouse, which scales the position
 * inside it to 0..639 by 0..199.
 */
#include <gtest/gtest.h>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/mouse_mapping.h"

namespace {

struct LetterboxCase {
    int WindowWidth, WindowHeight;
    int Left, Top, Width, Height;
};

// N is deduced from the table, so its length need not be passed, and the function pointer lets
// both placements share the checks.
template <std::size_t N>
void ExpectPlaces(ContentRect (*place)(int, int), const LetterboxCase (&cases)[N]) {
    for (const LetterboxCase& c : cases) {
        const ContentRect r = place(c.WindowWidth, c.WindowHeight);
        SCOPED_TRACE(testing::Message() << c.WindowWidth << "x" << c.WindowHeight);
        EXPECT_EQ(r.Left, c.Left);
        EXPECT_EQ(r.Top, c.Top);
        EXPECT_EQ(r.Width, c.Width);
        EXPECT_EQ(r.Height, c.Height);
    }
}

TEST(Letterbox, LargestCentredFourByThreeRectangle) {
    // In 1000 x 600 the height decides: 600 * 4 / 3 = 800 wide, and the 200 left over make two
    // bars of 100.
    const LetterboxCase cases[] = {
        {960, 720, 0, 0, 960, 720},   {1000, 600, 100, 0, 800, 600},  // wide: bars left and right
        {640, 800, 0, 160, 640, 480},                                 // tall: bars above and below
        {333, 250, 0, 0, 333, 250},                                   // 333 x 249.75 rounds to the window
        {1, 1, 0, 0, 1, 1},           {0, 0, 0, 0, 0, 0},
    };
    ExpectPlaces(LetterboxRect, cases);
}

TEST(Letterbox, TextScreenInWholeBlocksOfOneByTwo) {
    // The picture is 640k by 400k for a whole k: 1920 x 1440 allows k = 3, so 1920 x 1200. An odd
    // remainder is halved downwards: 799 - 400 = 399 gives Top 199.
    const LetterboxCase cases[] = {
        {960, 720, 160, 160, 640, 400},   {1920, 1440, 0, 120, 1920, 1200},  // 3 x 6 blocks
        {1280, 799, 320, 199, 640, 400},                                      // one short of 2 x 4
        {640, 400, 0, 0, 640, 400},       {320, 400, 0, 100, 320, 200},        // too small: fitted
        {0, 0, 0, 0, 0, 0},
    };
    ExpectPlaces(TextScreenRect, cases);
}

TEST(MouseMapping, WindowToDriverPositionWithClamps) {
    struct Case {
        int WindowWidth, WindowHeight, X, Y, Horizontal, Vertical;
    };
    // The bar is subtracted before scaling: X 102 lies 2 into the picture, and 2 * 640 / 800
    // rounds down to 1. Positions outside the picture go to its nearest edge.
    const Case cases[] = {
        {960, 720, 0, 0, 0, 0},          {960, 720, 959, 719, 639, 199},
        {960, 720, 3, 4, 2, 1},  // floor(3 * 640 / 960), floor(4 * 200 / 720)
        {960, 720, 480, 360, 320, 100},  {960, 720, 2000, 5000, 639, 199},
        {960, 720, -10, -1, 0, 0},       {1000, 600, 99, 0, 0, 0},  // in the left bar
        {1000, 600, 100, 0, 0, 0},       {1000, 600, 899, 599, 639, 199},
        {1000, 600, 950, 300, 639, 100},  // in the right bar
        {1000, 600, 101, 2, 0, 0},        // floor(640 / 800), floor(400 / 600)
        {1000, 600, 102, 3, 1, 1},
    };
    for (const Case& c : cases) {
        const DriverPosition p = MapMouse(c.X, c.Y, LetterboxRect(c.WindowWidth, c.WindowHeight));
        SCOPED_TRACE(testing::Message()
                     << c.WindowWidth << "x" << c.WindowHeight << " at " << c.X << "," << c.Y);
        EXPECT_EQ(p.Horizontal, c.Horizontal);
        EXPECT_EQ(p.Vertical, c.Vertical);
    }
}

TEST(MouseMapping, EmptyWindowGivesTheCorner) {
    // The rectangle has no width or height to divide by, so this case needs an answer of its own.
    const DriverPosition p = MapMouse(10, 10, LetterboxRect(0, 0));
    EXPECT_EQ(p.Horizontal, 0);
    EXPECT_EQ(p.Vertical, 0);
}

// SDL counts the middle button as 2 and the right one as 3, but the mask has right before middle.
// Other numbers give no bit.
TEST(MouseMapping, ButtonBits) {
    EXPECT_EQ(ButtonMaskBit(1), 1);  // left
    EXPECT_EQ(ButtonMaskBit(3), 2);  // right
    EXPECT_EQ(ButtonMaskBit(2), 4);  // middle
    EXPECT_EQ(ButtonMaskBit(4), 0);
    EXPECT_EQ(ButtonMaskBit(0), 0);
}

}  // namespace
