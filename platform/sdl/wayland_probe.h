// A look at the Wayland compositor before SDL is let at it: SDL's Wayland
// driver crashes on a compositor without a seat (a headless one), and a
// window there could take no key anyway.
#pragma once

#include <string>

// Empty when the compositor named by the environment (WAYLAND_DISPLAY,
// "wayland-0" without it) answers and offers what a window needs: the
// compositor, shared memory, the desktop shell and a seat. Else why not, in
// a few words.
std::string WaylandShortcoming();
