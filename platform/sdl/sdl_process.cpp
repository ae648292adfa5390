// The process: the command line, the environment and the end of the run,
// which leaves the text screen in the terminal.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/screen_services.h"
#include "platform/sdl/command_line.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/sdl/sdl_parts.h"
#include "platform/video_memory.h"

namespace {

std::string commandTail;

void WriteTextScreen(std::FILE* stream) {
    const VideoMemory& video = Video();
    const std::string text =
        isatty(fileno(stream)) ? TextScreenForTerminal(video) : TextScreenPlain(video);
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

}  // namespace

bool OpenMachine(int argc, const char* const* argv, std::string& error) {
    commandTail = JoinArguments(argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (!OpenWindow(error)) {
        SDL_Quit();
        return false;
    }
    ResetInput();
    OpenSound();
    return true;
}

std::string CommandTail() {
    return commandTail;
}

std::string EnvironmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value != nullptr ? value : "";
}

void EndProgram(int status) {
    CloseSound();
    CloseWindow();
    SDL_Quit();
    if (Video().TextMode) WriteTextScreen(status == 0 ? stdout : stderr);
    std::exit(status);
}
