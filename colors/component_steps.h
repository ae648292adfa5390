// The arithmetic of colour components, each 0 to 1 in single precision.
#pragma once

#include "colors/edit_color.h"

// The two step sizes of the component keys (the Speed button switches).
inline constexpr float FineStep = 0.01f;
inline constexpr float CoarseStep = 0.1f;

// Moves the component by the amount, clamped to 0 and 1; the amount comes
// back holding its absolute value.
void StepComponent(float& amount, float& component);
void SetAllComponents(float value, EditColor& color);
