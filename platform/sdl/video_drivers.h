#pragma once

#include <string>
#include <vector>

// SDL's video drivers that show a window to someone, comma-separated in
// SDL's order of preference. Left to itself SDL falls back to drivers that
// draw nowhere, and the editor would run unseen.
std::string VisibleVideoDrivers(const std::vector<std::string>& available);

// The drivers SDL_VIDEODRIVER names; empty when it is unset or set but
// empty, and the editor chooses.
std::string NamedVideoDrivers(const char* environmentValue);
