/*
 * Turns a description of what should be on screen into pixels with expected colours, then compares
 * them with the screen or paints them into an image. Outlines and text each have one pixel walk,
 * and the checker and the painter pass it their own callback, so both follow the same geometry and
 * colours. Coordinates off the screen are skipped in the callbacks, not in the walks. A comparison
 * reports the first pixel that differs in the order of its walk.
 */
#include "tests/display/screen_probe.h"

#include <sstream>

#include "platform/font_8x8.h"
#include "platform/memory/memory_machine.h"
#include "platform/screen_services.h"

namespace {

bool OnScreen(int x, int y) { return x >= 0 && x < 320 && y >= 0 && y < 200; }

// Right column and bottom row end in the second colour.
int OutlineColour(const Rect& box, Look look, int x, int y) {
    const int first = look == Look::Raised ? 15 : 8;
    const int second = look == Look::Raised ? 8 : 15;
    return (x == box.X2 || y == box.Y2) ? second : first;
}

// The horizontal loop covers the corners, so the vertical one starts a row below and stops a row
// above; with distinct edges each pixel is visited once.
template <typename Visit>
void ForEachOutlinePixel(const Rect& box, Visit visit) {
    for (int x = box.X1; x <= box.X2; ++x) {
        visit(x, box.Y1);
        visit(x, box.Y2);
    }
    for (int y = box.Y1 + 1; y < box.Y2; ++y) {
        visit(box.X1, y);
        visit(box.X2, y);
    }
}

// Rows and columns count from 1: row 12, column 4 starts at pixel (24, 88). Paper pixels are
// visited too, with colour 0, so leftovers behind the text count as mismatches.
template <typename Visit>
void ForEachTextPixel(int row, int column, std::string_view text, int colour, Visit visit) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, a character above 127 would give a negative index without this
        // cast.
        const Glyph8x8& glyph = Font8x8[static_cast<unsigned char>(text[i])];
        const int left = 8 * (column + static_cast<int>(i)) - 8;
        const int top = 8 * row - 8;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The highest bit of a glyph row is its leftmost pixel.
                const bool ink = (glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
                visit(left + x, top + y, ink ? colour : 0);
            }
        }
    }
}

// Does no range check; the painters test OnScreen before calling it.
std::uint8_t& At(ScreenPixels& pixels, int x, int y) { return pixels[static_cast<std::size_t>(y * 320 + x)]; }

::testing::AssertionResult PixelMismatch(const char* what, int x, int y, int expected) {
    return ::testing::AssertionFailure() << what << ": pixel (" << x << ", " << y << ") is "
                                         << ReadPixel(x, y) << ", expected " << expected;
}

}  // namespace

void DisplayTest::SetUp() {
    ResetMachine(MachineSetup{});
    SetGraphicsMode();
}

::testing::AssertionResult OutlineIs(const Rect& box, Look look) {
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    ForEachOutlinePixel(box, [&](int x, int y) {
        // The walk cannot be stopped from here, so after a failure the remaining visits do nothing
        // and the first mismatch is kept.
        if (!result || !OnScreen(x, y)) return;
        const int expected = OutlineColour(box, look, x, y);
        if (ReadPixel(x, y) != expected) result = PixelMismatch("outline", x, y, expected);
    });
    return result;
}

void PaintOutline(ScreenPixels& pixels, const Rect& box, Look look) {
    ForEachOutlinePixel(box, [&](int x, int y) {
        if (OnScreen(x, y)) At(pixels, x, y) = static_cast<std::uint8_t>(OutlineColour(box, look, x, y));
    });
}

::testing::AssertionResult TextShown(int row, int column, std::string_view text, int colour) {
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    ForEachTextPixel(row, column, text, colour, [&](int x, int y, int expected) {
        if (!result || !OnScreen(x, y)) return;
        if (ReadPixel(x, y) != expected) {
            result = PixelMismatch("text", x, y, expected)
                     << " (\"" << text << "\" at row " << row << ", column " << column << ")";
        }
    });
    return result;
}

void PaintText(ScreenPixels& pixels, int row, int column, std::string_view text, int colour) {
    ForEachTextPixel(row, column, text, colour, [&](int x, int y, int index) {
        if (OnScreen(x, y)) At(pixels, x, y) = static_cast<std::uint8_t>(index);
    });
}

::testing::AssertionResult FilledWith(const Rect& area, int index) {
    // Both corners are inclusive. An area that is inverted or wholly off the screen has nothing to
    // compare and succeeds.
    for (int y = area.Y1; y <= area.Y2; ++y) {
        for (int x = area.X1; x <= area.X2; ++x) {
            if (OnScreen(x, y) && ReadPixel(x, y) != index) return PixelMismatch("fill", x, y, index);
        }
    }
    return ::testing::AssertionSuccess();
}

// Returns a copy, so drawing after the call does not alter the snapshot.
ScreenPixels ScreenNow() { return Video().Pixels; }

::testing::AssertionResult ScreenEquals(const ScreenPixels& expected) {
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 320; ++x) {
            const int want = expected[static_cast<std::size_t>(y * 320 + x)];
            if (ReadPixel(x, y) != want) return PixelMismatch("screen", x, y, want);
        }
    }
    return ::testing::AssertionSuccess();
}
