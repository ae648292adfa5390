// Where everything on the editor's screen stands: the fixed panels, the
// buttons with their labels, the title and its coloured lines.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "platform/key_texts.h"

// Outer corners, both included.
struct ScreenBox {
    int X1;
    int Y1;
    int X2;
    int Y2;
};

struct PanelButton {
    ScreenBox Box;
    std::string_view Label;
    int Row;
    int Column;
    int Colour;
    std::string_view Key;  // what a left click inside the box gives
};

// The buttons, in the order of PanelButtons.
enum ButtonId : int {
    RedUpButton,
    GreenUpButton,
    BlueUpButton,
    LightenButton,
    RedDownButton,
    GreenDownButton,
    BlueDownButton,
    DarkenButton,
    PreviewButton,
    SaveButton,
    ClearButton,
    PreviousButton,
    NextButton,
    FilesButton,
    QuitButton,
    SpeedButton,
    ButtonCount
};

// The buttons a redraw shows pressed (sunken); every other one is raised.
using PressedButtons = std::bitset<ButtonCount>;

// Characters 24 and 25 are the up and down arrows. The Files label is
// printed apart (PrintFilesLabel), the Speed label by the redraw.
constexpr std::array<PanelButton, ButtonCount> PanelButtons{{
    {{13, 101, 40, 113}, "R\x18", 14, 3, 4, "R"},
    {{13, 117, 40, 129}, "G\x18", 16, 3, 2, "G"},
    {{13, 133, 40, 145}, "B\x18", 18, 3, 3, "B"},
    {{13, 149, 40, 161}, "Ltn", 20, 3, 8, "L"},
    {{46, 101, 73, 113}, "r\x19", 14, 7, 4, "r"},
    {{46, 117, 73, 129}, "g\x19", 16, 7, 2, "g"},
    {{46, 133, 73, 145}, "b\x19", 18, 7, 3, "b"},
    {{46, 149, 73, 161}, "Dkn", 20, 7, 8, "D"},
    {{246, 101, 306, 113}, "Preview", 14, 32, 8, "P"},
    {{246, 117, 306, 129}, "Save", 16, 32, 8, "S"},
    {{246, 133, 306, 145}, "Clear", 18, 32, 8, "C"},
    {{246, 149, 273, 161}, "<<", 20, 32, 8, UpKey},
    {{278, 149, 306, 161}, ">>", 20, 37, 8, DownKey},
    {{60, 182, 138, 192}, "[F]=Files", 24, 9, 8, "F"},
    {{148, 182, 234, 192}, "[ESC] Quit", 24, 20, 8, EscKey},
    {{278, 182, 314, 192}, "", 24, 36, 8, "+"},
}};

// The boxes the screen set-up draws before the Files label, in order, with
// their constant depths.
struct FixedPanel {
    ScreenBox Box;
    std::int16_t Depth;
};

constexpr std::array<FixedPanel, 5> FixedPanels{{
    {{1, 1, 319, 198}, 1},   // outer frame
    {{6, 5, 314, 18}, -1},   // read-out bar
    {{6, 25, 314, 71}, -1},  // swatch well
    {{6, 78, 314, 176}, 1},  // control panel
    {PanelButtons[FilesButton].Box, 1},
}};

constexpr ScreenBox PreviewFrame{80, 101, 240, 161};

// A left click strictly inside the area (a box's frame lines excluded)
// gives the key. In the screen's pixels; a bound may lie between two.
struct ClickArea {
    double Left;
    double Top;
    double Right;
    double Bottom;
    std::string_view Key;
};

constexpr ClickArea AreaOf(const ScreenBox& box, std::string_view key) {
    return {double(box.X1), double(box.Y1), double(box.X2), double(box.Y2), key};
}

// The command loop's click areas: every button's drawn box, then the
// preview picture, which previews too.
constexpr int CommandAreaCount = ButtonCount + 1;
constexpr std::array<ClickArea, CommandAreaCount> CommandAreas = [] {
    std::array<ClickArea, CommandAreaCount> areas{};
    for (std::size_t i = 0; i < PanelButtons.size(); ++i) {
        areas[i] = AreaOf(PanelButtons[i].Box, PanelButtons[i].Key);
    }
    areas[ButtonCount] = AreaOf(PreviewFrame, "P");
    return areas;
}();

// The answer words of the two questions on text row 12 (y 88 to 95, with its
// frame).
constexpr double QuestionTop = 84;
constexpr double QuestionBottom = 96;

constexpr std::array<ClickArea, 3> ClearQuestionAreas{{
    {57.5, QuestionTop, 75, QuestionBottom, "W"},
    {120, QuestionTop, 137.5, QuestionBottom, "G"},
    {200, QuestionTop, 220, QuestionBottom, "B"},
}};

constexpr std::array<ClickArea, 3> FilesQuestionAreas{{
    {57.5, QuestionTop, 75, QuestionBottom, "I"},
    {120, QuestionTop, 137.5, QuestionBottom, "O"},
    {217.5, QuestionTop, 235, QuestionBottom, "B"},
}};

constexpr std::string_view TitleText = "QEN:Mirovandeliquary";
constexpr int TitleRow = 22;
constexpr int TitleColumn = 11;
// Line k (1 to 3) of each pair: y = 168 + 2k, left from x = 46 + 4k to 73,
// right from x = 246 to 273 - 4k.
constexpr std::array<int, 3> TitleLineColors{4, 2, 3};

// The mark of the "as rendered" look, in the bottom strip between Quit and
// Speed; as written its cells are blank, as they always were.
constexpr std::string_view LookMarkText = "sRGB";
constexpr std::string_view NoLookMarkText = "    ";
constexpr int LookMarkRow = 24;
constexpr int LookMarkColumn = 31;

// The palette entry the screen set-up writes; 7 holds the same gray from the
// start, so blanks erase on the panel.
constexpr int PanelGrayIndex = 0;
constexpr float PanelGrayLevel = 0.66f;
