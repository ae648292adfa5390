/*
 * Plays fixed tone sequences by handing them in order to PlayTone, behind one switch that the
 * signals share.
 */
#include "platform/sounds.h"

#include "platform/screen_services.h"

namespace {

struct Tone {
    int Hertz;
    double Ticks;
};

constexpr Tone ChirpTones[] = {{1500, 0.1}, {3000, 0.1}};
constexpr Tone BuzzTones[] = {{255, 1}, {540, 1}, {255, 1}, {540, 1}};
constexpr Tone BeepTones[] = {{800, 2}};

bool soundsOn = true;

// N is deduced from the table, so a sequence can grow without a separate count.
template <std::size_t N>
void PlayTones(const Tone (&tones)[N]) {
    if (!soundsOn) return;
    for (const Tone& tone : tones) PlayTone(tone.Hertz, tone.Ticks);
}

}  // namespace

void ChirpSound() { PlayTones(ChirpTones); }

void BuzzSound() { PlayTones(BuzzTones); }

void BeepSound() { PlayTones(BeepTones); }

void SetSoundsOn(bool on) { soundsOn = on; }

bool SoundsOn() { return soundsOn; }
