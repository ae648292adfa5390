// The screen both machines hold, and the drawing and text procedures of
// screen_services.h that work on it.
#include "platform/video_memory.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/font_8x8.h"
#include "platform/glyph_lookup.h"
#include "platform/screen_services.h"
#include "platform/utf8_text.h"

namespace {

// Keeps one Screen for the whole process and does the drawing and printing on it in software.
// Pixels are palette indices, and VideoToRgb looks up their colours when a picture is wanted.
// Drawing calls clip to the screen, write indices and then bump Generation through Changed.
// PrintText decodes its text and passes each character to PrintCharacter, which paints a glyph
// into Pixels in graphics mode or stores the character in TextCells in text mode. Callers read the
// result through Video() and hand it to the converters, which change nothing.
constexpr std::int32_t Pack(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// Entries 32 to 247: three brightnesses, each at three saturations, each a
// ring of 24 hues. A ring is drawn from five levels of one brightness and
// saturation; the steps say which level red, green and blue take.
constexpr std::array<std::array<int, 5>, 9> RingLevels = {{
    {0, 16, 31, 47, 63},
    {31, 39, 47, 55, 63},
    {45, 49, 54, 58, 63},
    {0, 7, 14, 21, 28},
    {14, 17, 21, 24, 28},
    {20, 22, 24, 26, 28},
    {0, 4, 8, 12, 16},
    {8, 10, 12, 14, 16},
    {11, 12, 13, 15, 16},
}};
// Neighbouring steps differ by one level in one component, and the last step, {0, 1, 4}, leads
// back to the first, so the ring closes without a jump.
constexpr std::array<std::array<int, 3>, 24> RingSteps = {{
    {0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3}, {4, 0, 2}, {4, 0, 1},
    {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0}, {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0},
    {0, 4, 0}, {0, 4, 1}, {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4},
}};
// Index bits 1, 2 and 4 add 42 to blue, green and red, and bit 8 adds 21 to all three, so entry 9
// is {21, 21, 63}. Entry 6 is the exception: its green is halved to make brown.
constexpr std::array<std::array<int, 3>, 16> EgaColours = {{
    {0, 0, 0},
    {0, 0, 42},
    {0, 42, 0},
    {0, 42, 42},
    {42, 0, 0},
    {42, 0, 42},
    {42, 21, 0},
    {42, 42, 42},
    {21, 21, 21},
    {21, 21, 63},
    {21, 63, 21},
    {21, 63, 63},
    {63, 21, 21},
    {63, 21, 63},
    {63, 63, 21},
    {63, 63, 63},
}};
constexpr std::array<int, 16> GrayLevels = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};

// A ring colour sits at 32 + 24 * ring + step. Ring 0, step 8 is {4, 0, 0} on levels {0, 16, 31,
// 47, 63}, so entry 40 is pure red at 63.
constexpr std::array<std::int32_t, 256> MakeVgaPalette() {
    std::array<std::int32_t, 256> palette{};
    for (std::size_t i = 0; i < 16; ++i) {
        palette[i] = Pack(EgaColours[i][0], EgaColours[i][1], EgaColours[i][2]);
        palette[16 + i] = Pack(GrayLevels[i], GrayLevels[i], GrayLevels[i]);
    }
    std::size_t index = 32;
    for (const auto& levels : RingLevels) {
        for (const auto& step : RingSteps) {
            palette[index++] = Pack(levels[step[0]], levels[step[1]], levels[step[2]]);
        }
    }
    return palette;  // 248 to 255 stay black
}

constexpr std::array<std::int32_t, 256> VgaPalette = MakeVgaPalette();

std::array<std::array<char32_t, TextScreenColumns>, TextScreenRows> BlankCells() {
    std::array<std::array<char32_t, TextScreenColumns>, TextScreenRows> cells{};
    for (auto& row : cells) row.fill(U' ');
    return cells;
}

std::array<PaletteColor, 256> ShownVgaPalette() {
    std::array<PaletteColor, 256> shown{};
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = ColorOfLevels(VgaPalette[i]);
    return shown;
}

VideoMemory PowerOn() {
    VideoMemory video;
    video.Palette = ShownVgaPalette();
    video.TextCells = BlankCells();
    return video;
}

VideoMemory Screen = PowerOn();

// A drawing or printing call that gets past its argument checks calls this once at its end,
// however many pixels it touched.
void Changed() { ++Screen.Generation; }

int Increment(int value) { return value < INT_MAX ? value + 1 : value; }

bool OnScreen(long long x, long long y) { return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight; }

// Checks no bounds: callers test OnScreen or clamp first. With 320 pixels a row, (3, 2) is index
// 643.
std::uint8_t& PixelAt(long long x, long long y) {
    return Screen.Pixels[static_cast<std::size_t>(y * ScreenWidth + x)];
}

void Plot(long long x, long long y, int colour) {
    if (OnScreen(x, y)) PixelAt(x, y) = static_cast<std::uint8_t>(colour);
}

// Step i of n along the major axis moves the minor axis by the nearest whole
// part of i * minor / n (halves away from the start), as Bresenham's walk does.
long long MinorOffset(long long i, long long minor, long long n) {
    if (n == 0) return 0;
    // Needs 128 bits because i and minor can each come near 2^32. With minor 1 and n 2, step 1
    // gives (2 + 2) / 4 = 1; with n 3 it gives (2 + 3) / 6 = 0.
    const __int128 twice = static_cast<__int128>(2) * i * minor + n;
    return static_cast<long long>(twice / (static_cast<__int128>(2) * n));
}

// Only the steps whose major coordinate lies on the screen are walked, so a
// line from far outside costs no more than one across it.
void WalkLine(long long majorStart, long long minorStart, long long majorDelta, long long minorDelta,
              long long majorLimit, bool majorIsX, int colour) {
    const long long n = std::llabs(majorDelta);
    const long long majorSign = majorDelta < 0 ? -1 : 1;
    const long long minorSign = minorDelta < 0 ? -1 : 1;
    const long long minor = std::llabs(minorDelta);
    // Steps at which the major coordinate is in 0 .. majorLimit - 1.
    long long first = majorSign > 0 ? -majorStart : majorStart - (majorLimit - 1);
    long long last = majorSign > 0 ? majorLimit - 1 - majorStart : majorStart;
    // Keeps to the line's own steps. From x = -100 to 400, n is 500 and the walk runs from step
    // 100 to 419, which is x = 0 to 319. A line that misses the screen along this axis ends with
    // first above last, and nothing is walked.
    first = std::max(first, 0LL);
    last = std::min(last, n);
    for (long long i = first; i <= last; ++i) {
        const long long a = majorStart + majorSign * i;
        // The distance from the start is rounded first and signed afterwards, so direction can
        // matter: (0, 0) to (2, 1) passes (1, 1), while the reverse passes (1, 0).
        const long long b = minorStart + minorSign * MinorOffset(i, minor, n);
        if (majorIsX) {
            Plot(a, b, colour);
        } else {
            Plot(b, a, colour);
        }
    }
}

int Clamp(int value, int low, int high) { return std::min(std::max(value, low), high); }

// The bytes follow two header words, low byte first: byte 3 is the high half of block[3]. The
// caller must have checked the block's length.
std::uint8_t BlockByte(std::span<const std::uint16_t> block, std::size_t n) {
    const std::uint16_t word = block[2 + n / 2];
    return static_cast<std::uint8_t>(n % 2 == 0 ? word & 0xFF : word >> 8);
}

// Rows and columns count from 1, so row 24, column 2 covers y 184 to 191 and x 8 to 15. Pixels
// without ink are set to 0, so the new character replaces the old one completely.
void PaintCell(int row, int column, char32_t character) {
    const Glyph8x8& glyph = GlyphFor(character);
    const long long left = 8LL * column - 8;
    const long long top = 8LL * row - 8;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool ink = (glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1;
            Plot(left + x, top + y, ink ? Screen.TextColour : 0);
        }
    }
}

