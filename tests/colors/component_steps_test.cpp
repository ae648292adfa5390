/*
 * Checks one step of a colour component: StepComponent adds the amount to the component, clamps
 * the sum to the range 0 to 1, and leaves the amount without its sign, handing both results back
 * through its two arguments.
 */
#include <gtest/gtest.h>

#include "colors/component_steps.h"

namespace {

TEST(StepComponent, MovesByTheAmountClampsAndLeavesItsMagnitude) {
    struct Case {
        float Amount, Component, Expected;
    };
    const Case cases[] = {
        {0.1f, 0.95f, 1.0f},
        {-0.1f, 0.05f, 0.0f},
        {0.01f, 0.5f, static_cast<float>(0.5f + 0.01f)},
        {-0.01f, 0.5f, static_cast<float>(0.5f - 0.01f)},
        {0.0f, 0.5f, 0.5f},
        {-0.01f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Amount) + " on " + testing::PrintToString(c.Component));
        float amount = c.Amount;
        float component = c.Component;
        StepComponent(amount, component);
        EXPECT_EQ(component, c.Expected) << c.Amount << " on " << c.Component;
        // A step of -0.1 leaves 0.1 behind, so a caller that steps down twice has to set the sign
        // again before the second step.
        EXPECT_EQ(amount, c.Amount < 0 ? -c.Amount : c.Amount);
    }
}

}  // namespace
