#include "app/window_title.h"

#include "platform/screen_services.h"

std::string FilesTitle(const std::string& inputFile, const std::string& outputFile) {
    std::string title = "QEN - " + inputFile;
    if (outputFile != inputFile) title += " -> " + outputFile;
    return title;
}

void ShowFilesInTitle(const EditorState& state) {
    SetWindowTitle(FilesTitle(state.InputFileName, state.OutputFileName));
}
