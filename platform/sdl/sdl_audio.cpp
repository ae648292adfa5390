// The speaker: square waves queued on SDL's audio device. The device, and
// SDL's audio thread with it, is open only while tones sound: opened for a
// tone, closed a moment after the last one has ended, so a silent editor has
// no thread feeding silence. Without a device the tones are silent but keep
// their timing.
#include <SDL.h>

#include <vector>

#include "platform/screen_services.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/tone_queue.h"

namespace {

// Tones in quick succession (a held button at a limit) keep one device.
constexpr std::int64_t LingerMs = 250;

struct Speaker {
    SDL_AudioDeviceID Device = 0;
    bool Unavailable = false;  // no device could be opened: the run is silent
    std::int64_t CloseAt = NoDeadline;
    SquareWave Wave;
    ToneQueue Queue;
};

Speaker speaker;

bool OpenDevice() {
    if (speaker.Device != 0) return true;
    if (speaker.Unavailable) return false;
    speaker.Unavailable = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = speaker.Wave.SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    SDL_AudioSpec obtained{};
    // SDL converts to whatever the device takes, so the samples stay as made.
    speaker.Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (speaker.Device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    speaker.Unavailable = false;
    SDL_PauseAudioDevice(speaker.Device, 0);
    return true;
}

}  // namespace

void CloseSound() {
    if (speaker.Device == 0) return;
    SDL_CloseAudioDevice(speaker.Device);
    // The subsystem too: its device watcher would wake the editor.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    speaker.Device = 0;
    speaker.CloseAt = NoDeadline;
}

std::int64_t SoundDeadline() { return speaker.CloseAt; }

void CloseSoundWhenDrained() {
    const std::int64_t now = NowMs();
    if (speaker.Device == 0 || now < speaker.CloseAt) return;
    // A device that started late still holds the end of the last tone.
    const Uint32 queued = SDL_GetQueuedAudioSize(speaker.Device);
    if (queued == 0) {
        CloseSound();
        return;
    }
    const std::int64_t bytesPerSecond =
        speaker.Wave.SampleRate * static_cast<std::int64_t>(sizeof(std::int16_t));
    speaker.CloseAt = now + 1 + static_cast<std::int64_t>(queued) * 1000 / bytesPerSecond;
}

void PlayTone(int hertz, double ticks) {
    PumpEvents();
    while (NowMs() < NextToneStart(speaker.Queue)) WaitForEvents(NextToneStart(speaker.Queue));
    const std::int64_t now = NowMs();
    StartTone(speaker.Queue, now, ticks);
    const std::int64_t lengthMs = speaker.Queue.EndsAt - now;
    if (lengthMs <= 0 || !OpenDevice()) return;
    speaker.CloseAt = speaker.Queue.EndsAt + LingerMs;
    const std::vector<std::int16_t> samples = ToneSamples(speaker.Wave, hertz, lengthMs);
    SDL_QueueAudio(speaker.Device, samples.data(),
                   static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
}
