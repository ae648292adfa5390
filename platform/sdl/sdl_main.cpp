// qen: the colour editor in an SDL2 window.
#include <cstdio>
#include <string>

#include "platform/screen_services.h"
#include "platform/sdl/command_line.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/terminal_text.h"

namespace {

// Help, version and a refused command line are answered before any window
// opens, so they work without a display.
int Answer(const StartRequest& request) {
    if (request.Action == StartAction::Refuse) {
        // The error quotes the arguments, which may hold any bytes.
        std::fprintf(stderr, "%s\n%s\n", TerminalSafe(request.Error).c_str(), HelpHint);
        return 1;
    }
    const std::string text = request.Action == StartAction::Help ? HelpText(KeysHelp()) : VersionText();
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const StartRequest request = ReadCommandLine(argc, argv);
    if (request.Action != StartAction::Run) return Answer(request);
    std::string error;
    if (!OpenMachine(request.FileName, request.Options, error)) {
        // The reason may carry a driver name from the environment.
        std::fprintf(stderr, "qen: cannot open a window: %s\n", TerminalSafe(error).c_str());
        return 1;
    }
    StartEditor();
}
