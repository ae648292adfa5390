#include <string_view>

#include "app/clipboard_color.h"
#include "app/color_commands.h"
#include "app/color_look.h"
#include "app/command_input.h"
#include "app/endings.h"
#include "app/file_dialogs.h"
#include "app/find_command.h"
#include "app/navigation.h"
#include "app/show_panel.h"
#include "app/undo_commands.h"
#include "app/window_title.h"
#include "colors/color_history.h"
#include "display/message_line.h"
#include "platform/key_texts.h"
#include "platform/screen_services.h"
#include "platform/sounds.h"

namespace {

// What runs a command: every procedure of the loop takes the record.
using CommandProcedure = void (*)(EditorState&);

struct CommandEntry {
    std::string_view Key;
    CommandProcedure Run;
    // What a change of the working colour the command makes is called in
    // the undo history; empty for a command that never changes it.
    std::string_view Change = {};
};

// A step to another row: the change is named with the row's name.
constexpr std::string_view StepTo = "step to ";

void InvalidKey(EditorState& state) {
    ClearMessage(MessageRow);
    state.MessageText = "Invalid keypress";
    BuzzSound();
    ShowPanel(state);
}

// The mute switch of a quiet room.
void SwitchSoundsCommand(EditorState& state) {
    ClearMessage(MessageRow);
    SetSoundsOn(!SoundsOn());
    state.MessageText = SoundsOn() ? "Sounds on" : "Sounds off";
}

// Esc and the Quit button end the run with the farewell box.
void QuitCommand(EditorState&) { ShowExitBox(); }

// Compared with CommandKey in this order, exactly; the first match runs.
constexpr CommandEntry CommandTable[] = {
    {DownKey, NextColorCommand, StepTo},
    {RightKey, NextColorCommand, StepTo},
    {WheelDownKey, NextColorCommand, StepTo},
    {UpKey, PreviousColorCommand, StepTo},
    {LeftKey, PreviousColorCommand, StepTo},
    {WheelUpKey, PreviousColorCommand, StepTo},
    {HomeKey, FirstColorCommand, StepTo},
    {EndKey, LastColorCommand, StepTo},
    {PageUpKey, PageBackCommand, StepTo},
    {PageDownKey, PageOnCommand, StepTo},
    {CtrlFKey, FindCommand, StepTo},
    {"/", FindCommand, StepTo},
    {F3Key, FindAgainCommand, StepTo},
    {CtrlGKey, FindAgainCommand, StepTo},
    {"+", SwitchStepCommand},
    {"=", SwitchStepCommand},
    {"R", [](EditorState& state) { AdjustComponentCommand(state, 'R'); }, "raise red"},
    {"r", [](EditorState& state) { AdjustComponentCommand(state, 'r'); }, "lower red"},
    {"G", [](EditorState& state) { AdjustComponentCommand(state, 'G'); }, "raise green"},
    {"g", [](EditorState& state) { AdjustComponentCommand(state, 'g'); }, "lower green"},
    {"B", [](EditorState& state) { AdjustComponentCommand(state, 'B'); }, "raise blue"},
    {"b", [](EditorState& state) { AdjustComponentCommand(state, 'b'); }, "lower blue"},
    {"L", LightenCommand, "lighten"},
    {"l", LightenCommand, "lighten"},
    {"D", DarkenCommand, "darken"},
    {"d", DarkenCommand, "darken"},
    {"C", ClearCommand, "clear"},
    {"c", ClearCommand, "clear"},
    {"S", SaveDialog},
    {"s", SaveDialog},
    {"W", SaveDialog},
    {"w", SaveDialog},
    {"V", PreviewCommand},
    {"v", PreviewCommand},
    {"P", PreviewCommand},
    {"p", PreviewCommand},
    {"F", FilesDialog},
    {"f", FilesDialog},
    {"I", FilesDialog},
    {"i", FilesDialog},
    {"M", SwitchSoundsCommand},
    {"m", SwitchSoundsCommand},
    {"A", SwitchLookCommand},
    {"a", SwitchLookCommand},
    {CtrlCKey, CopyColorCommand},
    {CtrlVKey, PasteColorCommand, "paste"},
    {CtrlZKey, UndoCommand},
    {CtrlYKey, RedoCommand},
    {CtrlShiftZKey, RedoCommand},
    {EscKey, QuitCommand},
};

const CommandEntry* EntryFor(const std::string& key) {
    for (const CommandEntry& entry : CommandTable) {
        if (entry.Key == key) return &entry;
    }
    return nullptr;
}

std::string ChangeName(const CommandEntry& entry, const EditorState& state) {
    if (entry.Change != StepTo) return std::string(entry.Change);
    return FittedMessage(std::string(StepTo), std::string(RowName(state.Table, state.CurrentIndex)));
}

}  // namespace

void DispatchCommand(EditorState& state) {
    const CommandEntry* entry = EntryFor(state.CommandKey);
    if (entry == nullptr) {
        InvalidKey(state);
        return;
    }
    const EditColor before = state.Color;
    entry->Run(state);
    if (!entry->Change.empty() && state.Color != before) {
        RecordChange(state.History, before, state.Color, ChangeName(*entry, state));
    }
}
