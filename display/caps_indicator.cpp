// Placeholder until this part is built.
#include "display/caps_indicator.h"
#include "platform/screen_services.h"
#include <cstdlib>
void UpdateCapsIndicator(CapsIndicatorState&) {}
std::string WaitForKey(CapsIndicatorState&) { std::string k; while (k.empty()) k = ReadKey(); return k; }
