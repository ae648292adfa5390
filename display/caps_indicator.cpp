/*
 * Shows Caps Lock as a raised box reading CAPS or a sunken one reading caps, and keeps it current
 * while waiting for a key.
 */
#include "display/caps_indicator.h"

#include "display/bevel_box.h"
#include "platform/key_texts.h"
#include "platform/screen_services.h"

namespace {

constexpr int BoxLeft = 6;
constexpr int BoxTop = 182;
constexpr int BoxRight = 40;
constexpr int BoxBottom = 192;
constexpr int WordRow = 24;
constexpr int WordColumn = 2;

void DrawCapsIndicator(bool on) {
    std::int16_t depth = on ? 1 : -1;
    BevelBox(BoxLeft, BoxTop, BoxRight, BoxBottom, depth);
    MoveCursor(WordRow, WordColumn);
    PrintText(on ? "CAPS" : "caps", false);
}

}  // namespace

void UpdateCapsIndicator(CapsIndicatorState& caps) {
    const bool on = CapsLockOn();
    if (on != caps.CapsWasOn || !caps.CapsDrawn) DrawCapsIndicator(on);
    caps.CapsWasOn = on;
    caps.CapsDrawn = true;
}

std::string WaitForKey(CapsIndicatorState& caps) {
    for (;;) {
        std::string key = ReadKey();
        // Comes before the key test, so a change of Caps Lock shows even on polls that bring no
        // key.
        UpdateCapsIndicator(caps);
        if (!key.empty() && !IsWheelKey(key)) return key;
    }
}
