// The one record of the editor's state, owned by the shell for the whole run.
// Every command reads and changes its fields directly. It lives beside the
// table it holds, below the screen, so that the reader, the writer and the
// drawing can all take it; it holds plain values only.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "colors/color_table.h"
#include "colors/file_dialect.h"
#include "platform/screen_services.h"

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

// The working colour: a copy of a row that only Save stores. Filter and
// transmit ride along with red, green and blue: no command but Clear and a
// paste changes them.
struct EditColor {
    bool operator==(const EditColor&) const = default;
    float Red = 0.0f;
    float Green = 0.0f;
    float Blue = 0.0f;
    float Filter = 0.0f;
    float Transmit = 0.0f;
};

// One change of the working colour, kept for undo and redo.
struct ColorChange {
    EditColor Before;
    EditColor After;
    std::string What;  // what the change was, as a message names it
};

// The changes since the file was loaded (colors/color_history.h).
struct ColorHistory {
    std::deque<ColorChange> Undone;  // may be redone, the next one last
    std::deque<ColorChange> Done;    // may be undone, the latest last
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
    FileDialect Dialect = FileDialect::Declarations;
    CapsIndicatorState Caps;
    ColorHistory History;
    // What the last find looked for; F3 looks for it again.
    std::string FindText;
    // How colours reach the screen. Each load sets it from the file until
    // the user chooses one (the look key or --look): LookChosen. Before the
    // first load the screen is the written one, as it always was.
    ColorLook Look = ColorLook::Written;
    bool LookChosen = false;
    // The colour the preview sphere shows, which only Preview changes.
    EditColor PreviewColor;
    // Where included files are looked for after the including file's folder.
    std::vector<std::string> LibraryFolders;
};

// Start values: every button raised except Speed, StepSize 0.01, no colours.
void ResetEditorState(EditorState& state);
