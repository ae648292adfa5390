#pragma once

#include <string>
#include <vector>

// What the Wayland compositor of the session is to the editor.
enum class WaylandUse {
    Unusable,   // none answers, or it lacks what a window needs
    Usable,     // answers, but the session does not name it
    Preferred,  // the session's own display (WAYLAND_DISPLAY): native windows
};

// SDL's video drivers that show a window to someone, comma-separated in
// SDL's order of preference, except that Wayland goes first when preferred
// and is left out when unusable. Left to itself SDL falls back to drivers
// that draw nowhere, and the editor would run unseen.
std::string VisibleVideoDrivers(const std::vector<std::string>& available, WaylandUse wayland = WaylandUse::Usable);

// True when a driver list the user gave (SDL_VIDEODRIVER) names Wayland.
bool NamesWayland(const std::string& drivers);

// The drivers SDL_VIDEODRIVER names; empty when it is unset or set but
// empty, and the editor chooses.
std::string NamedVideoDrivers(const char* environmentValue);
