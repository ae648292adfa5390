// The cost of one command turn on the SDL machine, as the command loop runs
// it: DispatchCommand, RedrawPanel, the poll that throws waiting keys away
// (it takes the window's events and presents the screen), the Caps Lock
// indicator and the pointer. Only the wait for the next command is left out.
// Needs a display (Xvfb will do).
//   turn_bench [TURNS] [full] (10000 by default; full: the window full
//                             screen first, which needs a window manager)
// Prints the distribution of the turn times, the part of it before the
// present, and each command's median.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/caps_watch.h"
#include "app/color_look.h"
#include "app/command_input.h"
#include "app/command_table.h"
#include "app/editor_state.h"
#include "app/file_dialogs.h"
#include "app/navigation.h"
#include "app/show_panel.h"
#include "colors/color_file_reader.h"
#include "display/main_screen.h"
#include "display/preview_picture.h"
#include "display/shade_ramp.h"
#include "platform/screen_services.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_window.h"
#include "tests/support/keys.h"

namespace {

using Clock = std::chrono::steady_clock;

// Mid colours, so no command meets a limit and sounds a tone (a tone waits).
std::string WriteColourFile() {
    const char* folder = std::getenv("TMPDIR");
    const std::string path = std::string(folder != nullptr ? folder : "/tmp") + "/qen-turn-bench.dat";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    for (int n = 0; file != nullptr && n < 16; ++n) {
        std::fprintf(file, "#declare Mid%d = color red 0.%d green 0.5 blue 0.%d\r\n", n, 30 + n, 60 - n);
    }
    if (file == nullptr || std::fclose(file) != 0) {
        std::fprintf(stderr, "turn_bench: cannot write %s\n", path.c_str());
        std::exit(1);
    }
    return path;
}

// What start-up does before the first turn, without its waits.
void StartEditing(EditorState& state, const std::string& path) {
    ResetEditorState(state);
    state.InputFileName = path;
    state.OutputFileName = path;
    FillPictureBuffer(state.Picture);
    SetUpScreen();
    DrawPreviewFrame();
    ShowPanel(state);
    ReadColorFile(state);
    TakeLookOfFile(state);
    PreparePreview(0.5f, 0.5f, 0.5f, state.Look);
    DrawPreviewPicture(state.Picture);
    LoadEditColor(state);
}

// Every command that needs no answer, each undone later in the cycle.
const std::vector<std::string> Cycle = {"R",       "r",     "G",        "g",       "B", "b", "L", "D",
                                        DownArrow, UpArrow, RightArrow, LeftArrow, "P", "+", "R", "r",
                                        "G",       "g",     "B",        "b",       "L", "D", "+"};

double Microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Quantile(const std::vector<double>& sorted, double q) {
    return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
}

std::string KeyName(const std::string& key) {
    if (key.size() == 2 && key[0] == '\0') return "scan" + std::to_string(static_cast<unsigned char>(key[1]));
    return key;
}

std::string RendererName() {
    SDL_Window* window = SDL_GetWindowFromID(1);
    SDL_Renderer* renderer = window != nullptr ? SDL_GetRenderer(window) : nullptr;
    SDL_RendererInfo info;
    if (renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) return "unknown";
    return info.name;
}

// Full screen, once the window has the display's size (or 5 s have passed).
void GoFullScreen() {
    ToggleFullScreen();
    SDL_Rect display{};
    SDL_GetDisplayBounds(0, &display);
    for (int waited = 0; waited < 5000; waited += 10) {
        PumpEvents();
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(SDL_GetWindowFromID(1), &width, &height);
        if (width == display.w && height == display.h) return;
        SDL_Delay(10);
    }
}

std::string OutputSize() {
    SDL_Window* window = SDL_GetWindowFromID(1);
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

int main(int argc, char** argv) {
    const long turns = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    if (turns < 1) {
        std::fprintf(stderr, "usage: turn_bench [TURNS] [full]\n");
        return 2;
    }
    std::string error;
    if (!OpenMachine("", StartOptions{}, error)) {
        std::fprintf(stderr, "turn_bench: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    if (argc > 2 && std::string(argv[2]) == "full") GoFullScreen();
    auto state = std::make_unique<EditorState>();
    const std::string path = WriteColourFile();
    StartEditing(*state, path);

    std::vector<double> all;
    std::vector<double> drawing;
    std::map<std::string, std::vector<double>> byKey;
    for (long turn = 0; turn < turns; ++turn) {
        const std::string& key = Cycle[static_cast<std::size_t>(turn) % Cycle.size()];
        const Clock::time_point start = Clock::now();
        state->CommandKey = key;
        DispatchCommand(*state);
        ShowPanel(*state);
        drawing.push_back(Microseconds(Clock::now() - start));
        while (!ReadKey().empty()) {}
        UpdateCapsIndicator(state->Caps);
        ShowPointer();
        const double took = Microseconds(Clock::now() - start);
        all.push_back(took);
        byKey[KeyName(key)].push_back(took);
    }
    std::remove(path.c_str());

    std::sort(all.begin(), all.end());
    std::sort(drawing.begin(), drawing.end());
    constexpr double RefreshUs = 1e6 / 60.0;
    std::printf("turn.video_driver=%s\nturn.renderer=%s\nturn.window_pixels=%s\nturn.turns=%ld\n",
                SDL_GetCurrentVideoDriver(), RendererName().c_str(), OutputSize().c_str(), turns);
    std::printf(
        "turn.median_us=%.1f\nturn.p90_us=%.1f\nturn.p99_us=%.1f\nturn.p999_us=%.1f\nturn.worst_us=%.1f\n",
        Quantile(all, 0.5), Quantile(all, 0.9), Quantile(all, 0.99), Quantile(all, 0.999), all.back());
    std::printf("turn.worst_over_refresh=%.4f\n", all.back() / RefreshUs);
    std::printf("turn.before_present_median_us=%.1f\nturn.before_present_worst_us=%.1f\n",
                Quantile(drawing, 0.5), drawing.back());
    for (auto& [key, times] : byKey) {
        std::sort(times.begin(), times.end());
        std::printf("turn.median_us.%s=%.1f\n", key.c_str(), Quantile(times, 0.5));
    }
    SDL_Quit();
    return 0;
}
