#include <string_view>

#include "app/clipboard_color.h"
#include "app/color_commands.h"
#include "app/color_look.h"
#include "app/command_input.h"
#include "app/file_dialogs.h"
#include "app/find_command.h"
#include "app/navigation.h"
#include "app/undo_commands.h"
#include "app/window_title.h"
#include "colors/color_history.h"
#include "display/main_screen.h"
#include "display/message_line.h"
#include "platform/key_texts.h"
#include "platform/screen_services.h"
#include "platform/sounds.h"

namespace {

enum class Command {
    NextColor,
    PreviousColor,
    FirstColor,
    LastColor,
    PageBack,
    PageOn,
    Find,
    FindAgain,
    SwitchStep,
    AdjustComponent,
    Lighten,
    Darken,
    Clear,
    Save,
    Preview,
    Files,
    SwitchLook,
    CopyColor,
    PasteColor,
    Undo,
    Redo,
    LoadDroppedFile,
    SwitchSounds,
    Quit,  // runs nothing; the end of the turn ends the program
};

struct CommandEntry {
    std::string_view Key;
    Command What;
    // What a change of the working colour the command makes is called in
    // the undo history; empty for a command that never changes it.
    std::string_view Change = {};
};

// A step to another row: the change is named with the row's name.
constexpr std::string_view StepTo = "step to ";

// Compared with CommandKey in this order, exactly; the first match runs.
constexpr CommandEntry CommandTable[] = {
    {DownKey, Command::NextColor, StepTo},
    {RightKey, Command::NextColor, StepTo},
    {WheelDownKey, Command::NextColor, StepTo},
    {UpKey, Command::PreviousColor, StepTo},
    {LeftKey, Command::PreviousColor, StepTo},
    {WheelUpKey, Command::PreviousColor, StepTo},
    {HomeKey, Command::FirstColor, StepTo},
    {EndKey, Command::LastColor, StepTo},
    {PageUpKey, Command::PageBack, StepTo},
    {PageDownKey, Command::PageOn, StepTo},
    {CtrlFKey, Command::Find, StepTo},
    {"/", Command::Find, StepTo},
    {F3Key, Command::FindAgain, StepTo},
    {CtrlGKey, Command::FindAgain, StepTo},
    {"+", Command::SwitchStep},
    {"=", Command::SwitchStep},
    {"R", Command::AdjustComponent, "raise red"},
    {"r", Command::AdjustComponent, "lower red"},
    {"G", Command::AdjustComponent, "raise green"},
    {"g", Command::AdjustComponent, "lower green"},
    {"B", Command::AdjustComponent, "raise blue"},
    {"b", Command::AdjustComponent, "lower blue"},
    {"L", Command::Lighten, "lighten"},
    {"l", Command::Lighten, "lighten"},
    {"D", Command::Darken, "darken"},
    {"d", Command::Darken, "darken"},
    {"C", Command::Clear, "clear"},
    {"c", Command::Clear, "clear"},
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
    {"M", Command::SwitchSounds},
    {"m", Command::SwitchSounds},
    {"A", Command::SwitchLook},
    {"a", Command::SwitchLook},
    {CtrlCKey, Command::CopyColor},
    {CtrlVKey, Command::PasteColor, "paste"},
    {CtrlZKey, Command::Undo},
    {CtrlYKey, Command::Redo},
    {CtrlShiftZKey, Command::Redo},
    {DroppedFileKey, Command::LoadDroppedFile},
    {EscKey, Command::Quit},
};

const CommandEntry* FindCommand(const std::string& key) {
    for (const CommandEntry& entry : CommandTable) {
        if (entry.Key == key) return &entry;
    }
    return nullptr;
}

std::string ChangeName(const CommandEntry& entry, const EditorState& state) {
    if (entry.Change != StepTo) return std::string(entry.Change);
    return FittedMessage(std::string(StepTo), std::string(RowName(state.Table, state.CurrentIndex)));
}

void InvalidKey(EditorState& state) {
    ClearMessage(MessageRow);
    state.MessageText = "Invalid keypress";
    BuzzSound();
    RedrawPanel(state);
}

// Opened as Files, Both opens a typed name; one that cannot be loaded
// changes nothing but the message.
void LoadDroppedFileCommand(EditorState& state) {
    ClearMessage(MessageRow);
    state.MessageText = LoadDroppedFile(state, TakeDroppedFile());
    ShowFilesInTitle(state);
}

// The mute switch of a quiet room.
void SwitchSoundsCommand(EditorState& state) {
    ClearMessage(MessageRow);
    SetSoundsOn(!SoundsOn());
    state.MessageText = SoundsOn() ? "Sounds on" : "Sounds off";
}

void RunCommand(EditorState& state, Command what) {
    switch (what) {
        case Command::NextColor: NextColorCommand(state); break;
        case Command::PreviousColor: PreviousColorCommand(state); break;
        case Command::FirstColor: FirstColorCommand(state); break;
        case Command::LastColor: LastColorCommand(state); break;
        case Command::PageBack: PageBackCommand(state); break;
        case Command::PageOn: PageOnCommand(state); break;
        case Command::Find: FindCommand(state); break;
        case Command::FindAgain: FindAgainCommand(state); break;
        case Command::SwitchStep: SwitchStepCommand(state); break;
        case Command::AdjustComponent: AdjustComponentCommand(state, state.CommandKey[0]); break;
        case Command::Lighten: LightenCommand(state); break;
        case Command::Darken: DarkenCommand(state); break;
        case Command::Clear: ClearCommand(state); break;
        case Command::Save: SaveDialog(state); break;
        case Command::Preview: PreviewCommand(state); break;
        case Command::Files: FilesDialog(state); break;
        case Command::SwitchLook: SwitchLookCommand(state); break;
        case Command::CopyColor: CopyColorCommand(state); break;
        case Command::PasteColor: PasteColorCommand(state); break;
        case Command::Undo: UndoCommand(state); break;
        case Command::Redo: RedoCommand(state); break;
        case Command::LoadDroppedFile: LoadDroppedFileCommand(state); break;
        case Command::SwitchSounds: SwitchSoundsCommand(state); break;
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
    const EditColor before = state.Color;
    RunCommand(state, entry->What);
    if (!entry->Change.empty() && state.Color != before) {
        RecordChange(state.History, before, state.Color, ChangeName(*entry, state));
    }
}
