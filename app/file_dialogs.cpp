#include "app/file_dialogs.h"

#include <optional>
#include <utility>

#include "app/color_commands.h"
#include "app/color_look.h"
#include "app/command_input.h"
#include "app/endings.h"
#include "app/load_color_file.h"
#include "app/loaded_message.h"
#include "app/qen.h"
#include "app/save_color.h"
#include "app/show_panel.h"
#include "app/window_title.h"
#include "colors/color_file_reader.h"
#include "colors/color_file_writer.h"
#include "colors/color_history.h"
#include "colors/include_files.h"
#include "colors/save_names.h"
#include "display/message_line.h"
#include "platform/key_texts.h"
#include "platform/line_entry.h"
#include "platform/screen_services.h"
#include "platform/sounds.h"
#include "platform/text_files.h"

namespace {

constexpr int DialogTextColor = 8;
// Light, so the hint never reads as typed.
constexpr int HintColor = 15;
const std::string MacroNameMessage = "That name is a macro in the file.";

// The clash question with N shown as the default; the key itself is not shown.
std::string AskOverClash() {
    BuzzSound();
    ClearMessage(MessageRow);
    ShowMessage(MessageRow, "Name already exits. OK?   ");
    MoveCursor(CursorRow(), CursorColumn() - 2);
    PrintText("N", false);
    MoveCursor(CursorRow(), CursorColumn() - 1);
    return WaitForKeyboard();
}

std::string SaveOutcomeMessage(AppendOutcome outcome, const std::string& name,
                               const std::string& remembered) {
    switch (outcome) {
        case AppendOutcome::Appended: return name;
        case AppendOutcome::WriteFailed: return "Can't write to output file!";
        case AppendOutcome::InsideComment: return "File ends inside a comment!";
        case AppendOutcome::InsideMacro: return "File ends inside a macro!";
        case AppendOutcome::MacroName: return MacroNameMessage;
        case AppendOutcome::Busy: return "Output file is busy!";
        case AppendOutcome::OutOfMemory: return LoadFailureMessage(LoadOutcome::OutOfMemory);
        case AppendOutcome::EmptyName: break;
    }
    return remembered;
}

// The name the save would write, or a refusal: a name the ray tracer cannot
// take, or one the output file gives a macro.
std::string NameRefusal(EditorState& state, const std::string& name) {
    const NameCheck check = CheckSavedName(name);
    if (check != NameCheck::Usable) {
        return RefusalMessage(check);
    }
    const std::string& outputFile = state.OutputFileName;
    const std::optional<OutputStyle> style =
        StyleOfOutput(outputFile, state.Styles, FolderOpener(outputFile, state.LibraryFolders));
    return style && NamesMacro(*style, name) ? MacroNameMessage : std::string();
}

// A new file's colours start a new history and, unless the user chose one,
// bring the file's look.
void TakeLoadedFile(EditorState& state) {
    ClearHistory(state.History);
    if (TakeLookOfFile(state)) ShowLook(state);
}

// A file name typed at the message line's prompt. The list of matching
// names takes the message line's band between the panel's edges.
FileNameEntry FileNamePrompt() {
    FileNameEntry how;
    how.ListColumn = 2;
    how.ListWidth = TextColumns - 2;
    how.ListTop = MessageBoxTop(MessageRow);
    how.ListBottom = MessageBoxBottom(MessageRow);
    return how;
}

// False when Esc on an empty entry kept the output file as it was.
bool AskOutputFile(EditorState& state) {
    state.Pressed.set(FilesButton);
    ShowPrompt("Output file:", 20);
    FileNameEntry how = FileNamePrompt();
    how.Esc = EscInEntry::LeavesWhenEmpty;
    const std::optional<std::string> typed = ReadFileName(how);
    ClearMessage(MessageRow);
    if (!typed) return false;
    state.OutputFileName = *typed;
    return true;
}

// The name as typed, asked again after each refusal with what was typed in
// the entry. The refusal stands until a key; Esc then, or in the entry,
// gives nothing: no save.
std::optional<std::string> AskColorName(EditorState& state) {
    ShowPrompt("Color name:", 20);
    std::optional<std::string> typed = ReadLine();
    for (;;) {
        const std::string refusal = NameRefusal(state, SavedName(*typed));
        if (refusal.empty()) return typed;
        BuzzSound();
        ClearMessage(MessageRow);
        ShowMessage(MessageRow, refusal);
        if (WaitForKeyboard() == EscKey) return std::nullopt;
        ClearMessage(MessageRow);
        ShowPrompt("Color name:", 20);
        typed = ReadLine(EscInEntry::Leaves, *typed);
        if (!typed) return typed;
    }
}

// Why the input-file prompt asks, where the user has not said what to open:
// at the start, for the default name.
std::string DefaultNameHint(const EditorState& state) {
    if (!state.LastInputFile.empty() || state.InputFileName != DefaultFileName) return "";
    const std::string name(DefaultFileName);
    return NameExists(name) ? "(can't read " + name + ")" : "(no " + name + " here)";
}

// The loaded file, set aside while another is tried: the editor holds no
// colours meanwhile, and takes these back if the other does not load.
struct LoadedFile {
    std::string Name;
    ColorTable Table;
    int Current = 0;
};

LoadedFile LeaveLoadedFile(EditorState& state) {
    LoadedFile loaded{state.InputFileName, std::move(state.Table), state.CurrentIndex};
    state.Table = ColorTable{};
    state.CurrentIndex = 0;
    state.MessageText.clear();
    return loaded;
}

// Loads InputFileName, asking for another name while it cannot be opened.
LoadShown LoadInputFileSet(EditorState& state, LoadedFile& loaded) {
    const LoadOutcome outcome = ReadColorFile(state);
    ClearMessage(MessageRow);
    if (outcome != LoadOutcome::Loaded) {
        state.InputFileName = loaded.Name;
        state.Table = std::move(loaded.Table);
        state.CurrentIndex = loaded.Current;
        BuzzSound();
        return {false, LoadFailureMessage(outcome)};
    }
    TakeLoadedFile(state);
    // A note the reader leaves wins: it tells of colours not loaded.
    return {true, state.MessageText.empty() ? LoadedFileMessage(state.InputFileName) : state.MessageText};
}

// Files, Input and Both: the name comes from the input-file prompt.
LoadShown LoadAskedInputFile(EditorState& state) {
    LoadedFile loaded = LeaveLoadedFile(state);
    // Not the default name: the prompt gives no hint while editing.
    state.InputFileName.clear();
    InputFilePrompt(state);
    return LoadInputFileSet(state, loaded);
}

}  // namespace

