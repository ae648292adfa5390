// The window: created once, shows the screen letterboxed and scaled with
// nearest-neighbour pixels.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/sdl/letterbox.h"

bool OpenWindow(std::string& error);
void CloseWindow();
// Shows the screen if it changed since it was last shown (or the window
// needs drawing anew).
void PresentScreen();
void ScreenNeedsPresenting();
// The 80 x 25 text screen in the window.
void PresentTextScreen();
void ToggleFullScreen();
// The screen's rectangle in window coordinates, where the mouse lives.
ContentRect MouseContentRect();
// Null while no window is open.
SDL_Window* WindowHandle();
