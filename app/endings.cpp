/*
 * Prints the farewell box or the usage text and ends the program. The box is built from 32-bit
 * characters, so that widths count characters and not bytes, and each line is turned into UTF-8
 * only when complete. Both endings enter text mode before printing and finish in EndProgram, with
 * status 0 after the box and 1 after the usage text.
 */
#include "app/endings.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/program_texts.h"
#include "platform/screen_services.h"
#include "platform/utf8_text.h"

namespace {

// The single-line box drawing characters (code page 437's 218, 191, 192,
// 217, 196 and 179).
constexpr char32_t TopLeft = U'┌';
constexpr char32_t TopRight = U'┐';
constexpr char32_t BottomLeft = U'└';
constexpr char32_t BottomRight = U'┘';
constexpr char32_t Horizontal = U'─';
constexpr char32_t Vertical = U'│';

// The text width plus a blank and a border on each side: 29 + 2 + 2 = 33.
constexpr int BoxWidth = 33;
constexpr int BoxTextWidth = 29;
constexpr int BoxTopRow = 9;
constexpr int BoxColumn = 22;

constexpr std::array<const char*, 6> BoxTexts = {
    "QEN: Mirovandeliquary",       "Version 2.0 for Halvoran",    "Colours for scenes, one line",
    "at a time, appended to your", "colour file and never taken", "away. Until the next scene!",
};

// In the words of the system it runs on, GNU style.
constexpr std::array<const char*, 5> UsageLines = {
    "qen: no colour file to edit",
    UsageLine,
    "  or:  HLV=FILE qen",
    "where FILE is your Halvoran colour file.",
    HelpHint,
};

// The box's texts are plain ASCII: one byte, one character.
std::u32string Wide(const char* text) {
    const std::string_view narrow(text);
    return std::u32string(narrow.begin(), narrow.end());
}

std::u32string FramedText(const char* text) {
    std::u32string padded = Wide(text);
    // Fills a short text with blanks, but would cut one longer than 29 characters.
    padded.resize(BoxTextWidth, U' ');
    return Vertical + (U" " + padded + U" ") + Vertical;
}

std::array<std::string, 8> ExitBoxLines() {
    std::u32string top = std::u32string{TopLeft, Horizontal} + Wide("Thank you for using");
    // Corner, dash and 19 letters and blanks make 21; 11 dashes fill up to 32, and the right
    // corner makes 33.
    top.resize(BoxWidth - 1, Horizontal);
    top += TopRight;

    std::array<std::string, 8> lines;
    lines[0] = EncodeUtf8(top);
    for (std::size_t i = 0; i < BoxTexts.size(); ++i) lines[i + 1] = EncodeUtf8(FramedText(BoxTexts[i]));
    lines[7] = EncodeUtf8(BottomLeft + std::u32string(BoxWidth - 2, Horizontal) + BottomRight);
    return lines;
}

}  // namespace

void ShowExitBox() {
    SetTextMode();
    const auto lines = ExitBoxLines();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        MoveCursor(BoxTopRow + int(n), BoxColumn);
        PrintText(lines[n], true);
    }
    EndProgram(0);
}

void EndOnCloseRequest() { ShowExitBox(); }

void ShowUsage() {
    SetTextMode();
    for (const char* line : UsageLines) PrintText(line, true);
    EndProgram(1);
}
