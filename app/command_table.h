// The command loop's keys and what each runs.
#pragma once

#include "app/editor_state.h"

// Runs the command of CommandKey ("Invalid keypress" for a key of none), and
// keeps a change of the working colour it makes in the undo history.
void DispatchCommand(EditorState& state);
