// Placeholder until this part is built.
#include "display/message_line.h"
#include <cstdlib>
void ShowMessage(int, const std::string&) {}
void ClearMessage(int) {}
