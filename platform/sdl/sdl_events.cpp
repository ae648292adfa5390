// Keyboard and mouse from SDL's event queue, and the waits. A poll after one
// that found nothing, with nothing drawn in between, means the editor is
// waiting: it then sleeps on the queue until an event comes or something
// falls due (a held button's repeat, the sound device to close), so a
// waiting editor does not wake at all. A poll never sleeps while a key, or
// a press a mouse read is to see, is already in hand.
#include <SDL.h>

#include <algorithm>
#include <limits>

#include "platform/screen_services.h"
#include "platform/sdl/key_buffer.h"
#include "platform/sdl/key_mapping.h"
#include "platform/sdl/mouse_mapping.h"
#include "platform/sdl/mouse_pacing.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_desktop.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_window.h"
#include "platform/video_memory.h"
#include "platform/wait_watch.h"

namespace {

struct Input {
    KeyBuffer Keys;
    MousePacing Mouse;
    int PointerCounter = -1;
    bool SwallowNextText = false;
    // The key that last switched full screen, until it is let go. The switch
    // can take the keyboard from the window before the key comes up (Weston
    // does, when the title bar held the keyboard), and SDL then repeats the
    // key without end: its repeats are dropped.
    SDL_Scancode FullScreenKey = SDL_SCANCODE_UNKNOWN;
    bool CloseRequested = false;
    bool Ending = false;
    bool LastPollEmpty = false;
    std::uint64_t GenerationAtPoll = 0;
    WaitWatch Wait;
};

enum class PollKind { Key, Mouse };

Input input;

void SetPointerVisible() { SDL_ShowCursor(input.PointerCounter == 0 ? SDL_ENABLE : SDL_DISABLE); }

void HandleKeyDown(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0 && key.keysym.scancode == input.FullScreenKey) return;
    const KeyDownResult result = MapKeyDown(key.keysym.sym, key.keysym.mod);
    if (result.Action == KeyAction::ToggleFullScreen) {
        input.FullScreenKey = key.keysym.scancode;
        if (key.repeat == 0) ToggleFullScreen();
    } else if (result.Action == KeyAction::Deliver) {
        PutKey(input.Keys, result.Text);
    }
    input.SwallowNextText = result.SwallowText;
}

void HandleText(const SDL_TextInputEvent& text) {
    for (const std::string& key : TextInputKeys(text.text)) PutKey(input.Keys, key);
}

// The age of an event from its 32-bit time stamp.
std::int64_t EventTime(Uint32 timestamp) {
    const std::int64_t now = NowMs();
    const Uint32 age = static_cast<Uint32>(now) - timestamp;
    return now - age;
}

void HandleButton(const SDL_MouseButtonEvent& button) {
    const int bit = ButtonMaskBit(button.button);
    if (button.state == SDL_PRESSED) {
        const DriverPosition at = MapMouse(button.x, button.y, MouseContentRect());
        PressButton(input.Mouse, bit, EventTime(button.timestamp), at.Horizontal, at.Vertical);
        MovePointer(input.Mouse, at.Horizontal, at.Vertical);
    } else {
        ReleaseButton(input.Mouse, bit);
    }
}

void HandleMotion(const SDL_MouseMotionEvent& motion) {
    const DriverPosition at = MapMouse(motion.x, motion.y, MouseContentRect());
    MovePointer(input.Mouse, at.Horizontal, at.Vertical);
}

void HandleWheel(const SDL_MouseWheelEvent& wheel) {
    const std::string key = WheelKey(wheel.y, wheel.direction == SDL_MOUSEWHEEL_FLIPPED);
    if (!key.empty()) PutKey(input.Keys, key);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Button releases outside the window may never arrive.
            ForgetButtons(input.Mouse);
            break;
        case SDL_WINDOWEVENT_CLOSE: input.CloseRequested = true; break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED: ScreenNeedsPresenting(); break;
        default: break;
    }
}

void HandleEvent(const SDL_Event& event) {
    const bool swallow = input.SwallowNextText;
    input.SwallowNextText = false;
    switch (event.type) {
        case SDL_QUIT: input.CloseRequested = true; break;
        case SDL_KEYDOWN: HandleKeyDown(event.key); break;
        case SDL_KEYUP:
            if (event.key.keysym.scancode == input.FullScreenKey) input.FullScreenKey = SDL_SCANCODE_UNKNOWN;
            break;
        case SDL_TEXTINPUT:
            if (!swallow) HandleText(event.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        case SDL_MOUSEMOTION: HandleMotion(event.motion); break;
        case SDL_MOUSEWHEEL: HandleWheel(event.wheel); break;
        case SDL_DROPFILE: TakeDrop(event.drop); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        default: break;
    }
}

void EndIfCloseRequested() {
    if (!input.CloseRequested || input.Ending) return;
    input.Ending = true;
    EndOnCloseRequest();
}

// Without pumping again: each pump reads the display connection.
void TakeQueuedEvents() {
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        HandleEvent(event);
    }
    EndIfCloseRequested();
}

