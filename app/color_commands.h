// The commands that change the working colour.
#pragma once

#include "app/editor_state.h"

// The command keys "R" "r" "G" "g" "B" "b".
void AdjustComponentCommand(EditorState& state, char key);
void SwitchStepCommand(EditorState& state);
void LightenCommand(EditorState& state);
void DarkenCommand(EditorState& state);
void ClearCommand(EditorState& state);
