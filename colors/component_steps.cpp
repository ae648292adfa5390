/*
 * Moves a component by a signed amount and stops it at 0 or 1.
 */
#include "colors/component_steps.h"

namespace {

// The casts round each result to single precision before it is compared.
float Raised(float component, float amount) { return static_cast<float>(component + amount); }
float Lowered(float component, float amount) { return static_cast<float>(component - amount); }

}  // namespace

void StepComponent(float& amount, float& component) {
    // An amount of zero leaves the component as it is, without clamping.
    const int direction = amount > 0.0f ? 1 : (amount < 0.0f ? -1 : 0);
    // The direction is taken first, because the sign is lost here.
    if (direction < 0) amount = -amount;
    if (direction > 0) {
        const float sum = Raised(component, amount);
        // From 0.995, a step of 0.01 ends at 1, not 1.005.
        component = sum > 1.0f ? 1.0f : sum;
    } else if (direction < 0) {
        const float difference = Lowered(component, amount);
        component = difference < 0.0f ? 0.0f : difference;
    }
}

void SetAllComponents(float value, EditColor& color) {
    color.Red = value;
    color.Green = value;
    color.Blue = value;
}
