// Placeholder until this part is built.
#include "display/bevel_box.h"
#include <cstdlib>
void BevelBox(int, int, int, int, std::int16_t& depth) { if (depth < 0) depth = std::int16_t(-depth); }
