// A machine implements section 2 of this header; section 1 is drawn once for
// every machine (platform/video_memory.cpp) and section 3 is the editor's.
//
// The machine as the editor sees it: screen, palette, text, keyboard, mouse,
// speaker, the window and the process. Everything above this header is plain
// procedures over plain records; below it sits one machine, chosen at link
// time (the SDL2 window for `qen`, the in-memory machine for tests and
// tools), which includes nothing of the editor's but section 3.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// ======== 1. Drawn once for every machine: the screen, text and palette ======

// ---- Graphics screen: 320 x 200 pixels of palette indices ----------------

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 200;
constexpr int PaletteSize = 256;
constexpr int TextRows = 25;
constexpr int TextColumns = 40;

// One palette entry as the screen shows it: 8 bits a component.
struct PaletteColor {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    bool operator==(const PaletteColor&) const = default;
};

// Every pixel 0, the VGA default palette, text colour 15, cursor at (1, 1).
void SetGraphicsMode();
// value = red + 256 * green + 65536 * blue, each level 0 to 63. The entry
// shows each level as the 8-bit value round(level * 255 / 63), as it always
// has: the panel and the "as written" look.
void SetPaletteEntry(int index, std::int32_t value);
// The entry with 8-bit components as they are: the "as rendered" look.
void SetPaletteColor(int index, PaletteColor color);
// Both ends included; clipped to the screen.
void DrawLine(int x1, int y1, int x2, int y2, int colour);
void FillBox(int x1, int y1, int x2, int y2, int colour);
// Block: word 0 = width in pixels * 8, word 1 = height, then one byte per
// pixel, row by row, low byte of each word first. Each covered pixel becomes
// its old index exclusive-or the block's byte.
void PutBlock(int x, int y, std::span<const std::uint16_t> block);
// The index of one pixel (0 outside the screen).
int ReadPixel(int x, int y);

// ---- Text on the graphics screen (8 x 8 cells) ---------------------------------
// Texts are UTF-8; a byte that starts no well-formed sequence is its code page
// 437 character. Each character fills one cell, drawn with the font's glyph
// (a fallback glyph where the font has none).

void SetTextColor(int index);
int TextColor();
// Rows 1 to 25, columns 1 to 40 (80 in text mode).
void MoveCursor(int row, int column);
int CursorRow();
int CursorColumn();
// Each character paints its whole cell: glyph in the text colour, the rest 0.
// lineEnd then moves the cursor to column 1 of the next row.
void PrintText(const std::string& text, bool lineEnd);

// A cleared 80 x 25 text screen, light grey on black, cursor at (1, 1).
// Later PrintText and MoveCursor work on it.
void SetTextMode();

// ======== 2. Implemented by each machine ===================================
// A machine's whole duty:
// - It implements every procedure of this section.
// - It presents the screen: whenever Video().Generation (platform/
//   video_memory.h) differs from the generation it last presented, it shows
//   Video(), the graphics screen or, after SetTextMode, the text screen. It
//   looks at the latest when the editor next calls ReadKey, ReadMouse or
//   PauseFor, so that the user always sees what the editor waits on.
// - Its main calls StartEditor once; a request to close from outside (a
//   close button, a signal) calls EndOnCloseRequest at the next wait.
// - EndProgram hands the text screen, when it is shown, to whoever started
//   the program (the terminal), then ends the process.
// A machine includes nothing of the editor's but section 3; a machine that
// does nothing more than this section asks is tools/headless_machine.

// ---- Keyboard ---------------------------------------------------------------

// Never waits for long: empty when no key is waiting; else one character
// (Esc 27, Enter 13), or character 0 and the PC scan code for an extended key.
std::string ReadKey();
bool CapsLockOn();

// ---- Mouse --------------------------------------------------------------------

struct MouseReading {
    int Buttons = 0;     // 1 left, 2 right, 4 middle, added up; 0 without a mouse
    int Horizontal = 0;  // 0 to 639, twice the pixel column
    int Vertical = 0;    // 0 to 199
};

// The pointer is drawn only while its counter is 0.
void ResetMouse();   // counter = -1
void ShowPointer();  // counter + 1, never above 0
void HidePointer();  // counter - 1
MouseReading ReadMouse();

// ---- Speaker ------------------------------------------------------------------

// Waits until the previous tone has ended, starts this one and returns.
// ticks are clock ticks of 1/18.2 second.
void PlayTone(int hertz, double ticks);

// ---- The window and the desktop ----------------------------------------------

// The window's title, UTF-8.
void SetWindowTitle(const std::string& title);
// The desktop's clipboard as UTF-8 text; empty when it holds no text.
std::string ReadClipboard();
void WriteClipboard(const std::string& text);
// The name of a file dropped on the window and not yet taken; empty if none.
// Taking it forgets it.
bool FileWasDropped();
std::string TakeDroppedFile();

// ---- Waiting --------------------------------------------------------------------

// Waits about this long while the window stays drawn; a request to close
// that comes meanwhile (the close button, SIGTERM) ends the program through
// EndOnCloseRequest, as at any other wait.
void PauseFor(int milliseconds);

// ---- Process ------------------------------------------------------------------

// How a colour's numbers reach the screen. Rendered: as the ray tracer writes
// the colour into an image of a scene with assumed_gamma 1.0 (linear light,
// sRGB-encoded, 8 bits). Written: the numbers straight as 6-bit levels.
enum class ColorLook { Rendered, Written };

// What the editor is told at its start besides the file name.
struct StartOptions {
    // --look=rendered|written: the look for the whole run; empty: each
    // loaded file chooses.
    std::optional<ColorLook> Look;
    // -q, --quiet: no tone at all, until the sound key turns them on.
    bool Quiet = false;
    // -L DIR, --library=DIR, as often as wanted: the folders where the files
    // a colour file includes are looked for, in this order, after the
    // including file's own folder (and before those of HLV_LIBRARY).
    std::vector<std::string> LibraryFolders;
};
const StartOptions& GivenOptions();

// The text after the program name.
std::string CommandTail();
// The value of the exactly matching variable, empty if none.
std::string EnvironmentValue(const std::string& name);
// Leaves the text screen where it is and ends the program with this status.
[[noreturn]] void EndProgram(int status);

// ======== 3. Provided by the editor to the machines ==========================

// Starts the editor on this machine and runs it to its end.
[[noreturn]] void StartEditor();
// The answer to a request to close (the window's close button, SIGINT,
// SIGTERM): the farewell box, exit status 0.
[[noreturn]] void EndOnCloseRequest();
// What the editor's keys do, for a machine's help text: lines of at most 72
// characters, each with its line end.
std::string KeysHelp();
