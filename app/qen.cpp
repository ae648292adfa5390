#include "app/qen.h"

#include <memory>

#include "app/caps_watch.h"
#include "app/color_look.h"
#include "app/command_input.h"
#include "app/command_table.h"
#include "app/endings.h"
#include "app/file_dialogs.h"
#include "app/loaded_message.h"
#include "app/navigation.h"
#include "app/show_panel.h"
#include "app/window_title.h"
#include "colors/color_file_reader.h"
#include "colors/include_files.h"
#include "display/main_screen.h"
#include "display/message_line.h"
#include "display/preview_picture.h"
#include "display/shade_ramp.h"
#include "platform/key_texts.h"
#include "platform/screen_services.h"
#include "platform/sounds.h"

namespace {

constexpr float MiddleGray = 0.5f;

// Repeated until the table holds a colour; the screen is set up anew each
// time, so a "Sorry" never lingers. A file that opens but cannot be loaded
// says why in its place.
void LoadFirstFile(EditorState& state) {
    for (;;) {
        SetUpScreen();
        DrawPreviewFrame();
        ShowPanel(state);
        const LoadOutcome outcome = ReadColorFile(state);
        if (outcome == LoadOutcome::Loaded && ColorCount(state) != 0) return;
        ShowMessage(MessageRow, outcome == LoadOutcome::Loaded ? "Sorry: No colors found in file."
                                                               : LoadFailureMessage(outcome));
        state.CommandKey = WaitForKey(state.Caps);
        ClearMessage(MessageRow);
        // An empty name never opens, so the user is asked for another.
        state.InputFileName.clear();
    }
}

void PrepareEditing(EditorState& state) {
    // The reader leaves a message only when the file held more colours than
    // the table; it then stands in place of the first colour's name.
    const std::string loadNote = state.MessageText;

    ShowMessage(MessageRow, "Setting palette...");
    state.PreviewColor = {MiddleGray, MiddleGray, MiddleGray};
    PreparePreview(MiddleGray, MiddleGray, MiddleGray, state.Look);
    DrawPreviewPicture(state.Picture);
    ClearMessage(MessageRow);

    PrintFilesLabel();

    LoadEditColor(state);
    state.MessageText = loadNote.empty() ? std::string(RowName(state.Table, state.CurrentIndex)) : loadNote;
}

void DiscardWaitingKeys() {
    while (!ReadKey().empty()) {}
}

}  // namespace

std::string StartFileName(const std::string& commandTail, const std::string& hlv) {
    const auto start = commandTail.find_first_not_of(' ');
    // Names keep their case: file names here are case-sensitive.
    if (start != std::string::npos) return commandTail.substr(start);
    if (!hlv.empty()) return hlv;
    return std::string(DefaultFileName);
}

void RunQen(EditorState& state) {
    ResetEditorState(state);
    state.LibraryFolders = LibraryFolders(GivenOptions().LibraryFolders, EnvironmentValue("HLV_LIBRARY"));
    SetSoundsOn(!GivenOptions().Quiet);
    TakeGivenLook(state);
    state.InputFileName = StartFileName(CommandTail(), EnvironmentValue("HLV"));
    state.OutputFileName = state.InputFileName;
    FillPictureBuffer(state.Picture);

    LoadFirstFile(state);
    TakeLookOfFile(state);
    ShowFilesInTitle(state);
    PrepareEditing(state);

    for (;;) {
        // Every step, load and save moves the row or the count.
        ShowFilesInTitle(state);
        ShowPanel(state);
        DiscardWaitingKeys();
        UpdateCapsIndicator(state.Caps);
        ShowPointer();
        if (WaitForCommand(state) == CommandWait::DroppedFile) {
            DroppedFileCommand(state);
        } else {
            DispatchCommand(state);
        }
    }
}

void StartEditor() {
    // The state holds the colour table and the picture: too large for the
    // stack.
    auto state = std::make_unique<EditorState>();
    RunQen(*state);
}
