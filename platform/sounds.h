// The editor's two signals on the speaker.
#pragma once

// A rising chirp: a colour saved.
void ChirpSound();
// A low buzz: a key, an answer or a paste refused, or a file not written.
void BuzzSound();
