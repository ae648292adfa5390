/*
 * Draws the panel from the state, then forgets which buttons were pressed.
 */
#include "app/show_panel.h"

PanelView ViewOf(const EditorState& state) { return {state.Color, state.StepSize, state.MessageText, state.Look}; }

void ShowPanel(EditorState& state) {
    RedrawPanel(ViewOf(state), state.Pressed);
    state.Pressed.reset();
}
