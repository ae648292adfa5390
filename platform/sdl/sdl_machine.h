// The SDL2 window machine behind screen_services.h.
#pragma once

#include <string>

#include "platform/screen_services.h"

// Keeps the file named on the command line (empty for none) and the start
// options, opens the window and the sound. False, with the reason, when no
// window can be opened (no display, for one).
bool OpenMachine(const std::string& fileName, const StartOptions& options, std::string& error);
