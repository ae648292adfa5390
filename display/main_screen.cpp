/*
 * Paints the fixed frames once at set-up, then repaints title, buttons, message and read-out from
 * the editor state on request. A button's box normally takes its depth from ButtonState, and
 * BevelBox writes the magnitude back, so drawing a pressed button also releases it for the next
 * redraw. The text colour is shared by all these calls, so their order matters: a call that sets
 * none prints in the colour left before it.
 */
#include "display/main_screen.h"

#include <array>
#include <string>

#include "display/bevel_box.h"
#include "display/color_readout.h"
#include "display/message_line.h"
#include "display/panel_layout.h"
#include "platform/screen_services.h"

namespace {

constexpr int DarkText = 8;
constexpr int GrayText = 7;

constexpr std::array<PanelButtonId, 8> AdjustmentButtons{
    RedUpPanel,   GreenUpPanel,   BlueUpPanel,   LightenPanel,
    RedDownPanel, GreenDownPanel, BlueDownPanel, DarkenPanel,
};
constexpr std::array<PanelButtonId, 3> CommandButtons{PreviewPanel, SavePanel, ClearPanel};

void DrawBox(const ScreenBox& box, std::int16_t& depth) { BevelBox(box.X1, box.Y1, box.X2, box.Y2, depth); }

void PrintAt(int row, int column, std::string_view text) {
    MoveCursor(row, column);
    PrintText(std::string(text), false);
}

// The box in the look its ButtonState entry holds (which the box puts back
// to +1).
void DrawButtonBox(EditorState& state, PanelButtonId id) {
    const PanelButton& button = PanelButtons[id];
    // A button marked AlwaysRaised has no entry in the state, so the depth written back lands in
    // this local.
    std::int16_t raised = 1;
    std::int16_t& depth = button.State == AlwaysRaised ? raised : state.ButtonState[button.State];
    DrawBox(button.Box, depth);
}

void DrawButton(EditorState& state, PanelButtonId id) {
    const PanelButton& button = PanelButtons[id];
    DrawButtonBox(state, id);
    SetTextColor(button.Colour);
    PrintAt(button.Row, button.Column, button.Label);
}

void DrawTitle() {
    SetTextColor(DarkText);
    PrintAt(TitleRow, TitleColumn, TitleText);
    for (int k = 1; k <= 3; ++k) {
        const int colour = TitleLineColors[k - 1];
        // For k = 1 the pair lies at y = 170, from 50 to 73 and from 246 to 269; for k = 3 at y =
        // 174, from 58 to 73 and from 246 to 261.
        const int y = 168 + 2 * k;
        DrawLine(46 + 4 * k, y, 73, y, colour);
        DrawLine(246, y, 273 - 4 * k, y, colour);
    }
}

// Other step sizes print nothing and leave the Speed entry as it is.
void ShowSpeed(EditorState& state) {
    const PanelButton& speed = PanelButtons[SpeedPanel];
    MoveCursor(speed.Row, speed.Column);
    // The comparison is exact, so a step merely close to FastStep does not match.
    if (state.StepSize == FastStep) {
        PrintText("Fast", false);
        state.ButtonState[SpeedButton] = 1;
    } else if (state.StepSize == SlowStep) {
        PrintText("Slow", false);
        state.ButtonState[SpeedButton] = -1;
    }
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
    for (const FixedPanel& panel : FixedPanels) {
        // BevelBox writes to its depth argument, so the constant table needs a copy.
        std::int16_t depth = panel.Depth;
        DrawBox(panel.Box, depth);
    }
    const PanelButton& files = PanelButtons[FilesPanel];
    SetTextColor(files.Colour);
    PrintAt(files.Row, files.Column, files.Label);
    SetTextColor(GrayText);
    std::int16_t sunken = -1;
    DrawBox(PanelButtons[SpeedPanel].Box, sunken);
}

void DrawPreviewFrame() {
    std::int16_t sunken = -1;
    DrawBox(PreviewFrame, sunken);
}

void RedrawPanel(EditorState& state) {
    DrawTitle();
    DrawButton(state, QuitPanel);
    // Must precede the box: it stores the depth that DrawButtonBox then draws and resets. The word
    // takes colour 8 from the Quit label, and the outline leaves it intact.
    ShowSpeed(state);
    DrawButtonBox(state, SpeedPanel);
    DrawButtonBox(state, FilesPanel);
    DrawButton(state, PreviousPanel);
    DrawButton(state, NextPanel);
    ShowMessage(MessageRow, state.MessageText);
    for (PanelButtonId id : AdjustmentButtons) DrawButton(state, id);
    SetTextColor(DarkText);
    for (PanelButtonId id : CommandButtons) DrawButton(state, id);
    ShowLookMark(state.Look);
    SetTextColor(GrayText);
    ShowColorReadout(state.Color.Red, state.Color.Green, state.Color.Blue, state.Look);
}
