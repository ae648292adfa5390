// Reading the number at the start of a component text, as older files write
// them: blanks and line ends inside skipped, E or D exponents, &H and &O
// integers.
#pragma once

#include <string>

// The double value of the number at the start of the text; 0 when there is
// none. Saturates at the largest finite double.
double NumberFromText(const std::string& text);
