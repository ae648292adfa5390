// Lines, boxes, blocks and the palette on the shared screen.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "platform/memory/memory_machine.h"
#include "platform/screen_services.h"
#include "platform/video_memory.h"
#include "tests/support/palette_levels.h"

namespace {

using Pixel = std::pair<int, int>;

// Scans the whole screen through ReadPixel, so the result depends on the pixels shown and not on
// the order they were drawn in. Asking for colour 0 gives the untouched background as well, which
// the block tests use to count what was drawn.
std::set<Pixel> PixelsOfColour(int colour) {
    std::set<Pixel> found;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            if (ReadPixel(x, y) == colour) found.insert({x, y});
        }
    }
    return found;
}

class DrawingTest : public ::testing::Test {
protected:
    // Without this reset, pixels and palette entries of the test before would still be in the
    // shared video memory. A test that draws several pictures calls SetGraphicsMode in between to
    // get an empty screen again.
    void SetUp() override { ResetMachine(MachineSetup{}); }
};

// Tries steep, shallow, diagonal, reversed and single-point lines. The pixel count, the two ends
// and the distance from the true line together leave no room for gaps, doubled pixels or a drift.
TEST_F(DrawingTest, LinesIncludeBothEndsAndFollowTheTrueLine) {
    struct Case {
        int X1, Y1, X2, Y2;
    };
    const Case cases[] = {
        {10, 20, 10, 25}, {10, 25, 10, 20}, {3, 7, 40, 7},      {0, 0, 3, 3},         {5, 5, 0, 10},
        {0, 0, 6, 2},     {6, 2, 0, 0},     {100, 50, 130, 61}, {200, 190, 180, 100}, {7, 7, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X1 << "," << c.Y1 << " to " << c.X2 << "," << c.Y2);
        SetGraphicsMode();
        DrawLine(c.X1, c.Y1, c.X2, c.Y2, 9);
        const std::set<Pixel> line = PixelsOfColour(9);
        // A line has one pixel for each step along its longer axis, plus the first. From (100,50)
        // to (130,61) the spans are 30 and 11, so 31 pixels; the point (7,7) has 0 steps and 1
        // pixel.
        const int steps = std::max(std::abs(c.X2 - c.X1), std::abs(c.Y2 - c.Y1));
        EXPECT_EQ(line.size(), static_cast<std::size_t>(steps + 1));
        EXPECT_TRUE(line.count({c.X1, c.Y1}));
        EXPECT_TRUE(line.count({c.X2, c.Y2}));
        // Each pixel lies within half a pixel of the true line along the minor axis.
        for (const auto& [x, y] : line) {
            const bool xMajor = std::abs(c.X2 - c.X1) >= std::abs(c.Y2 - c.Y1);
            // A single point has no length, and the division below would give 0/0, a value that
            // fails the comparison.
            if (steps == 0) continue;
            // The share of the way along the longer axis. It runs from 0 to 1 for reversed lines
            // too, as both differences are then negative: from (6,2) to (0,0), x = 3 gives -3 / -6
            // = 0.5, and a true y of 2 - 0.5 * 2 = 1.
            const double t = xMajor ? double(x - c.X1) / (c.X2 - c.X1) : double(y - c.Y1) / (c.Y2 - c.Y1);
            const double minor = xMajor ? c.Y1 + t * (c.Y2 - c.Y1) : c.X1 + t * (c.X2 - c.X1);
            // A true line passing exactly between two pixels is 0.5 from both, so either choice is
            // accepted here. The next test uses a line without such ties.
            EXPECT_LE(std::abs((xMajor ? y : x) - minor), 0.5) << x << "," << y;
        }
    }
}

TEST_F(DrawingTest, ShallowLineHasTheNearestPixels) {
    DrawLine(0, 0, 6, 2, 9);
    // The true y is x / 3, so 0.33 at x = 1 stays on row 0, 0.67 at x = 2 goes to row 1, and 1.67
    // at x = 5 goes to row 2.
    const std::set<Pixel> expected = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}};
    EXPECT_EQ(PixelsOfColour(9), expected);
}