void StoreTextCell(int row, int column, char32_t code) {
    if (row < 1 || row > TextScreenRows || column < 1 || column > TextScreenColumns) return;
    Screen.TextCells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = code;
    // A character dropped by the check above does not raise this mark, but a stored blank does.
    Screen.LastTextRowWritten = std::max(Screen.LastTextRowWritten, row);
}

void PrintCharacter(char32_t code) {
    const int columns = Screen.TextMode ? TextScreenColumns : TextColumns;
    // The wrap waits for the next character. Eighty characters on an 80-column row leave the
    // cursor at column 81, so a line end after them moves down one row, not two.
    if (Screen.CursorColumn > columns) {
        Screen.CursorColumn = 1;
        Screen.CursorRow = Increment(Screen.CursorRow);
    }
    if (Screen.TextMode) {
        StoreTextCell(Screen.CursorRow, Screen.CursorColumn, code);
    } else if (Screen.CursorRow <= TextRows) {
        PaintCell(Screen.CursorRow, Screen.CursorColumn, code);
    }
    // The cursor advances even when the character fell outside the screen; nothing scrolls.
    Screen.CursorColumn = Increment(Screen.CursorColumn);
}

}  // namespace

const VideoMemory& Video() { return Screen; }

// A cell holding 0 shows as a blank, like any other empty cell.
std::string TextRowUtf8(const VideoMemory& video, int row) {
    if (row < 1 || row > TextScreenRows) return "";
    const auto& cells = video.TextCells[static_cast<std::size_t>(row - 1)];
    std::u32string text(cells.begin(), cells.end());
    std::replace(text.begin(), text.end(), U'\0', U' ');
    // On a blank row find_last_not_of returns npos, and adding 1 wraps it to 0, so the whole row
    // is erased.
    text.erase(text.find_last_not_of(U' ') + 1);
    return EncodeUtf8(text);
}

