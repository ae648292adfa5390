// Placeholder until this part is built.
#include "app/command_input.h"
#include "platform/screen_services.h"
#include <cstdlib>
bool InsideHotSpot(const HotSpot& s, double x, double y) { return s.Left < x && x < s.Right && s.Top < y && y < s.Bottom; }
void WaitForCommand(EditorState& s) { do { s.CommandKey = ReadKey(); } while (s.CommandKey.empty()); }
void DispatchCommand(EditorState&) {}
std::string ChoicePrompt(EditorState&, std::span<const HotSpot>) { return {}; }
const std::array<HotSpot, 3> ClearQuestionSpots{};
const std::array<HotSpot, 3> FilesQuestionSpots{};
