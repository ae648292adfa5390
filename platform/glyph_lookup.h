// Which glyph of the screen font draws a character.
#pragma once

#include "platform/font_8x8.h"

// The glyph of a character: below 128 that of the code page 437 code (so the
// control codes show their PC symbols), else the font's, else the fallback.
const Glyph8x8& GlyphFor(char32_t character);
