// Keyboard and mouse from SDL's event queue, the waits and their clock.
#pragma once

#include <cstdint>
#include <limits>

// Milliseconds on the clock of SDL's event time stamps.
std::int64_t NowMs();
// A wait without a time limit.
constexpr std::int64_t NoDeadline = std::numeric_limits<std::int64_t>::max();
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