// The editor is waiting when its last poll found nothing and it has not
// drawn since: then the next poll may sleep.
bool EditorIsWaiting() { return input.LastPollEmpty && Video().Generation == input.GenerationAtPoll; }

// A key, or a dropped file the command wait takes before any key.
bool InHand() { return input.Keys.Count > 0 || FileWasDropped(); }

// When a waiting poll must stop sleeping: at once when something is in
// hand. A wait that reads only the keyboard leaves the buttons alone.
std::int64_t PollDeadline(PollKind kind) {
    const std::int64_t now = NowMs();
    if (InHand()) return now;
    std::int64_t deadline = SoundDeadline();
    if (kind == PollKind::Mouse || input.Wait.MouseRead) {
        deadline = std::min(deadline, NextReportDue(input.Mouse, now));
    }
    return deadline;
}

// Takes the events, sleeping first when the editor is waiting. True when
// it slept: what came in then is for the next polls, as a key typed while
// a poll sleeps is seen by the poll after it.
bool TakeEventsForPoll(PollKind kind) {
    bool slept = false;
    if (EditorIsWaiting()) {
        const std::int64_t deadline = PollDeadline(kind);
        slept = deadline > NowMs();
        WaitForEvents(deadline);
    } else {
        PumpEvents();
        PresentScreen();
    }
    CloseSoundWhenDrained();
    return slept;
}

void CountPoll(bool found) {
    input.LastPollEmpty = !found;
    input.GenerationAtPoll = Video().Generation;
}

}  // namespace

std::int64_t NowMs() { return static_cast<std::int64_t>(SDL_GetTicks64()); }

void ResetInput() {
    input = Input{};
    SetPointerVisible();
    SDL_StartTextInput();
}

void PumpEvents() {
    SDL_PumpEvents();
    TakeQueuedEvents();
}

void WaitForEvents(std::int64_t until) {
    PresentScreen();
    const std::int64_t now = NowMs();
    SDL_Event event;
    int got = 0;
    if (until == NoDeadline) {
        got = SDL_WaitEvent(&event);
    } else {
        const std::int64_t ms = std::clamp<std::int64_t>(until - now, 0, std::numeric_limits<int>::max());
        got = SDL_WaitEventTimeout(&event, static_cast<int>(ms));
    }
    if (got != 0) HandleEvent(event);
    TakeQueuedEvents();
}

void PauseFor(int milliseconds) {
    const std::int64_t until = NowMs() + std::max(milliseconds, 0);
    while (NowMs() < until) WaitForEvents(until);
}

std::string ReadKey() {
    std::string key;
    if (!TakeEventsForPoll(PollKind::Key)) key = TakeKey(input.Keys);
    CountPoll(!key.empty());
    if (NoteKeyPoll(input.Wait, !key.empty())) ForgetPresses(input.Mouse);
    return key;
}

bool CapsLockOn() {
    PumpEvents();
    return (SDL_GetModState() & KMOD_CAPS) != 0;
}

void ResetMouse() {
    ForgetPresses(input.Mouse);
    input.PointerCounter = -1;
    SetPointerVisible();
}

void ShowPointer() {
    if (input.PointerCounter < 0) ++input.PointerCounter;
    SetPointerVisible();
}

void HidePointer() {
    if (input.PointerCounter > std::numeric_limits<int>::min()) --input.PointerCounter;
    SetPointerVisible();
}

MouseReading ReadMouse() {
    if (TakeEventsForPoll(PollKind::Mouse)) {
        CountPoll(false);
        NoteMousePoll(input.Wait, false);
        return MouseReading{0, input.Mouse.Horizontal, input.Mouse.Vertical};
    }
    PacedReading paced = PaceRead(input.Mouse, NowMs());
    // Between a held button's repeats: no buttons, unless a key or a drop
    // comes first.
    while (!paced.Ready && !InHand()) {
        WaitForEvents(paced.WaitUntil);
        paced = PaceRead(input.Mouse, NowMs());
    }
    const bool found = paced.Reading.Buttons != 0;
    CountPoll(found);
    NoteMousePoll(input.Wait, found);
    return paced.Reading;
}

void ShowTextScreenUntil(std::int64_t until) {
    PresentTextScreen();
    for (std::int64_t now = NowMs(); now < until; now = NowMs()) {
        SDL_Event event;
        const auto ms = static_cast<int>(std::min<std::int64_t>(until - now, std::numeric_limits<int>::max()));
        if (SDL_WaitEventTimeout(&event, ms) == 0) continue;
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_MOUSEBUTTONDOWN:
            case SDL_QUIT: return;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) return;
                PresentTextScreen();
                break;
            default: break;
        }
    }
}
