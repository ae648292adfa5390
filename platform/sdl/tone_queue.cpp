/*
 * Converts tick lengths to milliseconds, books a tone behind the last one through a single end
 * time, and makes square-wave samples whose phase carries on from call to call.
 */
#include "platform/sdl/tone_queue.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double TicksPerSecond = 18.2;
constexpr double LongestToneMs = 3600.0 * 1000.0;
constexpr std::int64_t LongestSoundMs = 60 * 1000;

}  // namespace

std::int64_t ToneLengthMs(double ticks) {
    // The negated test also catches not-a-number, for which the comparison is false.
    if (!(ticks > 0.0)) return 0;
    const double ms = std::min(ticks * 1000.0 / TicksPerSecond, LongestToneMs);
    return static_cast<std::int64_t>(std::nearbyint(ms));
}

std::int64_t NextToneStart(const ToneQueue& queue) { return queue.EndsAt; }

void StartTone(ToneQueue& queue, std::int64_t now, double ticks) {
    // With EndsAt 500 and now 450, 2 ticks (110 ms) end at 610; with now 700 they end at 810.
    queue.EndsAt = std::max(now, queue.EndsAt) + ToneLengthMs(ticks);
}

std::vector<std::int16_t> ToneSamples(SquareWave& wave, int hertz, std::int64_t lengthMs) {
    const std::int64_t ms = std::clamp<std::int64_t>(lengthMs, 0, LongestSoundMs);
    const auto count = static_cast<std::size_t>(ms * wave.SampleRate / 1000);
    std::vector<std::int16_t> samples(count, 0);
    // Silence keeps its full length, and Phase stays where it was.
    if (hertz <= 0 || wave.SampleRate <= 0 || hertz >= wave.SampleRate / 2) return samples;
    const double step = static_cast<double>(hertz) / wave.SampleRate;
    const auto low = static_cast<std::int16_t>(-wave.Amplitude);
    for (std::int16_t& s : samples) {
        s = wave.Phase < 0.5 ? wave.Amplitude : low;
        wave.Phase += step;
        if (wave.Phase >= 1.0) wave.Phase -= 1.0;
    }
    return samples;
}
