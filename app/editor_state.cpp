#include "app/editor_state.h"

void ResetEditorState(EditorState& state) {
    state.Pressed.reset();
    state.StepSize = FineStep;
    state.ColorCount = 0;
    state.CurrentIndex = 0;
    state.LastInputFile.clear();
}
