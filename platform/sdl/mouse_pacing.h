// The mouse read's pacing. The editor polls the mouse without pause and acts
// on the buttons held, so raw states would repeat a command thousands of
// times a second and a quick click could fall between two reads. The read
// therefore reports a click that was already released (once, within a short
// time), and a button held since an earlier report only at its repeat
// moments: 0.4 s after its first report, then every 0.05 s.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "platform/screen_services.h"

// Times are milliseconds on one clock.
constexpr std::int64_t ClickMemoryMs = 250;
constexpr std::int64_t FirstRepeatMs = 400;
constexpr std::int64_t RepeatMs = 50;

struct ButtonPacing {
    bool Held = false;
    bool Reported = false;        // this hold has been reported
    std::int64_t NextRepeat = 0;  // while Held and Reported
    bool PressUnread = false;     // a press no read has reported yet
    std::int64_t PressTime = 0;
    int PressHorizontal = 0;
    int PressVertical = 0;
};

struct MousePacing {
    std::array<ButtonPacing, 3> Buttons{};  // mask bits 1, 2, 4
    int Horizontal = 0;
    int Vertical = 0;
};

// maskBit is 1, 2 or 4; others are ignored.
void PressButton(MousePacing& mouse, int maskBit, std::int64_t time, int horizontal, int vertical);
void ReleaseButton(MousePacing& mouse, int maskBit);
void MovePointer(MousePacing& mouse, int horizontal, int vertical);
// Focus lost: nothing is held, no press is remembered.
void ForgetButtons(MousePacing& mouse);
// Driver reset: buttons still held stay held; earlier presses are forgotten.
void ForgetPresses(MousePacing& mouse);

struct PacedReading {
    bool Ready = false;
    MouseReading Reading;
    // When not Ready: the read must wait for this moment or a button change.
    std::int64_t WaitUntil = 0;
};

// No read is due: nothing is held or remembered.
constexpr std::int64_t NoReportDue = std::numeric_limits<std::int64_t>::max();

// The first moment from now on at which a read reports a button: now for a
// remembered click or a new hold, a held button's next repeat, or
// NoReportDue. A remembered click expires unseen; that needs no read.
std::int64_t NextReportDue(const MousePacing& mouse, std::int64_t now);

// The read at time now. Changes the record only when Ready.
PacedReading PaceRead(MousePacing& mouse, std::int64_t now);
