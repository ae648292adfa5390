// qen: the colour editor in an SDL2 window.
#include <cstdio>
#include <memory>
#include <string>

#include "app/editor_state.h"
#include "app/qen.h"
#include "platform/sdl/sdl_machine.h"
#include "platform/terminal_text.h"

int main(int argc, char** argv) {
    std::string error;
    if (!OpenMachine(argc, argv, error)) {
        // The reason may carry a driver name from the environment.
        std::fprintf(stderr, "qen: cannot open a window: %s\n", TerminalSafe(error).c_str());
        return 1;
    }
    // The state holds the colour table and the picture: too large for the
    // stack.
    auto state = std::make_unique<EditorState>();
    RunQen(*state);
}
