// The panel as the editor's record shows it.
#pragma once

#include "app/editor_state.h"
#include "display/main_screen.h"

PanelView ViewOf(const EditorState& state);
// Redraws the panel with the buttons pressed since the last redraw sunken;
// they are raised again at the next.
void ShowPanel(EditorState& state);
