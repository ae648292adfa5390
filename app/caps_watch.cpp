/*
 * Polls for a key and keeps the Caps Lock indicator current between polls.
 */
#include "app/caps_watch.h"

#include "display/caps_indicator.h"
#include "platform/key_texts.h"
#include "platform/screen_services.h"

void UpdateCapsIndicator(CapsIndicatorState& caps) {
    const bool on = CapsLockOn();
    if (on != caps.CapsWasOn || !caps.CapsDrawn) DrawCapsIndicator(on);
    caps.CapsWasOn = on;
    caps.CapsDrawn = true;
}

std::string WaitForKey(CapsIndicatorState& caps) {
    for (;;) {
        std::string key = ReadKey();
        // Ahead of the key test, so the indicator follows Caps Lock even while no key comes.
        UpdateCapsIndicator(caps);
        if (!key.empty() && !IsWheelKey(key)) return key;
    }
}
