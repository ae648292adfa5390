// The working colour as a swatch (palette entry 1) and as three numbers.
#pragma once

#include <cstdint>

#include "platform/screen_services.h"

// The swatch in the look, then the numbers. Leaves the text colour at 8.
void ShowColorReadout(float red, float green, float blue, ColorLook look);
