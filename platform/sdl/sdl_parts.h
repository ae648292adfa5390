// What the SDL machine's files share: the window, the event pump, the sound
// and the clock.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/sdl/letterbox.h"

// Milliseconds on the clock of SDL's event time stamps.
std::int64_t NowMs();
// A wait without a time limit.
constexpr std::int64_t NoDeadline = std::numeric_limits<std::int64_t>::max();

// ---- sdl_window.cpp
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

// ---- sdl_desktop.cpp
void SetWindowIcon(SDL_Window* handle);
// Keeps a dropped file's name for TakeDroppedFile.
void TakeDrop(const SDL_DropEvent& drop);

// ---- sdl_events.cpp
void ResetInput();
// Takes every pending event; a close request ends the program through the
// exit box here.
void PumpEvents();
// Presents the screen, then sleeps on the event queue until an event comes
// or the moment until (NoDeadline: no limit), and takes the events.
void WaitForEvents(std::int64_t until);
// Shows the text screen in the window until the moment until, a key, a click
// or a request to close.
void ShowTextScreenUntil(std::int64_t until);

// ---- sdl_audio.cpp
void CloseSound();
// When the open sound device is next to be looked at (NoDeadline when none
// is open).
std::int64_t SoundDeadline();
// Closes the device once its last tone has sounded.
void CloseSoundWhenDrained();
