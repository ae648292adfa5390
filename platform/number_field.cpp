// Placeholder until this part is built.
#include "platform/number_field.h"
#include <cstdlib>
std::string FormatField(const std::string& f, float) { return f; }