const std::array<std::int32_t, 256> DefaultVgaPalette = VgaPalette;

std::uint8_t LevelToByte(int level) {
    const int v = Clamp(level, 0, 63);
    // Adding 31, just under half of 63, rounds to the nearest: level 42 gives 10741 / 63 = 170.
    return static_cast<std::uint8_t>((v * 255 + 31) / 63);
}

PaletteColor ColorOfLevels(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    // The mask keeps six bits of each byte, so a component of 64 shows as 0 instead of being
    // clamped to 63.
    const auto shown = [bits](int shift) { return LevelToByte(static_cast<int>((bits >> shift) & 63)); };
    return {shown(0), shown(8), shown(16)};
}

// LevelToByte is one to one, so the nearest level is the one it came from.
std::optional<std::int32_t> EntryLevels(const VideoMemory& video, int index) {
    if (index < 0 || index >= PaletteSize) return std::nullopt;
    const auto i = static_cast<std::size_t>(index);
    // An 8-bit component may lie between two shown levels, so no levels are given rather than
    // rounded ones.
    if (video.EightBitEntries[i]) return std::nullopt;
    const auto level = [](std::uint8_t byte) { return (byte * 63 + 127) / 255; };
    const PaletteColor& color = video.Palette[i];
    return Pack(level(color.Red), level(color.Green), level(color.Blue));
}

bool ShowsEightBitEntries(const VideoMemory& video) {
    // With no entry marked, the walk over all pixels is spared. A marked entry that no pixel uses
    // does not count.
    if (video.EightBitEntries.none()) return false;
    return std::any_of(video.Pixels.begin(), video.Pixels.end(),
                       [&video](std::uint8_t index) { return video.EightBitEntries[index]; });
}

void VideoToRgb(const VideoMemory& video, std::uint32_t* out) {
    std::array<std::uint32_t, 256> rgb{};
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        const PaletteColor& color = video.Palette[i];
        rgb[i] = (std::uint32_t{color.Red} << 16) | (std::uint32_t{color.Green} << 8) | color.Blue;
    }
    // out must have room for one value per pixel, 64000 in all.
    for (std::size_t i = 0; i < video.Pixels.size(); ++i) out[i] = rgb[video.Pixels[i]];
}

std::string TextScreenPlain(const VideoMemory& video) {
    std::string out;
    const int last = Clamp(video.LastTextRowWritten, 0, TextScreenRows);
    for (int row = 1; row <= last; ++row) out += TextRowUtf8(video, row) + "\n";
    return out;
}

// What the user had on the terminal stays: no clear and no cursor moves,
// so the empty rows above the text are left out too.
std::string TextScreenForTerminal(const VideoMemory& video) {
    const int last = Clamp(video.LastTextRowWritten, 0, TextScreenRows);
    int first = 1;
    while (first <= last && TextRowUtf8(video, first).empty()) ++first;
    std::string out;
    // Blank rows between lines of text are kept. If the written rows are all blank, first has
    // passed last and the result is empty.
    for (int row = first; row <= last; ++row) out += TextRowUtf8(video, row) + "\n";
    return out;
}

// ---- screen_services.h: drawing -------------------------------------------

void SetGraphicsMode() {
    Screen.TextMode = false;
    Screen.Pixels.fill(0);
    Screen.Palette = ShownVgaPalette();
    // The default palette is made from levels, so old marks must go with the old colours; a mark
    // left set would make EntryLevels return nothing for its entry.
    Screen.EightBitEntries.reset();
    Screen.TextColour = 15;
    Screen.CursorRow = 1;
    Screen.CursorColumn = 1;
    Changed();
}

