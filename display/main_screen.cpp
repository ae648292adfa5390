/*
 * Draws the panel in two stages: SetUpScreen sets the graphics mode, one palette entry, the fixed
 * panels and the files label, then RedrawPanel paints the rest from a PanelView and the pressed
 * flags. The cursor and text colour are state shared through the screen services, so a print takes
 * the colour set last and the order of calls matters.
 */
#include "display/main_screen.h"

#include <array>
#include <string>

#include "colors/component_steps.h"
#include "display/bevel_box.h"
#include "display/color_entry.h"
#include "display/color_readout.h"
#include "display/message_line.h"
#include "display/panel_layout.h"
#include "platform/screen_services.h"

namespace {

constexpr int DarkText = 8;
constexpr int GrayText = 7;

constexpr std::array<ButtonId, 8> AdjustmentButtons{
    RedUpButton,   GreenUpButton,   BlueUpButton,   LightenButton,
    RedDownButton, GreenDownButton, BlueDownButton, DarkenButton,
};
constexpr std::array<ButtonId, 3> CommandButtons{PreviewButton, SaveButton, ClearButton};

void DrawBox(const ScreenBox& box, std::int16_t depth) { BevelBox(box.X1, box.Y1, box.X2, box.Y2, depth); }

void PrintAt(int row, int column, std::string_view text) {
    MoveCursor(row, column);
    PrintText(std::string(text), false);
}

// Depth 1 or -1 draws a single outline and no fill, so what is inside stays; RedrawPanel counts on
// this for the files button, whose label it does not print again.
void DrawButtonBox(ButtonId id, bool pressed) {
    DrawBox(PanelButtons[id].Box, static_cast<std::int16_t>(pressed ? -1 : 1));
}

void DrawButton(ButtonId id, bool pressed) {
    const PanelButton& button = PanelButtons[id];
    DrawButtonBox(id, pressed);
    SetTextColor(button.Colour);
    PrintAt(button.Row, button.Column, button.Label);
}

void DrawTitle() {
    SetTextColor(DarkText);
    PrintAt(TitleRow, TitleColumn, TitleText);
    for (int k = 1; k <= 3; ++k) {
        const int colour = TitleLineColors[k - 1];
        // Each line is 2 pixels lower and 4 shorter than the one before: k = 1 runs 50 to 73 and
        // 246 to 269 at y 170, k = 3 runs 58 to 73 and 246 to 261 at y 174.
        const int y = 168 + 2 * k;
        DrawLine(46 + 4 * k, y, 73, y, colour);
        DrawLine(246, y, 273 - 4 * k, y, colour);
    }
}

// Sunken at the slow step, raised at the fast one; other step sizes print
// nothing and show the box as pressed says.
bool ShowSpeed(float stepSize, bool pressed) {
    const PanelButton& speed = PanelButtons[SpeedButton];
    MoveCursor(speed.Row, speed.Column);
    // Compared exactly: a step size merely close to either constant falls through to pressed.
    if (stepSize == CoarseStep) {
        PrintText("Fast", false);
        return false;
    }
    if (stepSize == FineStep) {
        PrintText("Slow", false);
        return true;
    }
    return pressed;
}

void ShowLookMark(ColorLook look) {
    SetTextColor(DarkText);
    PrintAt(LookMarkRow, LookMarkColumn, look == ColorLook::Rendered ? LookMarkText : NoLookMarkText);
}

}  // namespace

void SetUpScreen() {
    SetGraphicsMode();
    ResetMouse();
    SetPaletteEntry(PanelGrayIndex, PaletteValue(PanelGrayLevel, PanelGrayLevel, PanelGrayLevel));
    for (const FixedPanel& panel : FixedPanels) DrawBox(panel.Box, panel.Depth);
    PrintFilesLabel();
    DrawBox(PanelButtons[SpeedButton].Box, -1);
}

void PrintFilesLabel() {
    const PanelButton& files = PanelButtons[FilesButton];
    SetTextColor(files.Colour);
    PrintAt(files.Row, files.Column, files.Label);
    SetTextColor(GrayText);
}

void DrawPreviewFrame() { DrawBox(PreviewFrame, -1); }

void RedrawPanel(const PanelView& view, PressedButtons pressed) {
    DrawTitle();
    DrawButton(QuitButton, pressed[QuitButton]);
    // ShowSpeed runs first, as the argument, so the word is printed before the outline, in the
    // colour the quit button's label left.
    DrawButtonBox(SpeedButton, ShowSpeed(view.StepSize, pressed[SpeedButton]));
    DrawButtonBox(FilesButton, pressed[FilesButton]);
    DrawButton(PreviousButton, pressed[PreviousButton]);
    DrawButton(NextButton, pressed[NextButton]);
    ShowMessage(MessageRow, std::string(view.Message));
    for (ButtonId id : AdjustmentButtons) DrawButton(id, pressed[id]);
    SetTextColor(DarkText);
    for (ButtonId id : CommandButtons) DrawButton(id, pressed[id]);
    ShowLookMark(view.Look);
    SetTextColor(GrayText);
    // Sets text colours of its own, so a redraw ends at 8, not GrayText.
    ShowColorReadout(view.Color.Red, view.Color.Green, view.Color.Blue, view.Look);
}
