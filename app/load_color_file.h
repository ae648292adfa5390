// Loading the input file into the editor's table.
#pragma once

#include "app/editor_state.h"
#include "colors/color_file_reader.h"

// Reads InputFileName: its n colours become the table, CurrentIndex = 1,
// Dialect follows the name; the files it includes are looked for beside
// it, then in LibraryFolders. MessageText holds the load's note (LoadNote),
// empty when there is none. The file is read into a table of its own, which
// replaces the editor's only when the whole file has been read: on any other
// outcome the state is as it was, but for LastInputFile, set whenever the
// file opens. What the load read of the file's style is kept for the next
// save into it.
LoadOutcome LoadColorFile(EditorState& state);
