// Placeholder until this part is built.
#include "app/color_commands.h"
#include <cstdlib>
void StepComponent(float&, float&) {}
void SetAllComponents(float, EditColor&) {}
void ChirpSound() {}
void BuzzSound() {}
void AdjustComponentCommand(EditorState&, char) {}
void SwitchStepCommand(EditorState&) {}
void LightenCommand(EditorState&) {}
void DarkenCommand(EditorState&) {}
void ClearCommand(EditorState&) {}
