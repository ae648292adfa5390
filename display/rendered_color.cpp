/*
 * Turns linear light into palette bytes, each channel on its own.
 */
#include "display/rendered_color.h"

#include "colors/srgb_transfer.h"
#include "display/rounding.h"

namespace {

constexpr int TopByte = 255;

}  // namespace

std::uint8_t RenderedByte(double linear) {
    // Clamping after the scaling keeps the cast in range; linear 0.5 encodes to about 0.7354,
    // times 255 is 187.52, stored as 188.
    return static_cast<std::uint8_t>(RoundHalfEvenClamped(SrgbFromLinear(linear) * TopByte, 0, TopByte));
}

PaletteColor RenderedColor(double red, double green, double blue) {
    return {RenderedByte(red), RenderedByte(green), RenderedByte(blue)};
}
