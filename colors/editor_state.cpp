/*
 * Sets some fields to their start values; others, such as Table and History, keep their contents.
 */
#include "colors/editor_state.h"

void ResetEditorState(EditorState& state) {
    state.ButtonState.fill(1);
    state.ButtonState[SpeedButton] = -1;
    state.StepSize = 0.01f;
    state.ColorCount = 0;
    state.CurrentIndex = 0;
    state.LastInputFile.clear();
}
