// Placeholder until this part is built.
#include "platform/line_entry.h"
#include "platform/screen_services.h"
#include <cstdlib>
std::string ReadLine(bool) { std::string t; for (;;) { std::string k = ReadKey(); if (k == "\r") return t; if (k.size() == 1) t += k; } }
