// The editor's one screen: set-up, the preview frame and the panel redraw.
#pragma once

#include "colors/editor_state.h"

// Graphics mode, mouse reset, PanelGray background, frame and fixed panels.
// Leaves the text colour at 7.
void SetUpScreen();
void DrawPreviewFrame();
// Title, every button by ButtonState, the MessageLine, the look's mark and
// the read-out in the look. Leaves the text colour at 8.
void RedrawPanel(EditorState& state);
