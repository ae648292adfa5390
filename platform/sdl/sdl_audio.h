// The speaker: what the event pump must know of the sound device.
#pragma once

#include <cstdint>

void CloseSound();
// When the open sound device is next to be looked at (NoDeadline when none
// is open).
std::int64_t SoundDeadline();
// Closes the device once its last tone has sounded.
void CloseSoundWhenDrained();
