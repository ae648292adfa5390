#include "app/window_title.h"

#include "platform/screen_services.h"

std::string FilesTitle(const EditorState& state) {
    std::string title = "QEN - " + state.InputFileName;
    title += " " + std::to_string(state.CurrentIndex) + "/" + std::to_string(state.ColorCount);
    if (state.OutputFileName != state.InputFileName) title += " -> " + state.OutputFileName;
    return title;
}

void ShowFilesInTitle(const EditorState& state) { SetWindowTitle(FilesTitle(state)); }
