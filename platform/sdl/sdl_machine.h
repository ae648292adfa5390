// The SDL2 window machine behind screen_services.h.
#pragma once

#include <string>

// Keeps the file named on the command line (empty for none), opens the
// window and the sound. False, with the reason, when no window can be opened
// (no display, for one).
bool OpenMachine(const std::string& fileName, std::string& error);
