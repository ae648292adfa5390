#include "app/file_dialogs.h"

#include <optional>

#include "app/color_commands.h"
#include "app/command_input.h"
#include "app/endings.h"
#include "app/loaded_message.h"
#include "app/window_title.h"
#include "colors/color_file_reader.h"
#include "colors/color_file_writer.h"
#include "colors/save_names.h"
#include "display/main_screen.h"
#include "display/message_line.h"
#include "platform/key_texts.h"
#include "platform/line_entry.h"
#include "platform/screen_services.h"
#include "platform/sounds.h"
#include "platform/text_files.h"

namespace {

constexpr int DialogTextColor = 8;
const std::string MapDialect = "ZOL";
const std::string MacroNameMessage = "That name is a macro in the file.";

// Shows the prompt, then moves the cursor back over its trailing blanks so
// the typed text starts right after the words.
void ShowPrompt(const std::string& words, int blanks) {
    ShowMessage(MessageRow, words + std::string(static_cast<std::size_t>(blanks), ' '));
    MoveCursor(CursorRow(), CursorColumn() - blanks);
}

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
std::string NameRefusal(const std::string& outputFile, const std::string& name) {
    const NameCheck check = CheckSavedName(name);
    if (check != NameCheck::Usable) {
        return RefusalMessage(check);
    }
    const std::optional<OutputStyle> style = StyleOfOutput(outputFile);
    return style && NamesMacro(*style, name) ? MacroNameMessage : std::string();
}

// Loads the file the user names.
LoadShown LoadNamedInputFile(EditorState& state) {
    // Two blanks never open, so the input-file prompt comes up at once.
    return LoadInputFile(state, "  ");
}

void AskOutputFile(EditorState& state) {
    state.ButtonState[FilesButton] = -1;
    ShowPrompt("Output file:", 20);
    state.OutputFileName = ReadLine();
    ClearMessage(MessageRow);
}

}  // namespace

LoadShown LoadInputFile(EditorState& state, const std::string& fileName) {
    const std::string loaded = state.InputFileName;
    const int count = state.ColorCount;
    const int current = state.CurrentIndex;
    state.InputFileName = fileName;
    state.ColorCount = 0;
    state.CurrentIndex = 0;
    state.MessageText.clear();
    const LoadOutcome outcome = ReadColorFile(state);
    ClearMessage(MessageRow);
    if (outcome != LoadOutcome::Loaded) {
        // The table is as it was: so is what stands for it.
        state.InputFileName = loaded;
        state.ColorCount = count;
        state.CurrentIndex = current;
        BuzzSound();
        return {false, LoadFailureMessage(outcome)};
    }
    // A note the reader leaves wins: it tells of colours not loaded.
    return {true, state.MessageText.empty() ? LoadedFileMessage(state.InputFileName) : state.MessageText};
}

std::string LoadDroppedFile(EditorState& state, const std::string& fileName) {
    const std::string loaded = state.InputFileName;
    state.InputFileName = fileName;
    state.MessageText.clear();
    const LoadOutcome outcome = LoadColorFile(state);
    if (outcome == LoadOutcome::Loaded) {
        return state.MessageText.empty() ? LoadedFileMessage(state.InputFileName) : state.MessageText;
    }
    state.InputFileName = loaded;
    BuzzSound();
    return outcome == LoadOutcome::NotOpened ? FileMessage("Can't open ", fileName)
                                             : LoadFailureMessage(outcome);
}

void SaveDialog(EditorState& state) {
    ClearMessage(MessageRow);
    // A declaration line would spoil a palette map for the programs that read it.
    if (DialectForFileName(state.OutputFileName) == MapDialect) {
        BuzzSound();
        state.MessageText = "Can't save into a map file!";
        return;
    }
    const std::string remembered = state.MessageText;
    state.ButtonState[SaveButton] = -1;
    state.MessageText.clear();
    RedrawPanel(state);

    ShowPrompt("Color name:", 20);
    std::string name = SavedName(ReadLine());
    const std::string refusal = NameRefusal(state.OutputFileName, name);
    if (!refusal.empty()) {
        BuzzSound();
        ClearMessage(MessageRow);
        state.MessageText = refusal;
        return;
    }
    const bool clash = FindColorName(state.Table, state.ColorCount, name) != 0;
    const std::string answer = clash ? AskOverClash() : "Y";
    if (UpperCaseKey(answer) != "Y") return;

    ClearMessage(MessageRow);
    ShowPrompt("Comment: ", 10);
    const std::string comment = ReadLine();
    const AppendOutcome outcome =
        AppendColor(state, name, state.Color.Red, state.Color.Green, state.Color.Blue, " // " + comment);
    ClearMessage(MessageRow);
    state.MessageText = SaveOutcomeMessage(outcome, name, remembered);
}

void FilesDialog(EditorState& state) {
    state.ButtonState[FilesButton] = -1;
    const std::string remembered = state.MessageText;
    state.MessageText = "[I]nput or [O]utput or [B]oth?";
    ClearMessage(MessageRow);
    RedrawPanel(state);

    const std::string answer = ChoicePrompt(state, FilesQuestionAreas);
    std::string shownAfter;
    if (answer == "I") {
        shownAfter = LoadNamedInputFile(state).Message;
    } else if (answer == "O") {
        AskOutputFile(state);
    } else if (answer == "B") {
        const LoadShown shown = LoadNamedInputFile(state);
        shownAfter = shown.Message;
        if (shown.Loaded) state.OutputFileName = state.InputFileName;
    } else {
        // A cancel must not leave Esc behind to end the program.
        state.CommandKey.clear();
        shownAfter = remembered;
    }

    ShowFilesInTitle(state);
    state.MessageText.clear();
    RedrawPanel(state);
    state.MessageText = shownAfter;
    RedrawPanel(state);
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
    CloseRead();
    ShowPrompt("Input file:", 20);
    // Esc on an empty entry is the way out, also while editing.
    state.InputFileName = ReadLine(true);
    if (state.InputFileName == EscKey) ShowExitBox();
    state.ColorCount = 0;
    state.CurrentIndex = 0;
    ClearMessage(MessageRow);
    // While editing an empty answer simply asks again: the read cannot open it.
    if (state.InputFileName.empty() && state.LastInputFile.empty()) ShowUsage();
}
