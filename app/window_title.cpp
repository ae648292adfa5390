#include "app/window_title.h"

#include <algorithm>

#include "colors/color_file_writer.h"
#include "platform/look_names.h"
#include "platform/screen_services.h"

std::string FilesTitle(const EditorState& state) {
    std::string title = "QEN - " + state.InputFileName;
    // Without colours no row is shown, whatever the row number holds.
    const int row = std::min(state.CurrentIndex, ColorCount(state));
    title += " " + std::to_string(row) + "/" + std::to_string(ColorCount(state));
    if (state.OutputFileName != state.InputFileName) title += " -> " + state.OutputFileName;
    return title + " - " + std::string(LookTitle(state.Look)) + SeeThroughTitle(state.Color);
}

// The screen shows red, green and blue alone: what else of the working
// colour a save would write is named here.
std::string SeeThroughTitle(const EditColor& color) {
    std::string parts;
    if (WritesPart(color.Filter)) parts += " filter " + WrittenComponent(color.Filter);
    if (WritesPart(color.Transmit)) parts += " transmit " + WrittenComponent(color.Transmit);
    return parts.empty() ? parts : " -" + parts;
}

void ShowFilesInTitle(const EditorState& state) { SetWindowTitle(FilesTitle(state)); }
