// The window's title says which file is edited, where in it the user is,
// where saves go, which look the colours are shown in, and the working
// colour's filter and transmit.
#pragma once

#include <string>

#include "app/editor_state.h"

// "QEN - FILE ROW/COUNT - as rendered", with " -> OUTPUT" after the count
// when saves go to another file, and " - filter 0.90 transmit 0.30" at the
// end for a working colour that has them (each only when not 0).
std::string FilesTitle(const EditorState& state);
// " - filter 0.90 transmit 0.30", or the one there is; empty for neither.
std::string SeeThroughTitle(const EditColor& color);
void ShowFilesInTitle(const EditorState& state);