TEST_F(DrawingTest, LinesAreClippedPixelByPixel) {
    DrawLine(-10, 5, 330, 5, 9);
    EXPECT_EQ(PixelsOfColour(9).size(), 320u);

    SetGraphicsMode();
    // Clipping must not move the rest of the line: the part from (0,0) to (5,5) has to stay on the
    // diagonal.
    DrawLine(-5, -5, 5, 5, 9);
    std::set<Pixel> diagonal;
    for (int i = 0; i <= 5; ++i) diagonal.insert({i, i});
    EXPECT_EQ(PixelsOfColour(9), diagonal);

    // The far edges: the BevelBox outline of a 40-character message reaches x = 326.
    SetGraphicsMode();
    DrawLine(-4, 199, 326, 199, 9);
    DrawLine(319, 190, 319, 250, 9);
    // The row gives 320 pixels. The column covers rows 190 to 199 on the screen, ten pixels, but
    // shares (319,199) with the row, which leaves nine.
    EXPECT_EQ(PixelsOfColour(9).size(), 320u + 9u);

    SetGraphicsMode();
    DrawLine(-50, -20, -1, -1, 9);
    DrawLine(320, 0, 400, 199, 9);
    // The two ends are 2^32 - 1 rows apart, more than an int can hold, so a span worked out in int
    // would overflow. The line lies left of the screen and must leave nothing.
    DrawLine(INT_MIN, INT_MIN, INT_MIN, INT_MAX, 9);
    EXPECT_TRUE(PixelsOfColour(9).empty());

    // The same extreme span, now crossing the screen. The screen is still empty from the lines
    // above, so the 320 pixels are this line's.
    DrawLine(INT_MIN, 100, INT_MAX, 100, 9);
    EXPECT_EQ(PixelsOfColour(9).size(), 320u);
}

TEST_F(DrawingTest, FillBoxTakesCornersInAnyOrderAndClips) {
    FillBox(30, 20, 10, 5, 4);
    const std::set<Pixel> box = PixelsOfColour(4);
    // Both corners belong to the box: 30 - 10 + 1 = 21 columns and 20 - 5 + 1 = 16 rows.
    EXPECT_EQ(box.size(), 21u * 16u);
    EXPECT_TRUE(box.count({10, 5}) && box.count({30, 20}) && box.count({10, 20}) && box.count({30, 5}));
    EXPECT_FALSE(box.count({9, 5}) || box.count({31, 20}) || box.count({10, 4}) || box.count({30, 21}));

    FillBox(-5, -5, 400, 300, 6);
    EXPECT_EQ(PixelsOfColour(6).size(), std::size_t{ScreenWidth} * ScreenHeight);
    // Both boxes lie wholly outside. Moving their corners to the nearest edge instead of dropping
    // them would paint column 0 or column 319.
    FillBox(-10, -10, -1, 300, 2);
    FillBox(320, 0, INT_MAX, INT_MAX, 2);
    EXPECT_TRUE(PixelsOfColour(2).empty());
}

// Width 3, height 2: bytes 1 2 3 / 4 5 6, packed low byte first.
const std::vector<std::uint16_t> ThreeByTwo = {24, 2, 0x0201, 0x0403, 0x0605};

TEST_F(DrawingTest, PutBlockExclusiveOrsEachPixel) {
    // The background 0x30 has its low three bits clear, so the block's bytes 1 to 6 show unchanged
    // in the result: 0x30 with 6 gives 0x36.
    FillBox(0, 0, 319, 199, 0x30);
    PutBlock(10, 20, ThreeByTwo);
    EXPECT_EQ(ReadPixel(10, 20), 0x31);
    EXPECT_EQ(ReadPixel(12, 20), 0x33);
    EXPECT_EQ(ReadPixel(10, 21), 0x34);
    EXPECT_EQ(ReadPixel(12, 21), 0x36);
    EXPECT_EQ(ReadPixel(13, 20), 0x30);
    EXPECT_EQ(ReadPixel(10, 22), 0x30);
    // Drawing the same block again at the same place undoes it, as a second exclusive or restores
    // the background.
    PutBlock(10, 20, ThreeByTwo);
    EXPECT_EQ(PixelsOfColour(0x30).size(), std::size_t{ScreenWidth} * ScreenHeight);
}

