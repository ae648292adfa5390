// The speaker: square waves queued on SDL's audio device. Without a device
// the tones are silent but keep their timing.
#include <vector>

#include "platform/screen_services.h"
#include "platform/sdl/sdl_parts.h"
#include "platform/sdl/tone_queue.h"

namespace {

struct Speaker {
    SDL_AudioDeviceID Device = 0;
    SquareWave Wave;
    ToneQueue Queue;
};

Speaker speaker;

}  // namespace

void OpenSound() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = speaker.Wave.SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    SDL_AudioSpec obtained{};
    // SDL converts to whatever the device takes, so the samples stay as made.
    speaker.Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (speaker.Device == 0) {
        // Its device watcher would wake the idle editor for nothing.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    SDL_PauseAudioDevice(speaker.Device, 0);
}

void CloseSound() {
    if (speaker.Device != 0) SDL_CloseAudioDevice(speaker.Device);
    speaker.Device = 0;
}

void PlayTone(int hertz, double ticks) {
    PumpEvents();
    while (NowMs() < NextToneStart(speaker.Queue)) {
        WaitForEvents(NextToneStart(speaker.Queue) - NowMs());
    }
    const std::int64_t now = NowMs();
    StartTone(speaker.Queue, now, ticks);
    if (speaker.Device == 0) return;
    const std::vector<std::int16_t> samples =
        ToneSamples(speaker.Wave, hertz, speaker.Queue.EndsAt - now);
    if (samples.empty()) return;
    SDL_QueueAudio(speaker.Device, samples.data(),
                   static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
}
