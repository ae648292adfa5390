// The shade ramp that colours the preview's sphere through palette entries
// 18 to 255.
#pragma once

#include "platform/screen_services.h"

// Writes palette entries 17 to 255 and nothing else: as written the 6-bit
// ramp in 18 to 255 (17 keeps its gray), as rendered the colour lit by each
// entry's level of the picture.
void BuildShadeRamp(float red, float green, float blue, ColorLook look);
// DrawPreviewFrame, then BuildShadeRamp.
void PreparePreview(float red, float green, float blue, ColorLook look);
