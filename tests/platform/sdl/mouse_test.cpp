/*
 * Drives the mouse pacing with made-up times in milliseconds, so that no test has to sleep.
 * Presses, releases and moves change one MousePacing, and PaceRead answers with a reading or with
 * the time to wait for. A read is not a mere query: reporting a button uses up a released click or
 * sets the next repeat of a held one, so the order of the calls matters. The last test asks
 * beforehand when a read will have something to report.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl/mouse_pacing.h"

namespace {

constexpr int Left = 1;
constexpr int Right = 2;

// The reading at time t; fails the test if the read would have to wait.
MouseReading ReadyAt(MousePacing& mouse, std::int64_t t) {
    const PacedReading r = PaceRead(mouse, t);
    // A failure is recorded and the helper goes on; the ASSERT form cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(r.Ready) << "read at " << t << " waits until " << r.WaitUntil;
    return r.Reading;
}

TEST(MousePacing, ReleasedClickIsReportedOnceAtItsPosition) {
    MousePacing mouse;
    PressButton(mouse, Left, 1000, 100, 50);
    ReleaseButton(mouse, Left);
    // Moved before the first read, to show that the click keeps the position of its press and only
    // the next reading has the new one.
    MovePointer(mouse, 300, 150);

    const MouseReading first = ReadyAt(mouse, 1200);
    EXPECT_EQ(first.Buttons, Left);
    EXPECT_EQ(first.Horizontal, 100);
    EXPECT_EQ(first.Vertical, 50);

    const MouseReading second = ReadyAt(mouse, 1210);
    EXPECT_EQ(second.Buttons, 0);
    EXPECT_EQ(second.Horizontal, 300);
    EXPECT_EQ(second.Vertical, 150);
}

TEST(MousePacing, ReleasedClickIsForgottenAfterAQuarterSecond) {
    struct Case {
        std::int64_t ReadAt;
        int Buttons;
    };
    // The limit is inclusive: 1250 - 1000 = 250 is still reported, 1251 is not.
    const Case cases[] = {{1250, Left}, {1251, 0}, {5000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("read at " + std::to_string(c.ReadAt));
        MousePacing mouse;
        PressButton(mouse, Left, 1000, 10, 10);
        ReleaseButton(mouse, Left);
        EXPECT_EQ(ReadyAt(mouse, c.ReadAt).Buttons, c.Buttons) << "read at " << c.ReadAt;
        // Either way it is gone now.
        EXPECT_EQ(ReadyAt(mouse, c.ReadAt + 1).Buttons, 0);
    }
}

TEST(MousePacing, HeldButtonRepeatsAfterFourTenthsThenTwentyASecond) {
    MousePacing mouse;
    PressButton(mouse, Left, 0, 10, 10);
    EXPECT_EQ(ReadyAt(mouse, 0).Buttons, Left);

    // Read again at once: wait for the first repeat moment.
    PacedReading r = PaceRead(mouse, 1);
    EXPECT_FALSE(r.Ready);
    EXPECT_EQ(r.WaitUntil, 400);
    // A read that has to wait changes nothing: after the tries at 1 and 399 the repeat is still
    // due at 400.
    EXPECT_FALSE(PaceRead(mouse, 399).Ready);
    EXPECT_EQ(ReadyAt(mouse, 400).Buttons, Left);

    r = PaceRead(mouse, 400);
    EXPECT_FALSE(r.Ready);
    EXPECT_EQ(r.WaitUntil, 450);
    EXPECT_EQ(ReadyAt(mouse, 450).Buttons, Left);
    EXPECT_EQ(PaceRead(mouse, 451).WaitUntil, 500);
    EXPECT_EQ(ReadyAt(mouse, 500).Buttons, Left);
}

TEST(MousePacing, LateReadDoesNotBurst) {
    MousePacing mouse;
    PressButton(mouse, Left, 0, 10, 10);
    // Called for its effect: the first report starts the repeat delay.
    ReadyAt(mouse, 0);
    // The editor was busy for a second: one report now, the next 0.05 s on.
    EXPECT_EQ(ReadyAt(mouse, 1000).Buttons, Left);
    // The repeats missed since 400 are not made up; the next one counts from this read, 1000 + 50.
    EXPECT_EQ(PaceRead(mouse, 1000).WaitUntil, 1050);
}

TEST(MousePacing, ReleaseEndsTheWait) {
    MousePacing mouse;
    PressButton(mouse, Left, 0, 10, 10);
    ReadyAt(mouse, 0);
    EXPECT_FALSE(PaceRead(mouse, 100).Ready);
    ReleaseButton(mouse, Left);
    // The press was already reported at 0, so its release leaves no click behind, and the read
    // need not wait until 400.
    EXPECT_EQ(ReadyAt(mouse, 150).Buttons, 0);
}

TEST(MousePacing, NewPressIsReportedAtOnce) {
    MousePacing mouse;
    PressButton(mouse, Left, 0, 10, 10);
    ReadyAt(mouse, 0);
    ReleaseButton(mouse, Left);
    PressButton(mouse, Left, 120, 20, 20);
    EXPECT_EQ(ReadyAt(mouse, 130).Buttons, Left);
    // The delay counts from the report at 130, not from the press at 120: 130 + 400 = 530.
    EXPECT_EQ(PaceRead(mouse, 131).WaitUntil, 530);
}

TEST(MousePacing, SecondButtonDuringAHoldIsNotDelayed) {
    MousePacing mouse;
    PressButton(mouse, Left, 0, 10, 10);
    ReadyAt(mouse, 0);
    PressButton(mouse, Right, 100, 10, 10);
    // Left is still down but not due before 400, so the reading holds Right alone.
    EXPECT_EQ(ReadyAt(mouse, 100).Buttons, Right);
}

TEST(MousePacing, ForgottenAfterFocusLoss) {
    MousePacing mouse;
    PressButton(mouse, Left, 0, 10, 10);
    PressButton(mouse, Right, 5, 10, 10);
    ReleaseButton(mouse, Right);
    // Drops both kinds of state: the button still held and the click not yet read.
    ForgetButtons(mouse);
    EXPECT_EQ(ReadyAt(mouse, 10).Buttons, 0);
}

TEST(MousePacing, ResetForgetsClicksButNotAHeldButton) {
    MousePacing mouse;
    PressButton(mouse, Left, 0, 10, 10);
    PressButton(mouse, Right, 5, 10, 10);
    ReleaseButton(mouse, Right);
    // Drops the unread right click only; the left button is still down and not yet reported, so
    // the next read gives it.
    ForgetPresses(mouse);
    EXPECT_EQ(ReadyAt(mouse, 10).Buttons, Left);
}

TEST(MousePacing, NothingHeldIsReadyAtOnce) {
    MousePacing mouse;
    MovePointer(mouse, 639, 199);
    const MouseReading r = ReadyAt(mouse, 0);
    EXPECT_EQ(r.Buttons, 0);
    EXPECT_EQ(r.Horizontal, 639);
    EXPECT_EQ(r.Vertical, 199);
}

}  // namespace

namespace {

// When a read next has something to report: the waiting window sleeps until
// then and never past it.
TEST(MousePacing, NextReportDueIsTheFirstMomentAReadReportsAButton) {
    struct Case {
        const char* Name;
        // The lambdas in the table capture nothing, which lets them convert to this plain function
        // pointer.
        void (*Prepare)(MousePacing&);
        std::int64_t At;
        std::int64_t Due;
    };
    // A report at 1000 puts the first repeat at 1400. Asked at 1450, the answer is 1450, never a
    // moment already past. With two holds, Left is due at 1400 and Right at 1200 + 400 = 1600, so
    // 1400 counts.
    const Case cases[] = {
        {"nothing held or remembered", [](MousePacing&) {}, 1000, NoReportDue},
        {"a click not yet read",
         [](MousePacing& m) {
             PressButton(m, Left, 1000, 0, 0);
             ReleaseButton(m, Left);
         },
         1100, 1100},
        {"a click too old to report",
         [](MousePacing& m) {
             PressButton(m, Left, 1000, 0, 0);
             ReleaseButton(m, Left);
         },
         1251, NoReportDue},
        {"a new hold", [](MousePacing& m) { PressButton(m, Right, 1000, 0, 0); }, 1000, 1000},
        {"a reported hold waits for its first repeat",
         [](MousePacing& m) {
             PressButton(m, Left, 1000, 0, 0);
             PaceRead(m, 1000);
         },
         1010, 1400},
        {"a repeat already due",
         [](MousePacing& m) {
             PressButton(m, Left, 1000, 0, 0);
             PaceRead(m, 1000);
         },
         1450, 1450},
        {"the earlier of two holds",
         [](MousePacing& m) {
             PressButton(m, Left, 1000, 0, 0);
             PaceRead(m, 1000);
             PressButton(m, Right, 1200, 0, 0);
             PaceRead(m, 1200);
         },
         1300, 1400},
        {"a click forgotten by a driver reset",
         [](MousePacing& m) {
             PressButton(m, Left, 1000, 0, 0);
             ReleaseButton(m, Left);
             ForgetPresses(m);
         },
         1100, NoReportDue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MousePacing mouse;
        c.Prepare(mouse);
        const std::int64_t due = NextReportDue(mouse, c.At);
        EXPECT_EQ(due, c.Due);
        // A read at the due moment reports a button.
        if (due != NoReportDue) {
            // Also shows that asking for the due moment did not use up the report.
            EXPECT_NE(PaceRead(mouse, due).Reading.Buttons, 0);
        }
    }
}

}  // namespace