TEST_F(DrawingTest, PutBlockClipsAndIgnoresShortBlocks) {
    // Bytes 1 and 2 land on the last two columns of the last row; byte 3 would be at x = 320 and
    // the second row at y = 200. The next call leaves byte 6 alone, at (0,0). That makes the three
    // pixels counted below.
    PutBlock(318, 199, ThreeByTwo);
    PutBlock(-2, -1, ThreeByTwo);
    EXPECT_EQ(ReadPixel(318, 199), 1);
    EXPECT_EQ(ReadPixel(319, 199), 2);
    EXPECT_EQ(ReadPixel(0, 0), 6);
    EXPECT_EQ(PixelsOfColour(0).size(), std::size_t{ScreenWidth} * ScreenHeight - 3);

    SetGraphicsMode();
    // Three by two needs six bytes, and two data words hold four. Such a block draws nothing at
    // all, not even the bytes it has.
    const std::vector<std::uint16_t> cutShort = {24, 2, 0x0201, 0x0403};
    // Three bytes take two words, and the high byte of the last one is filler. The block is
    // complete and must be drawn.
    const std::vector<std::uint16_t> oddBytes = {24, 1, 0x0201, 0x0003};
    PutBlock(50, 50, cutShort);
    PutBlock(50, 50, std::vector<std::uint16_t>{8});
    PutBlock(50, 50, {});
    EXPECT_EQ(PixelsOfColour(0).size(), std::size_t{ScreenWidth} * ScreenHeight);
    PutBlock(50, 50, oddBytes);
    EXPECT_EQ(ReadPixel(52, 50), 3);
}

TEST_F(DrawingTest, ReadPixelOutsideTheScreenIsZero) {
    // With the whole screen in colour 5, a coordinate that wrapped into a neighbouring row, such
    // as (320,10) into (0,11), would read 5 and not 0.
    FillBox(0, 0, 319, 199, 5);
    EXPECT_EQ(ReadPixel(-1, 0), 0);
    EXPECT_EQ(ReadPixel(320, 10), 0);
    EXPECT_EQ(ReadPixel(10, 200), 0);
    EXPECT_EQ(ReadPixel(319, 199), 5);
}

TEST_F(DrawingTest, GraphicsModeStartsFromTheVgaPalette) {
    struct Entry {
        int Index, Red, Green, Blue;
    };
    const Entry entries[] = {
        {0, 0, 0, 0},      {2, 0, 42, 0},    {3, 0, 42, 42}, {4, 42, 0, 0},   {7, 42, 42, 42},
        {8, 21, 21, 21},   {15, 63, 63, 63}, {16, 0, 0, 0},  {17, 5, 5, 5},   {31, 63, 63, 63},
        {32, 0, 0, 63},    {40, 63, 0, 0},   {48, 0, 63, 0}, {104, 0, 0, 28}, {176, 0, 0, 16},
        {247, 11, 12, 16}, {248, 0, 0, 0},   {255, 0, 0, 0},
    };
    // Changes the palette, a pixel, the text colour and the cursor first, so the checks after
    // SetGraphicsMode show that it resets them.
    SetPaletteEntry(2, 63);
    FillBox(0, 0, 5, 5, 3);
    SetTextColor(1);
    MoveCursor(4, 5);
    SetGraphicsMode();
    for (const Entry& e : entries) {
        // An entry packs its levels of 0 to 63 as red + 256 * green + 65536 * blue.
        EXPECT_EQ(EntryLevel(e.Index), e.Red + 256 * e.Green + 65536 * e.Blue) << "entry " << e.Index;
    }
    EXPECT_EQ(PaletteLevels(), DefaultVgaPalette);
    EXPECT_EQ(ReadPixel(0, 0), 0);
    EXPECT_EQ(TextColor(), 15);
    EXPECT_EQ(CursorRow(), 1);
    EXPECT_EQ(CursorColumn(), 1);
    EXPECT_FALSE(Video().TextMode);
}

