// Colours of linear light as the ray tracer writes them into an image of a
// scene with assumed_gamma 1.0: each component clamped to 0 to 1,
// sRGB-encoded and rounded to 8 bits.
#pragma once

#include <cstdint>

#include "platform/screen_services.h"

std::uint8_t RenderedByte(double linear);
PaletteColor RenderedColor(double red, double green, double blue);

