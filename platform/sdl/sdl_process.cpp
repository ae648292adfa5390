// The process: the command line, the environment and the end of the run,
// which leaves the text screen in the terminal.
#include <SDL.h>

#include <unistd.h>

#include <csignal>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "platform/screen_services.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/video_drivers.h"
#include "platform/sdl/wayland_probe.h"
#include "platform/terminal_text.h"
#include "platform/video_memory.h"

namespace {

std::string commandTail;
StartOptions startOptions;

// How long the window shows an error ending's text when no terminal does.
constexpr std::int64_t TextShownMs = 8000;

void WriteTextScreen(std::FILE* stream) {
    const VideoMemory& video = Video();
    const std::string text =
        TerminalSafeLines(isatty(fileno(stream)) ? TextScreenForTerminal(video) : TextScreenPlain(video));
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// Native windows on the session's own Wayland display; none on a compositor
// that cannot take one (SDL would crash there).
WaylandUse SessionWayland() {
    if (!WaylandShortcoming().empty()) return WaylandUse::Unusable;
    const char* session = std::getenv("WAYLAND_DISPLAY");
    return session != nullptr && *session != '\0' ? WaylandUse::Preferred : WaylandUse::Usable;
}

// SDL's own messages may carry names from the environment (a driver, a
// device): they reach the terminal escaped, as every text from outside.
void LogEscaped(void*, int, SDL_LogPriority priority, const char* message) {
    static constexpr const char* Levels[] = {"", "VERBOSE", "DEBUG", "INFO", "WARN", "ERROR", "CRITICAL"};
    const int level = priority > 0 && priority < int(std::size(Levels)) ? priority : 0;
    std::fprintf(stderr, "%s: %s\n", Levels[level], TerminalSafe(message != nullptr ? message : "").c_str());
}

// A driver the user names is taken as named (Wayland only where it can take
// a window); otherwise (SDL_VIDEODRIVER unset or empty) only drivers that
// show a window are tried.
bool StartVideo(std::string& error) {
    SDL_LogSetOutputFunction(LogEscaped, nullptr);
    // A desktop tool, not a game: the screen saver may start and the
    // compositor stays on.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const std::string named = NamedVideoDrivers(std::getenv("SDL_VIDEODRIVER"));
    const bool chosen = !named.empty();
    if (chosen && NamesWayland(named)) {
        error = WaylandShortcoming();
        if (!error.empty()) return false;
    }
    if (!chosen) {
        std::vector<std::string> available;
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) available.emplace_back(SDL_GetVideoDriver(i));
        const std::string drivers = VisibleVideoDrivers(available, SessionWayland());
        if (drivers.empty()) {
            error = "no display found";
            return false;
        }
        // Over an empty SDL_VIDEODRIVER, which SDL would take to mean any.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return true;
    error = chosen ? SDL_GetError() : std::string("no display found (") + SDL_GetError() + ")";
    return false;
}

// A save past the file-size limit then fails with EFBIG and is undone like
// any failed write; a farewell box sent to a closed pipe is simply lost
// (every save is on disk already). Either signal would end the run at once.
void IgnoreFileSignals() {
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

bool OpenMachine(const std::string& fileName, const StartOptions& options, std::string& error) {
    IgnoreFileSignals();
    commandTail = fileName;
    startOptions = options;
    if (!StartVideo(error)) return false;
    if (!OpenWindow(error)) {
        SDL_Quit();
        return false;
    }
    ResetInput();
    return true;
}

std::string CommandTail() { return commandTail; }

const StartOptions& GivenOptions() { return startOptions; }

std::string EnvironmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? value : "";
}

void EndProgram(int status) {
    CloseSound();
    // The window and the display connections end with the process. SDL wakes
    // its own event wait with a message sent to the window on a second
    // connection; a window destroyed on the first before the server has
    // taken that message turns a clean end into an X error and status 1 on
    // a busy machine.
    if (Video().TextMode) {
        std::FILE* stream = status == 0 ? stdout : stderr;
        WriteTextScreen(stream);
        // Started from the desktop menu, the text would reach no one.
        if (status != 0 && !isatty(fileno(stream)) && WindowHandle() != nullptr) ShowTextScreenUntil(NowMs() + TextShownMs);
    }
    std::exit(status);
}
