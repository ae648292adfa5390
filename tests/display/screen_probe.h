// Reading the in-memory screen back in the terms the display is described
// in: bevelled outlines, text cells, filled rectangles.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/video_memory.h"

struct Rect {
    int X1;
    int Y1;
    int X2;
    int Y2;
};

enum class Look { Raised, Sunken };

using ScreenPixels = std::array<std::uint8_t, 320 * 200>;

// A fresh in-memory machine in graphics mode.
class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override;
};

// One outline of a bevelled box: light (15) left and top, dark (8) bottom
// and right when raised, the other way round when sunken; the top-right and
// bottom-left corners take the bottom-right colour. Off-screen pixels are
// not checked.
::testing::AssertionResult OutlineIs(const Rect& box, Look look);
// Paints that outline into an expected image.
void PaintOutline(ScreenPixels& pixels, const Rect& box, Look look);

// The cells from (row, column) on show the text in that colour, each cell
// whole: glyph pixels in the colour, the rest index 0.
::testing::AssertionResult TextShown(int row, int column, std::string_view text, int colour);
void PaintText(ScreenPixels& pixels, int row, int column, std::string_view text, int colour);

// Every pixel of the rectangle (clipped to the screen) holds the index.
::testing::AssertionResult FilledWith(const Rect& area, int index);

// The pixels from the screen; a mismatch reports its first differing pixel.
ScreenPixels ScreenNow();
::testing::AssertionResult ScreenEquals(const ScreenPixels& expected);

constexpr std::int32_t Packed(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
