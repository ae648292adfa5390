/*
 * Keeps a record per button and turns it into paced reads. The press, release and move functions
 * write the record; PaceRead reports from it and then, through Consume, marks what was reported.
 * NextReportDue answers from the same record without changing it. A release leaves PressUnread
 * set, which is how a click that ended between two reads is still seen.
 */
#include "platform/sdl/mouse_pacing.h"

#include <algorithm>
#include <limits>

namespace {

ButtonPacing* ButtonOf(MousePacing& mouse, int maskBit) {
    switch (maskBit) {
        case 1: return &mouse.Buttons[0];
        case 2: return &mouse.Buttons[1];
        case 4: return &mouse.Buttons[2];
        default: return nullptr;
    }
}

bool RecentPress(const ButtonPacing& b, std::int64_t now) {
    // A button still down reports through Held instead. A click exactly ClickMemoryMs old still
    // counts.
    return !b.Held && b.PressUnread && now - b.PressTime <= ClickMemoryMs;
}

void Consume(ButtonPacing& b, std::int64_t now) {
    if (b.Held && !b.Reported) {
        b.Reported = true;
        b.NextRepeat = now + FirstRepeatMs;
    } else if (b.Held && now >= b.NextRepeat) {
        // A late read does not bring a burst of repeats to catch up.
        b.NextRepeat += RepeatMs;
        // With NextRepeat at 400, a read at 410 sets 450, but a read at 600 sets 650, not 450.
        if (b.NextRepeat <= now) b.NextRepeat = now + RepeatMs;
    }
    b.PressUnread = false;
}

}  // namespace

void PressButton(MousePacing& mouse, int maskBit, std::int64_t time, int horizontal, int vertical) {
    ButtonPacing* b = ButtonOf(mouse, maskBit);
    if (b == nullptr) return;
    b->Held = true;
    // A new press is reported at once, whatever NextRepeat the earlier hold left.
    b->Reported = false;
    b->PressUnread = true;
    b->PressTime = time;
    b->PressHorizontal = horizontal;
    b->PressVertical = vertical;
}

void ReleaseButton(MousePacing& mouse, int maskBit) {
    ButtonPacing* b = ButtonOf(mouse, maskBit);
    if (b == nullptr) return;
    b->Held = false;
    b->Reported = false;
}

void MovePointer(MousePacing& mouse, int horizontal, int vertical) {
    mouse.Horizontal = horizontal;
    mouse.Vertical = vertical;
}

void ForgetButtons(MousePacing& mouse) {
    for (ButtonPacing& b : mouse.Buttons) b = ButtonPacing{};
}

void ForgetPresses(MousePacing& mouse) {
    // Held and Reported stay, so a hold not yet reported still is.
    for (ButtonPacing& b : mouse.Buttons) b.PressUnread = false;
}

std::int64_t NextReportDue(const MousePacing& mouse, std::int64_t now) {
    std::int64_t due = NoReportDue;
    for (const ButtonPacing& b : mouse.Buttons) {
        if (RecentPress(b, now) || (b.Held && (!b.Reported || b.NextRepeat <= now))) return now;
        if (b.Held) due = std::min(due, b.NextRepeat);
    }
    return due;
}

PacedReading PaceRead(MousePacing& mouse, std::int64_t now) {
    PacedReading result;
    result.Reading.Horizontal = mouse.Horizontal;
    result.Reading.Vertical = mouse.Vertical;
    bool waiting = false;
    std::int64_t waitUntil = std::numeric_limits<std::int64_t>::max();
    for (std::size_t i = 0; i < mouse.Buttons.size(); ++i) {
        const ButtonPacing& b = mouse.Buttons[i];
        const int bit = 1 << i;
        if (b.Held && b.Reported && now < b.NextRepeat) {
            waiting = true;
            waitUntil = std::min(waitUntil, b.NextRepeat);
        } else if (b.Held) {
            result.Reading.Buttons |= bit;
        } else if (RecentPress(b, now)) {
            result.Reading.Buttons |= bit;
            // The click counts where it was pressed, though the pointer may have moved since.
            result.Reading.Horizontal = b.PressHorizontal;
            result.Reading.Vertical = b.PressVertical;
        }
    }
    // A button between repeats delays the read only when no other button reports. With nothing
    // held, the read is Ready at once, without buttons.
    if (result.Reading.Buttons == 0 && waiting) {
        result.WaitUntil = waitUntil;
        return result;
    }
    for (ButtonPacing& b : mouse.Buttons) {
        if (b.Held && b.Reported && now < b.NextRepeat) continue;
        Consume(b, now);
    }
    result.Ready = true;
    return result;
}
