// The dialogs on text row 12 through which the user reaches the colour files.
#pragma once

#include <string>

#include "colors/editor_state.h"

// Save the EditColor under a typed name and comment.
void SaveDialog(EditorState& state);
// Load another input file, choose another output file, or both.
void FilesDialog(EditorState& state);
// Loads the named input file as Files, Input does (a name that does not open
// brings the input-file prompt). Returns the message to show afterwards.
std::string LoadInputFile(EditorState& state, const std::string& fileName);
// LoadColorFile of InputFileName; while the file cannot be opened the
// input-file prompt asks for another name (or ends the program).
void ReadColorFile(EditorState& state);
// Asks for another input file name after a failed open. Returns with a new
// InputFileName to try, or ends the program (usage text or exit box).
void InputFilePrompt(EditorState& state);
