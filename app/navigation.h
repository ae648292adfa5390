// Moving through the colours of the table, and the preview.
#pragma once

#include "colors/editor_state.h"

// EditColor = the numbers of row CurrentIndex, each rounded to single.
void LoadEditColor(EditorState& state);
void NextColorCommand(EditorState& state);
void PreviousColorCommand(EditorState& state);
void PreviewCommand(EditorState& state);
