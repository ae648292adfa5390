/*
 * Finds a glyph by direct index below 128, otherwise by binary search, which relies on the font
 * table's code order.
 */
#include "platform/glyph_lookup.h"

#include <algorithm>

const Glyph8x8& GlyphFor(char32_t character) {
    if (character < 0x80) return Font8x8[character];
    const UnicodeGlyph* found =
        std::lower_bound(FontUnicodeBegin, FontUnicodeEnd, character,
                         [](const UnicodeGlyph& glyph, char32_t code) { return glyph.Code < code; });
    // The search stops at the first code not below the character, which may be a larger one.
    if (found != FontUnicodeEnd && found->Code == character) return found->Glyph;
    return FallbackGlyph;
}
