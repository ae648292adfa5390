// The Caps Lock indicator in the bottom-left corner.
#pragma once

// "CAPS" raised when Caps Lock is on, "caps" sunken when it is off.
void DrawCapsIndicator(bool on);
