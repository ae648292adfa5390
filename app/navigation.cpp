// Placeholder until this part is built.
#include "app/navigation.h"
#include <cstdlib>
void LoadEditColor(EditorState&) {}
void NextColorCommand(EditorState&) {}
void PreviousColorCommand(EditorState&) {}
void PreviewCommand(EditorState&) {}