TEST_F(DrawingTest, PaletteEntriesChangeOnlyInRange) {
    const auto before = Video().Generation;
    SetPaletteEntry(1, 42 + 256 * 21 + 65536 * 63);
    EXPECT_EQ(EntryLevel(1), 42 + 256 * 21 + 65536 * 63);
    EXPECT_GT(Video().Generation, before);
    // A copy, so the comparison below shows that the two indexes just outside 0 to 255 changed no
    // entry.
    const auto palette = Video().Palette;
    SetPaletteEntry(-1, 63);
    SetPaletteEntry(256, 63);
    EXPECT_EQ(Video().Palette, palette);
}

// An entry holds 8 bits a component whichever way it was set; one set from
// levels gives them back, one set with 8 bits says so.
TEST_F(DrawingTest, PaletteEntriesHoldEightBits) {
    SetPaletteEntry(1, 42 + 256 * 21 + 65536 * 63);
    SetPaletteColor(2, {188, 189, 1});
    // Levels 42, 21 and 63 become the bytes 170, 85 and 255.
    EXPECT_EQ(Video().Palette[1], (PaletteColor{170, 85, 255}));
    EXPECT_EQ(Video().Palette[2], (PaletteColor{188, 189, 1}));
    EXPECT_EQ(EntryLevels(Video(), 1), 42 + 256 * 21 + 65536 * 63);
    EXPECT_EQ(EntryLevels(Video(), 2), std::nullopt);
    EXPECT_FALSE(ShowsEightBitEntries(Video())) << "no pixel shows entry 2 yet";
    FillBox(0, 0, 0, 0, 2);
    EXPECT_TRUE(ShowsEightBitEntries(Video()));
    SetPaletteEntry(2, 63);
    EXPECT_FALSE(ShowsEightBitEntries(Video())) << "set from levels again";
    const auto before = Video().Palette;
    SetPaletteColor(-1, {1, 2, 3});
    SetPaletteColor(256, {1, 2, 3});
    EXPECT_EQ(Video().Palette, before);
}

TEST(ColourOutputTest, LevelsBecomeBytes) {
    // The bytes are level * 255 / 63 rounded to the nearest: level 32 gives 129.5 and so 130.
    // Levels outside 0 to 63 count as the nearest end.
    const std::pair<int, int> cases[] = {{0, 0},    {1, 4},    {21, 85}, {32, 130},
                                         {42, 170}, {63, 255}, {-5, 0},  {99, 255}};
    for (const auto& [level, byte] : cases) EXPECT_EQ(LevelToByte(level), byte) << level;
}

TEST(ColourOutputTest, PixelsGoThroughThePalette) {
    ResetMachine(MachineSetup{});
    // Red 63 and green 42 come out as 0xFF and 0xAA, in the order 0xRRGGBB. Entry 8 keeps its
    // default levels of 21, which gives 0x555555.
    SetPaletteEntry(200, 63 + 256 * 42);
    FillBox(0, 0, 0, 0, 200);
    FillBox(1, 0, 1, 0, 8);
    std::vector<std::uint32_t> rgb(std::size_t{ScreenWidth} * ScreenHeight);
    VideoToRgb(Video(), rgb.data());
    EXPECT_EQ(rgb[0], 0xFFAA00u);
    EXPECT_EQ(rgb[1], 0x555555u);
    EXPECT_EQ(rgb[2], 0x000000u);
}

}  // namespace
