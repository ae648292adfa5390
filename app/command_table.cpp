#include "app/command_table.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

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
    // What the keys from this row on do, as the help says it.
    std::string_view Help = {};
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
    // Asked again after the switch, so the message tells the new setting.
    state.MessageText = SoundsOn() ? "Sounds on" : "Sounds off";
}

// Esc and the Quit button end the run with the farewell box.
void QuitCommand(EditorState&) { ShowExitBox(); }

// Each key once. A row that begins a group of keys says in the help what the
// group does; the help lists the groups in this order.
constexpr CommandEntry CommandTable[] = {
    {DownKey, NextColorCommand, StepTo, "Up and Down (or the mouse wheel) step through the colours"},
    {RightKey, NextColorCommand, StepTo},
    {WheelDownKey, NextColorCommand, StepTo},
    {UpKey, PreviousColorCommand, StepTo},
    {LeftKey, PreviousColorCommand, StepTo},
    {WheelUpKey, PreviousColorCommand, StepTo},
    {HomeKey, FirstColorCommand, StepTo, "Home and End go to the first and the last, PgUp and PgDn ten back and on"},
    {EndKey, LastColorCommand, StepTo},
    {PageUpKey, PageBackCommand, StepTo},
    {PageDownKey, PageOnCommand, StepTo},
    {CtrlFKey, FindCommand, StepTo, "Ctrl+F or / finds a colour by a part of its name, F3 or Ctrl+G the next"},
    {"/", FindCommand, StepTo},
    {F3Key, FindAgainCommand, StepTo},
    {CtrlGKey, FindAgainCommand, StepTo},
    {"R", [](EditorState& state) { AdjustComponentCommand(state, 'R'); }, "raise red",
     "R G B raise and r g b lower red, green and blue"},
    {"r", [](EditorState& state) { AdjustComponentCommand(state, 'r'); }, "lower red"},
    {"G", [](EditorState& state) { AdjustComponentCommand(state, 'G'); }, "raise green"},
    {"g", [](EditorState& state) { AdjustComponentCommand(state, 'g'); }, "lower green"},
    {"B", [](EditorState& state) { AdjustComponentCommand(state, 'B'); }, "raise blue"},
    {"b", [](EditorState& state) { AdjustComponentCommand(state, 'b'); }, "lower blue"},
    {"+", SwitchStepCommand, {}, "+ switches the step between 0.01 and 0.1"},
    {"=", SwitchStepCommand},
    {"L", LightenCommand, "lighten", "L lightens"},
    {"l", LightenCommand, "lighten"},
    {"D", DarkenCommand, "darken", "D darkens"},
    {"d", DarkenCommand, "darken"},
    {"C", ClearCommand, "clear", "C clears"},
    {"c", ClearCommand, "clear"},
    {"V", PreviewCommand, {}, "V previews"},
    {"v", PreviewCommand},
    {"P", PreviewCommand},
    {"p", PreviewCommand},
    {"A", SwitchLookCommand, {}, "A switches the look between as rendered and as written"},
    {"a", SwitchLookCommand},
    {CtrlZKey, UndoCommand, {}, "Ctrl+Z undoes a change of the colour, Ctrl+Y redoes it"},
    {CtrlYKey, RedoCommand},
    {CtrlShiftZKey, RedoCommand},
    {"S", SaveDialog, {}, "S saves"},
    {"s", SaveDialog},
    {"W", SaveDialog},
    {"w", SaveDialog},
    {"F", FilesDialog, {}, "F chooses files"},
    {"f", FilesDialog},
    {"I", FilesDialog},
    {"i", FilesDialog},
    {CtrlCKey, CopyColorCommand, {}, "Ctrl+C and Ctrl+V copy and paste the colour"},
    {CtrlVKey, PasteColorCommand, "paste"},
    {"M", SwitchSoundsCommand, {}, "M turns the sounds off and on"},
    {"m", SwitchSoundsCommand},
    {EscKey, QuitCommand, {}, "Esc quits"},
};

// The help's paragraphs are this wide, so they fit a terminal.
constexpr std::size_t HelpWidth = 72;

// The text's words, a word of one character (a key: "A", "+", "/") kept
// with the word after it.
std::vector<std::string> HelpWords(const std::string& text) {
    std::vector<std::string> words;
    bool glued = false;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string word = text.substr(start, end - start);
        if (glued) {
            words.back() += " " + word;
        } else {
            words.push_back(word);
        }
        glued = word.size() == 1;
        start = end + 1;
    }
    return words;
}

// The words in lines of at most HelpWidth characters, each with its line end.
std::string Wrapped(const std::string& text) {
    std::string lines;
    std::size_t lineLength = 0;
    for (const std::string& word : HelpWords(text)) {
        if (lineLength > 0 && lineLength + 1 + word.size() > HelpWidth) {
            lines += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            lines += ' ';
            ++lineLength;
        }
        lines += word;
        lineLength += word.size();
    }
    return lines + '\n';
}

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

std::string KeysHelp() {
    std::string keys = "Keys:";
    std::string_view separator = " ";
    for (const CommandEntry& entry : CommandTable) {
        if (entry.Help.empty()) continue;
        keys.append(separator).append(entry.Help);
        separator = "; ";
    }
    return Wrapped(keys + ". A colour file dropped on the window is opened: later saves go into it.");
}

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
