#include <string_view>

#include "app/clipboard_color.h"
#include "app/color_commands.h"
#include "app/command_input.h"
#include "app/file_dialogs.h"
#include "app/navigation.h"
#include "app/window_title.h"
#include "display/main_screen.h"
#include "display/message_line.h"
#include "platform/key_texts.h"
#include "platform/screen_services.h"
#include "platform/sounds.h"

namespace {

enum class Command {
    NextColor,
    PreviousColor,
    SwitchStep,
    AdjustComponent,
    Lighten,
    Darken,
    Clear,
    Save,
    Preview,
    Files,
    CopyColor,
    PasteColor,
    LoadDroppedFile,
    Quit,  // runs nothing; the end of the turn ends the program
};

struct CommandEntry {
    std::string_view Key;
    Command What;
};

// Compared with CommandKey in this order, exactly; the first match runs.
constexpr CommandEntry CommandTable[] = {
    {DownKey, Command::NextColor},
    {RightKey, Command::NextColor},
    {UpKey, Command::PreviousColor},
    {LeftKey, Command::PreviousColor},
    {"+", Command::SwitchStep},
    {"=", Command::SwitchStep},
    {"R", Command::AdjustComponent},
    {"r", Command::AdjustComponent},
    {"G", Command::AdjustComponent},
    {"g", Command::AdjustComponent},
    {"B", Command::AdjustComponent},
    {"b", Command::AdjustComponent},
    {"L", Command::Lighten},
    {"l", Command::Lighten},
    {"D", Command::Darken},
    {"d", Command::Darken},
    {"C", Command::Clear},
    {"c", Command::Clear},
    {"S", Command::Save},
    {"s", Command::Save},
    {"W", Command::Save},
    {"w", Command::Save},
    {"V", Command::Preview},
    {"v", Command::Preview},
    {"P", Command::Preview},
    {"p", Command::Preview},
    {"F", Command::Files},
    {"f", Command::Files},
    {"I", Command::Files},
    {"i", Command::Files},
    {CtrlCKey, Command::CopyColor},
    {CtrlVKey, Command::PasteColor},
    {DroppedFileKey, Command::LoadDroppedFile},
    {EscKey, Command::Quit},
};

const CommandEntry* FindCommand(const std::string& key) {
    for (const CommandEntry& entry : CommandTable) {
        if (entry.Key == key) return &entry;
    }
    return nullptr;
}

void InvalidKey(EditorState& state) {
    ClearMessage(MessageRow);
    state.MessageText = "Invalid keypress";
    BuzzSound();
    RedrawPanel(state);
}

// Loaded as Files, Input loads a typed name; one that cannot be loaded
// changes nothing but the message.
void LoadDroppedFileCommand(EditorState& state) {
    ClearMessage(MessageRow);
    state.MessageText = LoadDroppedFile(state, TakeDroppedFile());
    ShowFilesInTitle(state);
}

void RunCommand(EditorState& state, Command what) {
    switch (what) {
        case Command::NextColor: NextColorCommand(state); break;
        case Command::PreviousColor: PreviousColorCommand(state); break;
        case Command::SwitchStep: SwitchStepCommand(state); break;
        case Command::AdjustComponent: AdjustComponentCommand(state, state.CommandKey[0]); break;
        case Command::Lighten: LightenCommand(state); break;
        case Command::Darken: DarkenCommand(state); break;
        case Command::Clear: ClearCommand(state); break;
        case Command::Save: SaveDialog(state); break;
        case Command::Preview: PreviewCommand(state); break;
        case Command::Files: FilesDialog(state); break;
        case Command::CopyColor: CopyColorCommand(state); break;
        case Command::PasteColor: PasteColorCommand(state); break;
        case Command::LoadDroppedFile: LoadDroppedFileCommand(state); break;
        case Command::Quit: break;
    }
}

}  // namespace

void DispatchCommand(EditorState& state) {
    const CommandEntry* entry = FindCommand(state.CommandKey);
    if (entry == nullptr) {
        InvalidKey(state);
        return;
    }
    RunCommand(state, entry->What);
}
