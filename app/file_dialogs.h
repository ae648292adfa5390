// The dialogs on text row 12 through which the user reaches the colour files.
#pragma once

#include <string>

#include "colors/color_file_reader.h"
#include "app/editor_state.h"

// Save the EditColor under a typed name and comment.
void SaveDialog(EditorState& state);
// Load another input file, choose another output file, or both.
void FilesDialog(EditorState& state);
struct LoadShown {
    bool Loaded = false;
    // What the message line shows afterwards.
    std::string Message;
};
// Loads the named input file as Files, Input does (a name that does not open
// brings the input-file prompt). A file that opens but cannot be loaded
// leaves the loaded file, the table and the row as they were, with the buzz.
LoadShown LoadInputFile(EditorState& state, const std::string& fileName);
// Loads a file dropped on the window. A drop is no answer to a question:
// a name that cannot be opened as a colour file (missing, a folder, a pipe,
// a device), like a file that cannot be loaded, leaves everything as it was
// but for the message, with the buzz. Returns the message to show.
std::string LoadDroppedFile(EditorState& state, const std::string& fileName);
// The turn of a file dropped on the window: opened as Files, Both opens a
// typed name; one that cannot be loaded changes nothing but the message.
void DroppedFileCommand(EditorState& state);
// LoadColorFile of InputFileName; while the file cannot be opened the
// input-file prompt asks for another name (or ends the program). Returns
// how the last load went: loaded, or failed part-way.
LoadOutcome ReadColorFile(EditorState& state);
// Asks for another input file name after a failed open. Returns with a new
// InputFileName to try, or ends the program (usage text or exit box).
void InputFilePrompt(EditorState& state);
