#include "app/command_input.h"

#include "app/endings.h"
#include "platform/key_texts.h"
#include "platform/screen_services.h"

namespace {

constexpr int LeftButtonOnly = 1;
constexpr int RightButtonOnly = 2;

// The pointer in the screen's pixels: the mouse counts the columns twice.
struct ScreenPoint {
    double X;
    double Y;
};

ScreenPoint PointerAt(const MouseReading& mouse) { return {mouse.Horizontal / 2.0, double(mouse.Vertical)}; }

bool InsideClickArea(const ClickArea& area, ScreenPoint point) {
    return area.Left < point.X && point.X < area.Right && area.Top < point.Y && point.Y < area.Bottom;
}

// A left click: the key of every area that holds the point. A click on no
// area leaves CommandKey as it was.
void TakeClick(EditorState& state, std::span<const ClickArea> areas, const MouseReading& mouse) {
    for (const ClickArea& area : areas) {
        if (InsideClickArea(area, PointerAt(mouse))) state.CommandKey = area.Key;
    }
}

bool IsAnswer(std::span<const ClickArea> areas, const std::string& key) {
    for (const ClickArea& area : areas) {
        if (area.Key == key) return true;
    }
    return false;
}

// Outside the command wait a wheel notch is no answer.
std::string ReadKeyWithoutWheel() {
    std::string key = ReadKey();
    if (IsWheelKey(key)) key.clear();
    return key;
}

}  // namespace

std::string WaitForKeyboard() {
    std::string key;
    while (key.empty()) key = ReadKeyWithoutWheel();
    return key;
}

std::string UpperCaseKey(std::string key) {
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

CommandWait WaitForCommand(EditorState& state) {
    for (;;) {
        // A file dropped while a dialog ran is taken at once. It is no key:
        // a click on no button next repeats nothing.
        if (FileWasDropped()) {
            state.CommandKey.clear();
            return CommandWait::DroppedFile;
        }
        // The mouse first: a click wins over a key typed at the same time.
        const MouseReading mouse = ReadMouse();
        if (mouse.Buttons == LeftButtonOnly) {
            HidePointer();
            TakeClick(state, CommandAreas, mouse);
            return CommandWait::Key;
        }
        if (mouse.Buttons == RightButtonOnly) ShowExitBox();
        state.CommandKey = ReadKey();
        if (!state.CommandKey.empty()) return CommandWait::Key;
    }
}

std::string ChoicePrompt(EditorState& state, std::span<const ClickArea> areas) {
    state.CommandKey.clear();
    ShowPointer();
    for (;;) {
        // Here the key comes before the buttons.
        const MouseReading mouse = ReadMouse();
        state.CommandKey = ReadKeyWithoutWheel();
        if (!state.CommandKey.empty()) break;
        if (mouse.Buttons == LeftButtonOnly) {
            TakeClick(state, areas, mouse);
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
    const std::string answer = UpperCaseKey(state.CommandKey);
    // Only an answer is held for a click on no button in the next turn.
    if (!IsAnswer(areas, answer)) state.CommandKey.clear();
    return answer;
}
