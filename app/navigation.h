// Moving through the colours of the table, and the preview.
#pragma once

#include "app/editor_state.h"

// EditColor = the numbers of row CurrentIndex, each rounded to single.
void LoadEditColor(EditorState& state);
// Makes row the current row and shows it: its colour becomes the working
// colour, its name the message, and the button shows pressed.
void ShowRow(EditorState& state, int row, ButtonId pressed);
void NextColorCommand(EditorState& state);
void PreviousColorCommand(EditorState& state);
// Home and End; PgUp and PgDn go ten rows. They stop at the ends.
void FirstColorCommand(EditorState& state);
void LastColorCommand(EditorState& state);
void PageBackCommand(EditorState& state);
void PageOnCommand(EditorState& state);
void PreviewCommand(EditorState& state);