LoadShown LoadInputFile(EditorState& state, const std::string& fileName) {
    LoadedFile loaded = LeaveLoadedFile(state);
    state.InputFileName = fileName;
    return LoadInputFileSet(state, loaded);
}

std::string LoadDroppedFile(EditorState& state, const std::string& fileName) {
    const std::string loaded = state.InputFileName;
    state.InputFileName = fileName;
    state.MessageText.clear();
    const LoadOutcome outcome = LoadColorFile(state);
    if (outcome == LoadOutcome::Loaded) {
        // Opened as Files, Both opens a typed name: later saves go into it.
        state.OutputFileName = state.InputFileName;
        TakeLoadedFile(state);
        return state.MessageText.empty() ? LoadedFileMessage(state.InputFileName) : state.MessageText;
    }
    state.InputFileName = loaded;
    BuzzSound();
    return outcome == LoadOutcome::NotOpened ? FileMessage("Can't open ", fileName)
                                             : LoadFailureMessage(outcome);
}

void DroppedFileCommand(EditorState& state) {
    ClearMessage(MessageRow);
    state.MessageText = LoadDroppedFile(state, TakeDroppedFile());
    ShowFilesInTitle(state);
}

void SaveDialog(EditorState& state) {
    ClearMessage(MessageRow);
    // A declaration line would spoil a palette map for the programs that read it.
    if (DialectForFileName(state.OutputFileName) == FileDialect::PaletteMap) {
        BuzzSound();
        state.MessageText = "Can't save into a map file!";
        return;
    }
    const std::string remembered = state.MessageText;
    state.Pressed.set(SaveButton);
    state.MessageText.clear();
    ShowPanel(state);

    const std::optional<std::string> typed = AskColorName(state);
    if (!typed) {
        ClearMessage(MessageRow);
        state.MessageText = remembered;
        return;
    }
    std::string name = SavedName(*typed);
    const bool clash = FindColorName(state.Table, ColorCount(state), name) != 0;
    const std::string answer = clash ? AskOverClash() : "Y";
    if (UpperCaseKey(answer) != "Y") return;

    ClearMessage(MessageRow);
    ShowPrompt("Comment: ", 10);
    // Esc only erases here: the entry always ends with a text.
    const std::string comment = ReadLine().value_or("");
    const AppendOutcome outcome = AppendColor(state, name, state.Color, " // " + comment);
    ClearMessage(MessageRow);
    state.MessageText = SaveOutcomeMessage(outcome, name, remembered);
}

void FilesDialog(EditorState& state) {
    state.Pressed.set(FilesButton);
    const std::string remembered = state.MessageText;
    state.MessageText = "[I]nput or [O]utput or [B]oth?";
    ClearMessage(MessageRow);
    ShowPanel(state);

    const std::string answer = ChoicePrompt(state, FilesQuestionAreas);
    std::string shownAfter;
    if (answer == "I") {
        shownAfter = LoadAskedInputFile(state).Message;
    } else if (answer == "O") {
        if (!AskOutputFile(state)) shownAfter = remembered;
    } else if (answer == "B") {
        const LoadShown shown = LoadAskedInputFile(state);
        shownAfter = shown.Message;
        if (shown.Loaded) state.OutputFileName = state.InputFileName;
    } else {
        shownAfter = remembered;
    }

    ShowFilesInTitle(state);
    state.MessageText.clear();
    ShowPanel(state);
    state.MessageText = shownAfter;
    ShowPanel(state);
}

LoadOutcome ReadColorFile(EditorState& state) {
    LoadOutcome outcome = LoadColorFile(state);
    while (outcome == LoadOutcome::NotOpened) {
        InputFilePrompt(state);
        outcome = LoadColorFile(state);
    }
    return outcome;
}

void InputFilePrompt(EditorState& state) {
    SetTextColor(DialogTextColor);
    const std::string hint = DefaultNameHint(state);
    ShowPrompt("Input file:", 20);
    FileNameEntry how = FileNamePrompt();
    // Esc on an empty entry is the way out, also while editing.
    how.Esc = EscInEntry::LeavesWhenEmpty;
    how.Hint = hint;
    how.HintColour = HintColor;
    const std::optional<std::string> typed = ReadFileName(how);
    if (!typed) ShowExitBox();
    state.InputFileName = *typed;
    state.CurrentIndex = 0;
    ClearMessage(MessageRow);
    // While editing an empty answer simply asks again: the read cannot open it.
    if (state.InputFileName.empty() && state.LastInputFile.empty()) ShowUsage();
}
