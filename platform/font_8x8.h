// The 8 x 8 screen font: one glyph per code page 437 character, and the
// glyphs of every other character the console font draws.
#pragma once

#include <array>
#include <cstdint>

// Top row first; the most significant bit is the leftmost pixel.
using Glyph8x8 = std::array<std::uint8_t, 8>;

struct UnicodeGlyph {
    char32_t Code;
    Glyph8x8 Glyph;
};

// Generated at build time from the console font (tools/fontgen).
extern const std::array<Glyph8x8, 256> Font8x8;
// In code order; its length depends on the font.
extern const UnicodeGlyph* const FontUnicodeBegin;
extern const UnicodeGlyph* const FontUnicodeEnd;
// Drawn for a character the font has no glyph for.
extern const Glyph8x8 FallbackGlyph;
