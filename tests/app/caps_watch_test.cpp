// The Caps Lock indicator kept current, and the key wait that keeps it so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/caps_watch.h"
#include "display/main_screen.h"
#include "platform/memory/memory_machine.h"
#include "platform/screen_services.h"
#include "tests/display/screen_probe.h"
#include "tests/support/keys.h"

namespace {

using CapsWatchTest = DisplayTest;

// Checks that the Caps Lock box is redrawn when the lock changes and otherwise left alone, both by
// direct updates and during a key wait. CapsIndicatorState carries what was last drawn from one
// call to the next, so the tests pass the same object throughout and judge the result from the
// pixels in this box.
constexpr Rect CapsBox{6, 182, 40, 192};

TEST_F(CapsWatchTest, CapsIndicatorDrawsOnceThenOnlyOnChange) {
    CapsIndicatorState caps;
    SetTextColor(8);
    UpdateCapsIndicator(caps);
    EXPECT_TRUE(caps.CapsDrawn);
    EXPECT_FALSE(caps.CapsWasOn);
    EXPECT_TRUE(OutlineIs(CapsBox, Look::Sunken));
    EXPECT_TRUE(TextShown(24, 2, "caps", 8));

    // Painting over the box makes a needless redraw visible.
    FillBox(CapsBox.X1, CapsBox.Y1, CapsBox.X2, CapsBox.Y2, 50);
    UpdateCapsIndicator(caps);
    EXPECT_TRUE(FilledWith(CapsBox, 50)) << "redrawn without a change";
}

TEST_F(CapsWatchTest, CapsDrawnSurvivesANewScreen) {
    CapsIndicatorState caps;
    UpdateCapsIndicator(caps);
    SetUpScreen();
    UpdateCapsIndicator(caps);
    // The state still says drawn, so the update leaves the new screen's box empty.
    EXPECT_TRUE(FilledWith(CapsBox, 0));
    EXPECT_TRUE(caps.CapsDrawn);
}

TEST(WaitForKeyTest, IndicatorFlipsWhileWaitingAndKeysComeBackWhole) {
    MachineSetup setup;
    setup.Script = {CapsStep(true), KeyStep("a"), CapsStep(false), KeyStep(UpArrow)};
    std::vector<std::string> keys;
    bool raisedAfterFirst = false;
    bool capsAfterFirst = false;
    CapsIndicatorState caps;
    RunOnMachine(setup, [&] {
        SetGraphicsMode();
        SetTextColor(8);
        keys.push_back(WaitForKey(caps));
        // Read inside the run, because the second wait redraws the box when Caps Lock goes off.
        raisedAfterFirst = OutlineIs(CapsBox, Look::Raised);
        capsAfterFirst = TextShown(24, 2, "CAPS", 8);
        keys.push_back(WaitForKey(caps));
    });
    EXPECT_EQ(keys, (std::vector<std::string>{"a", UpArrow}));
    EXPECT_TRUE(raisedAfterFirst);
    EXPECT_TRUE(capsAfterFirst);
    EXPECT_TRUE(OutlineIs(CapsBox, Look::Sunken));
    EXPECT_TRUE(TextShown(24, 2, "caps", 8));
    EXPECT_FALSE(caps.CapsWasOn);
}

}  // namespace
