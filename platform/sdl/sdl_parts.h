// What the SDL machine's files share: the window, the event pump, the sound
// and the clock.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/sdl/letterbox.h"

// Milliseconds on the clock of SDL's event time stamps.
std::int64_t NowMs();

// ---- sdl_window.cpp
bool OpenWindow(std::string& error);
void CloseWindow();
// Shows the screen if it changed since it was last shown (or the window
// needs drawing anew).
void PresentScreen();
void ScreenNeedsPresenting();
void ToggleFullScreen();
// The screen's rectangle in window coordinates, where the mouse lives.
ContentRect MouseContentRect();
// Null while no window is open.
SDL_Window* WindowHandle();

// ---- sdl_desktop.cpp
void SetWindowIcon(SDL_Window* handle);
// Keeps a dropped file's name for TakeDroppedFile.
void TakeDrop(const SDL_DropEvent& drop);

// ---- sdl_events.cpp
void ResetInput();
// Takes every pending event; a close request ends the program through the
// exit box here.
void PumpEvents();
// Presents the screen, then sleeps on the event queue for at most ms
// milliseconds (less when an event comes) and takes the events.
void WaitForEvents(std::int64_t ms);
// The longest single sleep of WaitForEvents while idle.
constexpr std::int64_t IdleWaitMs = 10;

// ---- sdl_audio.cpp
void OpenSound();
void CloseSound();
