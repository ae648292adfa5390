// Window coordinates to the mouse driver's position: 0 to 639 across the
// screen's 320 pixels, 0 to 199 down.
#pragma once

#include "platform/sdl/letterbox.h"

struct DriverPosition {
    int Horizontal = 0;
    int Vertical = 0;
};

DriverPosition MapMouse(int windowX, int windowY, const ContentRect& content);

// SDL's button number (1 left, 2 middle, 3 right) as the driver's mask bit
// (1 left, 2 right, 4 middle); 0 for other buttons.
int ButtonMaskBit(int sdlButton);
