// Placeholder until this part is built.
#include "display/main_screen.h"
#include "platform/screen_services.h"
#include <cstdlib>
void SetUpScreen() { SetGraphicsMode(); ResetMouse(); }
void DrawPreviewFrame() {}
void RedrawPanel(EditorState&) {}
