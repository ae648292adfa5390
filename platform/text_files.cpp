// Placeholder until this part is built.
#include "platform/text_files.h"
#include <cstdlib>
bool OpenRead(const std::string&) { return false; }
bool AtEnd() { return true; }
int PeekByte() { return -1; }
int ReadByte() { return -1; }
void CloseRead() {}
bool OpenAppend(const std::string&) { return false; }
void WriteText(const std::string&) {}
void WriteLineEnd() {}
bool CloseAppend() { return false; }
