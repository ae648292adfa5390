// Tones one after another: a tone starts when the previous one has ended and
// sounds for its length while the program goes on. The sound is a square
// wave.
#pragma once

#include <cstdint>
#include <vector>

// Clock ticks of 1/18.2 second as milliseconds: negative or not-a-number
// lengths are 0; lengths are capped at one hour.
std::int64_t ToneLengthMs(double ticks);

struct ToneQueue {
    std::int64_t EndsAt = 0;  // when the last tone started ends
};

// The moment the next tone may start.
std::int64_t NextToneStart(const ToneQueue& queue);
// Starts a tone at now (not before the previous one has ended).
void StartTone(ToneQueue& queue, std::int64_t now, double ticks);

struct SquareWave {
    int SampleRate = 44100;
    std::int16_t Amplitude = 4000;
    double Phase = 0.0;  // 0 to 1 within one period, kept from tone to tone
};

// The samples of a tone of this length; silence for frequencies that cannot
// be heard or sampled. At most one minute of sound is made.
std::vector<std::int16_t> ToneSamples(SquareWave& wave, int hertz, std::int64_t lengthMs);
