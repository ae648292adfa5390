// The one record of the editor's state, owned by the shell for the whole run.
// Every command reads and changes its fields directly; below the shell
// everything takes and gives plain values, never this record.
#pragma once

#include <string>
#include <vector>

#include "app/caps_watch.h"
#include "colors/color_file_writer.h"
#include "colors/color_history.h"
#include "colors/color_table.h"
#include "colors/component_steps.h"
#include "colors/edit_color.h"
#include "colors/file_dialect.h"
#include "display/panel_layout.h"
#include "display/preview_picture.h"
#include "platform/screen_services.h"

struct EditorState {
    std::string InputFileName;
    std::string OutputFileName;
    std::string LastInputFile;
    // Rows 1 to RowCount: every colour of the loaded file, then those saved.
    ColorTable Table;
    int CurrentIndex = 0;
    EditColor Color;
    float StepSize = FineStep;
    std::string MessageText;
    std::string CommandKey;
    // Drawn pressed at the next redraw (ShowPanel), raised after it.
    PressedButtons Pressed;
    PictureBuffer Picture{};
    FileDialect Dialect = FileDialect::Declarations;
    CapsIndicatorState Caps;
    ColorHistory History;
    // What the last find looked for; F3 looks for it again.
    std::string FindText;
    // How colours reach the screen. Each load sets it from the file until
    // the user chooses one (the look key or --look): LookChosen. Before the
    // first load the screen is the written one, as it always was.
    ColorLook Look = ColorLook::Written;
    bool LookChosen = false;
    // The colour the preview sphere shows, which only Preview changes.
    EditColor PreviewColor;
    // What the last look at a file's style found, so a save into a file
    // that is as it was reads nothing.
    StyleMemory Styles;
    // Where included files are looked for after the including file's folder.
    std::vector<std::string> LibraryFolders;
};

// Start values: every button raised, the fine step, no colours.
void ResetEditorState(EditorState& state);

// The colours the editor holds: the table's rows.
int ColorCount(const EditorState& state);
