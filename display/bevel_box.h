// The bevelled rectangle every frame, panel and button is made of.
#pragma once

#include <cstdint>

// Raised for a positive depth, sunken for a negative one, a blanked fill for
// 0. depth comes back holding its magnitude, so a button drawn pressed (-1)
// is drawn raised at the next redraw unless it is pressed again.
void BevelBox(int x1, int y1, int x2, int y2, std::int16_t& depth);
