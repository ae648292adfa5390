// The bevelled rectangle every frame, panel and button is made of.
#pragma once

#include <cstdint>

// Raised for a positive depth, sunken for a negative one, a blanked fill for
// 0; the magnitude is the number of outlines.
void BevelBox(int x1, int y1, int x2, int y2, std::int16_t depth);
