// A palette entry that shows a colour in the look.
#pragma once

#include <cstdint>

#include "platform/screen_services.h"

// red + 256 * green + 65536 * blue, each level round-half-even(c * 63),
// clamped to 0..63.
std::int32_t PaletteValue(float red, float green, float blue);
// Palette entry index shows the colour in the look: its 6-bit levels
// (PaletteValue) as written, RenderedColor as rendered.
void SetColorEntry(int index, float red, float green, float blue, ColorLook look);
