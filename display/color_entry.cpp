#include "display/color_entry.h"

#include "display/rendered_color.h"
#include "display/rounding.h"

namespace {

constexpr int TopLevel = 63;

// The product of a single and 63 is exact in double; it is clamped before
// any conversion, so components outside 0 to 1 (a colour file may hold them)
// still give a valid level.
std::int32_t Level(float component) {
    return RoundHalfEvenClamped(static_cast<double>(component) * TopLevel, 0, TopLevel);
}

}  // namespace

std::int32_t PaletteValue(float red, float green, float blue) {
    return Level(red) + 256 * Level(green) + 65536 * Level(blue);
}

void SetColorEntry(int index, float red, float green, float blue, ColorLook look) {
    if (look == ColorLook::Written) {
        SetPaletteEntry(index, PaletteValue(red, green, blue));
    } else {
        SetPaletteColor(index, RenderedColor(red, green, blue));
    }
}
