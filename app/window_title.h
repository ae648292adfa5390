// The window's title says which file is edited and where saves go.
#pragma once

#include <string>

#include "colors/editor_state.h"

// "QEN - FILE", or "QEN - FILE -> OUTPUT" when saves go to another file.
std::string FilesTitle(const std::string& inputFile, const std::string& outputFile);
void ShowFilesInTitle(const EditorState& state);
