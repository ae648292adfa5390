// Keeping the Caps Lock indicator current, and the key wait that does.
#pragma once

#include <string>

// Caps Lock indicator memory: kept for the whole run, never reset.
struct CapsIndicatorState {
    bool CapsWasOn = false;
    bool CapsDrawn = false;
};

// Redraws the indicator when Caps Lock changed since the last call, or when it
// was never drawn.
void UpdateCapsIndicator(CapsIndicatorState& caps);
// Polls until a key arrives, updating the indicator on every poll; the
// wheel's notches are passed over.
std::string WaitForKey(CapsIndicatorState& caps);
