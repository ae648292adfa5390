#include "app/window_title.h"

#include "platform/look_names.h"
#include "platform/screen_services.h"

std::string FilesTitle(const std::string& inputFile, const std::string& outputFile, ColorLook look) {
    std::string title = "QEN - " + inputFile;
    if (outputFile != inputFile) title += " -> " + outputFile;
    return title + " - " + std::string(LookTitle(look));
}

void ShowFilesInTitle(const EditorState& state) {
    SetWindowTitle(FilesTitle(state.InputFileName, state.OutputFileName, state.Look));
}
