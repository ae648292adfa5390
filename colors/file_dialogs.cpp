// Placeholder until this part is built.
#include "colors/file_dialogs.h"
#include "app/endings.h"
#include <cstdlib>
void SaveDialog(EditorState&) {}
void FilesDialog(EditorState&) {}
void InputFilePrompt(EditorState&) { ShowUsage(); }
