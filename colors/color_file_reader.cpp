// Placeholder until this part is built.
#include "colors/color_file_reader.h"
#include "colors/file_dialogs.h"
#include "platform/text_files.h"
#include <cstdlib>
void ReadColorFile(EditorState& s) { while (!OpenRead(s.InputFileName)) InputFilePrompt(s); CloseRead(); s.LastInputFile = s.InputFileName; s.ColorCount = 1; s.CurrentIndex = 1; }
bool ReadItem(std::string&) { return false; }
void ParseColorLine(const std::string&, ColorTable&, int&, const std::string&) {}
std::string DialectForFileName(const std::string&) { return "QEN"; }