void SetPaletteEntry(int index, std::int32_t value) {
    if (index < 0 || index >= PaletteSize) return;
    Screen.Palette[static_cast<std::size_t>(index)] = ColorOfLevels(value);
    Screen.EightBitEntries.reset(static_cast<std::size_t>(index));
    Changed();
}

void SetPaletteColor(int index, PaletteColor color) {
    if (index < 0 || index >= PaletteSize) return;
    Screen.Palette[static_cast<std::size_t>(index)] = color;
    Screen.EightBitEntries.set(static_cast<std::size_t>(index));
    Changed();
}

void DrawLine(int x1, int y1, int x2, int y2, int colour) {
    // Widened before subtracting, since the difference of two ints can overflow.
    const long long dx = static_cast<long long>(x2) - x1;
    const long long dy = static_cast<long long>(y2) - y1;
    // Stepping along the longer axis leaves no gaps. A tie goes to x, and equal end points plot
    // one pixel.
    if (std::llabs(dx) >= std::llabs(dy)) {
        WalkLine(x1, y1, dx, dy, ScreenWidth, true, colour);
    } else {
        WalkLine(y1, x1, dy, dx, ScreenHeight, false, colour);
    }
    Changed();
}

void FillBox(int x1, int y1, int x2, int y2, int colour) {
    // The corners may come in either order, and both are filled. Clamping makes PixelAt usable
    // without a check; a box from x = -10 to -5 gives left 0 and right -5, so the loop does not
    // run.
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), ScreenWidth - 1);
    const int top = std::max(std::min(y1, y2), 0);
    const int bottom = std::min(std::max(y1, y2), ScreenHeight - 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) PixelAt(x, y) = static_cast<std::uint8_t>(colour);
    }
    Changed();
}

void PutBlock(int x, int y, std::span<const std::uint16_t> block) {
    if (block.size() < 2) return;
    const std::size_t width = block[0] / 8u;
    const std::size_t height = block[1];
    const std::size_t bytes = width * height;
    // A block of 3 by 3 has 9 bytes and needs (9 + 1) / 2 = 5 words after the header. A shorter
    // block draws nothing.
    if (block.size() - 2 < (bytes + 1) / 2) return;
    for (std::size_t row = 0; row < height; ++row) {
        for (std::size_t column = 0; column < width; ++column) {
            const long long px = static_cast<long long>(x) + static_cast<long long>(column);
            const long long py = static_cast<long long>(y) + static_cast<long long>(row);
            // XOR means that putting the same block in the same place twice restores what was
            // there.
            if (OnScreen(px, py)) PixelAt(px, py) ^= BlockByte(block, row * width + column);
        }
    }
    Changed();
}

int ReadPixel(int x, int y) { return OnScreen(x, y) ? PixelAt(x, y) : 0; }

// ---- screen_services.h: text ------------------------------------------------

void SetTextColor(int index) { Screen.TextColour = index; }

int TextColor() { return Screen.TextColour; }

// Any position is accepted: PrintCharacter wraps a column that is too large and drops what falls
// outside the screen.
void MoveCursor(int row, int column) {
    Screen.CursorRow = row;
    Screen.CursorColumn = column;
}

int CursorRow() { return Screen.CursorRow; }

int CursorColumn() { return Screen.CursorColumn; }

void PrintText(const std::string& text, bool lineEnd) {
    for (const char32_t c : DecodeText(text)) PrintCharacter(c);
    if (lineEnd) {
        Screen.CursorColumn = 1;
        Screen.CursorRow = Increment(Screen.CursorRow);
    }
    Changed();
}

void SetTextMode() {
    Screen.TextMode = true;
    Screen.TextCells = BlankCells();
    // Goes back to 0 together with the cells, or the text converters would return blank rows from
    // the earlier screen.
    Screen.LastTextRowWritten = 0;
    Screen.TextColour = 7;
    Screen.CursorRow = 1;
    Screen.CursorColumn = 1;
    Changed();
}

void TextScreenToRgb(const VideoMemory& video, std::uint32_t* out) {
    constexpr std::uint32_t Foreground = 0xAAAAAA;
    for (int row = 0; row < TextScreenRows; ++row) {
        for (int column = 0; column < TextScreenColumns; ++column) {
            const Glyph8x8& glyph =
                GlyphFor(video.TextCells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
            for (int y = 0; y < 8; ++y) {
                std::uint32_t* line = out + (row * 8 + y) * TextScreenPixelWidth + column * 8;
                for (int x = 0; x < 8; ++x) line[x] = (glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1 ? Foreground : 0;
            }
        }
    }
}
