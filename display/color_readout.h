// The working colour as a swatch (palette entry 1) and as three numbers.
#pragma once

#include <cstdint>

#include "platform/screen_services.h"

// red + 256 * green + 65536 * blue, each level round-half-even(c * 63),
// clamped to 0..63.
std::int32_t PaletteValue(float red, float green, float blue);
// The swatch in the look, then the numbers. Leaves the text colour at 8.
void ShowColorReadout(float red, float green, float blue, ColorLook look);
