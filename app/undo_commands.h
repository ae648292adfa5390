// Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z): the working colour back as it was
// before its latest change, and forward again. The row shown stays.
#pragma once

#include "app/editor_state.h"

void UndoCommand(EditorState& state);
void RedoCommand(EditorState& state);
