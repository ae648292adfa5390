#include "app/endings.h"

#include <array>
#include <string>

#include "platform/screen_services.h"

namespace {

// Code page 437 single-line box drawing characters.
constexpr char TopLeft = '\xDA';
constexpr char TopRight = '\xBF';
constexpr char BottomLeft = '\xC0';
constexpr char BottomRight = '\xD9';
constexpr char Horizontal = '\xC4';
constexpr char Vertical = '\xB3';

constexpr int BoxWidth = 33;
constexpr int BoxTextWidth = 29;
constexpr int BoxTopRow = 9;
constexpr int BoxColumn = 22;

constexpr std::array<const char*, 6> BoxTexts = {
    "QEN: Mirovandeliquary",
    "Version 2.0 for Halvoran",
    "Colours for scenes, one line",
    "at a time, appended to your",
    "colour file and never taken",
    "away. Until the next scene!",
};

constexpr std::array<const char*, 5> UsageLines = {
    "QEN Error: Input filename not specified.",
    "           Useage : QEN d:\\path\\filename.ext",
    "                or: SET HLV=d:\\path\\filename.ext",
    "           where filename is your Halvoran color file.",
    "",
};

std::string FramedText(const std::string& text) {
    std::string padded = text;
    padded.resize(BoxTextWidth, ' ');
    return std::string(1, Vertical) + " " + padded + " " + Vertical;
}

std::array<std::string, 8> ExitBoxLines() {
    const std::string title = "Thank you for using";
    std::string top = std::string(1, TopLeft) + Horizontal + title;
    top.resize(BoxWidth - 1, Horizontal);
    top += TopRight;

    std::array<std::string, 8> lines;
    lines[0] = top;
    for (std::size_t i = 0; i < BoxTexts.size(); ++i) lines[i + 1] = FramedText(BoxTexts[i]);
    lines[7] = std::string(1, BottomLeft) + std::string(BoxWidth - 2, Horizontal) + BottomRight;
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

void ShowUsage() {
    SetTextMode();
    for (const char* line : UsageLines) PrintText(line, true);
    EndProgram(1);
}
