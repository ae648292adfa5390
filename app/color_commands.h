// The commands that change the working colour, and the two sounds.
#pragma once

#include "app/editor_state.h"

// Moves the component by the amount, clamped to 0 and 1; the amount comes
// back holding its absolute value.
void StepComponent(float& amount, float& component);
void SetAllComponents(float value, EditColor& color);

void ChirpSound();
void BuzzSound();

// The command keys "R" "r" "G" "g" "B" "b".
void AdjustComponentCommand(EditorState& state, char key);
void SwitchStepCommand(EditorState& state);
void LightenCommand(EditorState& state);
void DarkenCommand(EditorState& state);
void ClearCommand(EditorState& state);
