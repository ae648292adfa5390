/*
 * Composes the title afresh from the state at each call, so it must be shown again after a change.
 */
#include "app/window_title.h"

#include <algorithm>

#include "platform/look_names.h"
#include "platform/screen_services.h"

std::string FilesTitle(const EditorState& state) {
    std::string title = "QEN - " + state.InputFileName;
    // Without colours no row is shown, whatever the row number holds.
    const int row = std::min(state.CurrentIndex, state.ColorCount);
    // With CurrentIndex 5 and no colours this reads 0/0, as min(5, 0) is 0.
    title += " " + std::to_string(row) + "/" + std::to_string(state.ColorCount);
    if (state.OutputFileName != state.InputFileName) title += " -> " + state.OutputFileName;
    return title + " - " + std::string(LookTitle(state.Look));
}

void ShowFilesInTitle(const EditorState& state) { SetWindowTitle(FilesTitle(state)); }
