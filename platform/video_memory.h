// What both machines hold of the screen: the 320 x 200 indices, the palette,
// the text cursor and colour, and the 80 x 25 text screen of the endings.
// The drawing procedures of screen_services.h work on it; a machine only
// presents it (the SDL window) or shows it to tests (the in-memory machine).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/screen_services.h"

constexpr int TextScreenRows = 25;
constexpr int TextScreenColumns = 80;

struct VideoMemory {
    bool TextMode = false;
    std::array<std::uint8_t, 320 * 200> Pixels{};  // row by row
    std::array<PaletteColor, 256> Palette{};       // as shown, 8 bits a component
    // Entries set with 8-bit components; the others were set from 6-bit levels.
    std::bitset<256> EightBitEntries;
    int TextColour = 15;
    int CursorRow = 1;
    int CursorColumn = 1;
    // The text screen, one character per cell, blank filled.
    std::array<std::array<char32_t, TextScreenColumns>, TextScreenRows> TextCells{};
    int LastTextRowWritten = 0;  // 0 while nothing was printed
    // Bumped by every change of pixels, palette or mode, so a machine can
    // tell when to present.
    std::uint64_t Generation = 0;
};

const VideoMemory& Video();

// The standard VGA default 256-colour palette, packed 6-bit levels.
extern const std::array<std::int32_t, 256> DefaultVgaPalette;

// A 6-bit level shown as 8 bits: round(v * 255 / 63).
std::uint8_t LevelToByte(int level);
// Packed 6-bit levels as the entry shows them.
PaletteColor ColorOfLevels(std::int32_t value);
// The packed 6-bit levels of an entry set from levels; nothing for an entry
// set with 8-bit components.
std::optional<std::int32_t> EntryLevels(const VideoMemory& video, int index);
// Whether a pixel of the screen shows an entry set with 8-bit components.
bool ShowsEightBitEntries(const VideoMemory& video);
// The screen as 0xRRGGBB per pixel, row by row.
void VideoToRgb(const VideoMemory& video, std::uint32_t* out);

// Text screen row 1 to 25 as UTF-8, trailing blanks removed; empty for any
// other row.
std::string TextRowUtf8(const VideoMemory& video, int row);
// The text screen as UTF-8 lines, rows 1 to the last row written, trailing
// blanks removed.
std::string TextScreenPlain(const VideoMemory& video);
// The same for a terminal, below what is on it: from the first row that
// holds text.
std::string TextScreenForTerminal(const VideoMemory& video);

// The text screen as the PC shows it, light grey on black, 8 x 8 pixels a
// cell: TextScreenPixelWidth x TextScreenPixelHeight pixels, 0xRRGGBB each.
constexpr int TextScreenPixelWidth = TextScreenColumns * 8;
constexpr int TextScreenPixelHeight = TextScreenRows * 8;
void TextScreenToRgb(const VideoMemory& video, std::uint32_t* out);
