/*
 * Puts the table, position, step and buttons back to start values; colour and history stay.
 */
#include "app/editor_state.h"

void ResetEditorState(EditorState& state) {
    state.Pressed.reset();
    state.StepSize = FineStep;
    state.Table = ColorTable{};
    state.CurrentIndex = 0;
    state.LastInputFile.clear();
}

int ColorCount(const EditorState& state) { return RowCount(state.Table); }
