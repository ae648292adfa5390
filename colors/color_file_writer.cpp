// Placeholder until this part is built.
#include "colors/color_file_writer.h"
#include <cstdlib>
std::string DeclarationLine(const std::string&, float, float, float, const std::string&) { return {}; }
AppendOutcome AppendColor(EditorState&, std::string&, float, float, float, const std::string&) { return AppendOutcome::EmptyName; }
