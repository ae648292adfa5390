// What the window shares with the desktop that the seam does not carry:
// its icon, and the drop events the event pump hands on.
#pragma once

#include <SDL.h>

void SetWindowIcon(SDL_Window* handle);
// Keeps a dropped file's name for TakeDroppedFile.
void TakeDrop(const SDL_DropEvent& drop);
