// The editor's signals on the speaker, and the switch that silences them all.
#pragma once

// A rising chirp: a colour saved.
void ChirpSound();
// A low buzz: a key, an answer or a paste refused, or a file not written.
void BuzzSound();
// A short beep: a key the line entry refuses.
void BeepSound();

// While off, no signal plays a tone. On at power-on.
void SetSoundsOn(bool on);
bool SoundsOn();
