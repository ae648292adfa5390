// The window's title says which file is edited, where in it the user is, and
// where saves go.
#pragma once

#include <string>

#include "colors/editor_state.h"

// "QEN - FILE ROW/COUNT", then " -> OUTPUT" when saves go to another file.
std::string FilesTitle(const EditorState& state);
void ShowFilesInTitle(const EditorState& state);
