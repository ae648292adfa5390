/*
 * Decides whether colours are shown as written or as rendered, and brings the sphere and title
 * into line. A look given at the start or switched by key sets LookChosen, after which
 * TakeLookOfFile no longer follows loaded files.
 */
#include "app/color_look.h"

#include "app/window_title.h"
#include "colors/color_file_writer.h"
#include "colors/include_files.h"
#include "display/message_line.h"
#include "display/preview_picture.h"
#include "display/shade_ramp.h"

// The writer remembers the style the load read, so the file is not read again.
ColorLook LookOfLoadedFile(EditorState& state) {
    if (state.Dialect != FileDialect::Declarations) return ColorLook::Written;
    const std::optional<OutputStyle> style =
        StyleOfOutput(state.InputFileName, state.Styles, FolderOpener(state.InputFileName, state.LibraryFolders));
    // With no style found the look is rendered; only a style without semicolons gives written.
    return !style || style->Semicolon ? ColorLook::Rendered : ColorLook::Written;
}

void TakeGivenLook(EditorState& state) {
    if (!GivenOptions().Look) return;
    state.Look = *GivenOptions().Look;
    state.LookChosen = true;
}

bool TakeLookOfFile(EditorState& state) {
    if (state.LookChosen) return false;
    const ColorLook look = LookOfLoadedFile(state);
    // An unchanged look reports false, so the caller skips rebuilding the ramp.
    if (look == state.Look) return false;
    state.Look = look;
    return true;
}

void ShowLook(const EditorState& state) {
    // The sphere keeps its own colour, which can differ from the working one in state.Color.
    const EditColor& shown = state.PreviewColor;
    BuildShadeRamp(shown.Red, shown.Green, shown.Blue, state.Look);
    ShowFilesInTitle(state);
}

void SwitchLookCommand(EditorState& state) {
    ClearMessage(MessageRow);
    const bool rendered = state.Look == ColorLook::Rendered;
    state.Look = rendered ? ColorLook::Written : ColorLook::Rendered;
    state.LookChosen = true;
    ShowLook(state);
    state.MessageText = rendered ? "Showing colors as written" : "Showing colors as rendered";
}
