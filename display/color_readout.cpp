// Placeholder until this part is built.
#include "display/color_readout.h"
#include <cstdlib>
std::int32_t PaletteValue(float, float, float) { return 0; }
void ShowColorReadout(float, float, float) {}
