// The look the editor shows colours in: which one a loaded file opens in,
// the key that switches it, and the sphere and title that follow it.
#pragma once

#include "app/editor_state.h"

// As written for a file of the older style (the writer saves into it without
// ";") and for a palette map, whose numbers are screen levels; as rendered
// for every other file.
ColorLook LookOfLoadedFile(EditorState& state);
// At the start: the look --look gives, chosen for the whole run.
void TakeGivenLook(EditorState& state);
// After a load: the file's look, unless the user chose one in this run.
// True when the look changed.
bool TakeLookOfFile(EditorState& state);
// The sphere's ramp and the title in the state's look; the swatch and the
// mark follow at the next redraw.
void ShowLook(const EditorState& state);
// A and a: the other look, for the rest of the run.
void SwitchLookCommand(EditorState& state);
