#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/sdl/tone_queue.h"

namespace {

TEST(ToneQueue, TicksAsMilliseconds) {
    EXPECT_EQ(ToneLengthMs(18.2), 1000);
    EXPECT_EQ(ToneLengthMs(1.0), 55);
    EXPECT_EQ(ToneLengthMs(0.0), 0);
    EXPECT_EQ(ToneLengthMs(-3.0), 0);
    EXPECT_EQ(ToneLengthMs(std::nan("")), 0);
    EXPECT_EQ(ToneLengthMs(std::numeric_limits<double>::infinity()), 3600 * 1000);
}

TEST(ToneQueue, EachToneStartsWhenThePreviousHasEnded) {
    ToneQueue queue;
    EXPECT_EQ(NextToneStart(queue), 0);
    StartTone(queue, 1000, 18.2);
    EXPECT_EQ(NextToneStart(queue), 2000);
    // Started late, after a pause: the tone runs from then.
    StartTone(queue, 2500, 9.1);
    EXPECT_EQ(NextToneStart(queue), 3000);
    // Started early (the caller did not wait): it still follows the last one.
    StartTone(queue, 2900, 1.0);
    EXPECT_EQ(NextToneStart(queue), 3055);
}

int Transitions(const std::vector<std::int16_t>& samples) {
    int n = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) n += samples[i] != samples[i - 1] ? 1 : 0;
    return n;
}

TEST(ToneQueue, SquareWaveOfTheFrequency) {
    SquareWave wave;
    wave.SampleRate = 8000;
    const auto samples = ToneSamples(wave, 1000, 100);
    ASSERT_EQ(samples.size(), 800u);
    // 100 periods, two edges each, the first edge at the start.
    EXPECT_EQ(Transitions(samples), 199);
    EXPECT_EQ(samples[0], wave.Amplitude);
    EXPECT_EQ(samples[4], -wave.Amplitude);
}

TEST(ToneQueue, UnplayableFrequenciesAreSilentButKeepTheirLength) {
    SquareWave wave;
    wave.SampleRate = 8000;
    for (const int hertz : {0, -50, 4000, 1000000}) {
        const auto samples = ToneSamples(wave, hertz, 50);
        EXPECT_EQ(samples.size(), 400u) << hertz;
        EXPECT_EQ(Transitions(samples), 0) << hertz;
        EXPECT_EQ(samples[0], 0) << hertz;
    }
    EXPECT_TRUE(ToneSamples(wave, 440, 0).empty());
    // Sound is capped at a minute, however long the tone.
    EXPECT_EQ(ToneSamples(wave, 440, 3600 * 1000).size(), 60u * 8000u);
}

}  // namespace
