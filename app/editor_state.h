// The one record of the editor's state, owned by the shell for the whole run.
// Every command reads and changes its fields directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "colors/color_table.h"

// ButtonState entries, in this order.
enum ButtonId : int {
    RedUpButton,
    GreenUpButton,
    BlueUpButton,
    RedDownButton,
    GreenDownButton,
    BlueDownButton,
    LightenButton,
    DarkenButton,
    PreviewButton,
    SaveButton,
    ClearButton,
    FilesButton,
    SpeedButton,
    PreviousButton,
    NextButton,
    ButtonCount
};

// The working colour: a copy of a row that only Save stores.
struct EditColor {
    float Red = 0.0f;
    float Green = 0.0f;
    float Blue = 0.0f;
};

// The preview rectangle (80, 101) to (240, 161) sized: 4 + 161 * 61 bytes as
// (9825 - 1) / 2 words.
constexpr int PictureWords = 4912;
using PictureBuffer = std::array<std::uint16_t, PictureWords>;

// Caps Lock indicator memory: kept for the whole run, never reset.
struct CapsIndicatorState {
    bool CapsWasOn = false;
    bool CapsDrawn = false;
};

struct EditorState {
    std::string InputFileName;
    std::string OutputFileName;
    std::string LastInputFile;
    ColorTable Table;
    int ColorCount = 0;
    int CurrentIndex = 0;
    EditColor Color;
    float StepSize = 0.01f;
    std::string MessageText;
    std::string CommandKey;
    std::array<std::int16_t, ButtonCount> ButtonState{};
    PictureBuffer Picture{};
    // "QEN" reads declaration lines, "ZOL" palette map lines.
    std::string FileDialect = "QEN";
    CapsIndicatorState Caps;
};

// The fixed key texts.
inline const std::string EscKey = std::string(1, '\x1b');
inline const std::string EnterKey = std::string(1, '\r');
inline const std::string UpKey = std::string{'\0', char(72)};
inline const std::string DownKey = std::string{'\0', char(80)};
inline const std::string LeftKey = std::string{'\0', char(75)};
inline const std::string RightKey = std::string{'\0', char(77)};
// Not a key: the command key of a turn that takes a file dropped on the
// window (no PC key has scan code 254).
inline const std::string DroppedFileKey = std::string{'\0', static_cast<char>(254)};

// Start values: every button raised except Speed, StepSize 0.01, no colours.
void ResetEditorState(EditorState& state);
