// The SDL2 window machine behind screen_services.h.
#pragma once

#include <string>

// Keeps the command line, opens the window and the sound. False, with the
// reason, when no window can be opened (no display, for one).
bool OpenMachine(int argc, const char* const* argv, std::string& error);
