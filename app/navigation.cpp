#include "app/navigation.h"

#include <algorithm>

#include "app/show_panel.h"
#include "display/message_line.h"
#include "display/preview_picture.h"
#include "display/shade_ramp.h"

namespace {

bool RowInTable(const EditorState& state, int row) { return row >= 1 && row <= RowCount(state.Table); }

// The name shown for the current row; none while no row is current.
std::string CurrentName(const EditorState& state) {
    if (!RowInTable(state, state.CurrentIndex)) return {};
    return std::string(RowName(state.Table, state.CurrentIndex));
}

// Page steps go this many rows.
constexpr int PageRows = 10;

// Moves to the row, clamped to the table, as Next and Previous show theirs.
// An empty table has no row to go to: nothing changes.
void MoveToRow(EditorState& state, int row, ButtonId pressed) {
    if (ColorCount(state) < 1) return;
    ShowRow(state, std::clamp(row, 1, ColorCount(state)), pressed);
}

}  // namespace

void ShowRow(EditorState& state, int row, ButtonId pressed) {
    ClearMessage(MessageRow);
    state.CurrentIndex = row;
    // An empty table has no row to show: colour and message stay.
    if (RowInTable(state, row)) {
        LoadEditColor(state);
        state.MessageText = CurrentName(state);
    }
    state.Pressed.set(pressed);
    ShowPanel(state);
}

void FirstColorCommand(EditorState& state) { MoveToRow(state, 1, PreviousButton); }

void LastColorCommand(EditorState& state) { MoveToRow(state, ColorCount(state), NextButton); }

void PageBackCommand(EditorState& state) { MoveToRow(state, state.CurrentIndex - PageRows, PreviousButton); }

void PageOnCommand(EditorState& state) { MoveToRow(state, state.CurrentIndex + PageRows, NextButton); }

void LoadEditColor(EditorState& state) {
    if (!RowInTable(state, state.CurrentIndex)) return;
    const RowTexts row = TableRowTexts(state.Table, state.CurrentIndex);
    float* parts[] = {&state.Color.Red, &state.Color.Green, &state.Color.Blue, &state.Color.Filter,
                      &state.Color.Transmit};
    for (std::size_t n = 0; n < ColorParts; ++n) *parts[n] = ToSingle(PartValue(row.Parts[n]));
}

void NextColorCommand(EditorState& state) {
    const int row = state.CurrentIndex + 1;
    ShowRow(state, row > ColorCount(state) ? 1 : row, NextButton);
}

void PreviousColorCommand(EditorState& state) {
    ClearMessage(MessageRow);
    state.CurrentIndex = state.CurrentIndex - 1;
    if (state.CurrentIndex < 1) state.CurrentIndex = ColorCount(state);
    // An empty table has no row to show: colour and message stay.
    if (ColorCount(state) > 0) {
        LoadEditColor(state);
        state.MessageText = CurrentName(state);
    }
    state.Pressed.set(PreviousButton);
    ShowPanel(state);
}

void PreviewCommand(EditorState& state) {
    state.Pressed.set(PreviewButton);
    ShowPanel(state);
    // The picture changes through its palette entries alone.
    state.PreviewColor = state.Color;
    BuildShadeRamp(state.Color.Red, state.Color.Green, state.Color.Blue, state.Look);
    state.MessageText = CurrentName(state);
    ClearMessage(MessageRow);
}
