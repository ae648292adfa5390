#include "app/command_input.h"

#include "app/endings.h"
#include "platform/screen_services.h"

namespace {

constexpr int LeftButtonOnly = 1;
constexpr int RightButtonOnly = 2;

// A left click: the key of every HotSpot that holds the point. A click on
// no HotSpot leaves CommandKey as it was.
void TakeClick(EditorState& state, const MouseReading& mouse) {
    const double x = mouse.Horizontal / 2.0;
    const double y = mouse.Vertical;
    HidePointer();
    for (const HotSpot& spot : CommandLoopSpots) {
        if (InsideHotSpot(spot, x, y)) state.CommandKey = spot.Key;
    }
}

void TakeQuestionClick(EditorState& state, std::span<const HotSpot> spots,
                       const MouseReading& mouse) {
    for (const HotSpot& spot : spots) {
        if (InsideHotSpot(spot, mouse.Horizontal, mouse.Vertical)) state.CommandKey = spot.Key;
    }
}

}  // namespace

std::string WaitForKeyboard() {
    std::string key;
    while (key.empty()) key = ReadKey();
    return key;
}

std::string UpperCaseKey(std::string key) {
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

void WaitForCommand(EditorState& state) {
    for (;;) {
        // A file dropped while a dialog ran is taken at once.
        if (FileWasDropped()) {
            state.CommandKey = DroppedFileKey;
            return;
        }
        // The mouse first: a click wins over a key typed at the same time.
        const MouseReading mouse = ReadMouse();
        if (mouse.Buttons == LeftButtonOnly) {
            TakeClick(state, mouse);
            return;
        }
        if (mouse.Buttons == RightButtonOnly) ShowExitBox();
        state.CommandKey = ReadKey();
        if (!state.CommandKey.empty()) return;
    }
}

std::string ChoicePrompt(EditorState& state, std::span<const HotSpot> spots) {
    state.CommandKey.clear();
    ShowPointer();
    for (;;) {
        // Here the key comes before the buttons.
        const MouseReading mouse = ReadMouse();
        state.CommandKey = ReadKey();
        if (!state.CommandKey.empty()) break;
        if (mouse.Buttons == LeftButtonOnly) {
            TakeQuestionClick(state, spots, mouse);
            break;
        }
        if (mouse.Buttons == RightButtonOnly) {
            state.CommandKey = EscKey;
            break;
        }
    }
    HidePointer();
    // A click beside the three choices leaves the answer to the keyboard.
    if (state.CommandKey.empty()) state.CommandKey = WaitForKeyboard();
    return UpperCaseKey(state.CommandKey);
}
