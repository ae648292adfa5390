// The 8 x 8 screen font, one glyph per code page 437 character.
#pragma once

#include <array>
#include <cstdint>

// Top row first; the most significant bit is the leftmost pixel.
using Glyph8x8 = std::array<std::uint8_t, 8>;

// Generated at build time from the console font (tools/fontgen).
extern const std::array<Glyph8x8, 256> Font8x8;
