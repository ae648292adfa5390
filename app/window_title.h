// The window's title says which file is edited, where in it the user is,
// where saves go and which look the colours are shown in.
#pragma once

#include <string>

#include "colors/editor_state.h"

// "QEN - FILE ROW/COUNT - as rendered", with " -> OUTPUT" after the count
// when saves go to another file.
std::string FilesTitle(const EditorState& state);
void ShowFilesInTitle(const EditorState& state);
