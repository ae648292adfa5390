// The window's title says which file is edited, where saves go and which
// look the colours are shown in.
#pragma once

#include <string>

#include "colors/editor_state.h"

// "QEN - FILE - as rendered", or "QEN - FILE -> OUTPUT - as written" when
// saves go to another file.
std::string FilesTitle(const std::string& inputFile, const std::string& outputFile, ColorLook look);
void ShowFilesInTitle(const EditorState& state);
