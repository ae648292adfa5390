#include "app/load_color_file.h"

#include <new>
#include <utility>

#include "colors/color_file_writer.h"
#include "app/loaded_message.h"
#include "colors/include_files.h"

namespace {

// What the editor held above the new count stays there, as after any read.
void KeepRowsAbove(ColorTable& fresh, const ColorTable& old, int count) {
    for (int row = count + 1; row <= RowCount(old); ++row) {
        StoreRowTexts(fresh, row, TableRowTexts(old, row));
    }
}

void TakeColors(EditorState& state, FileColors& file) {
    const int count = file.Read.Colors;
    if (file.Dialect == FileDialect::Declarations) {
        RememberFileStyle(state.Styles, state.InputFileName, file.Read.Declarations);
    }
    KeepRowsAbove(*file.Table, state.Table, count);
    state.Table = std::move(*file.Table);
    file.Table.reset();
    IndexNames(state.Table, count);
    state.Dialect = file.Dialect;
    state.ColorCount = count;
    state.CurrentIndex = 1;
    // No note of an earlier load stays.
    state.MessageText = LoadNote(file.Read.Declarations);
}

}  // namespace

LoadOutcome LoadColorFile(EditorState& state) {
    FileColors file = LoadColors(state.InputFileName, FolderOpener(state.InputFileName, state.LibraryFolders));
    if (file.Outcome == LoadOutcome::NotOpened) return file.Outcome;
    state.LastInputFile = state.InputFileName;
    if (file.Outcome != LoadOutcome::Loaded) return file.Outcome;
    try {
        TakeColors(state, file);
    } catch (const std::bad_alloc&) {
        return LoadOutcome::OutOfMemory;
    }
    return LoadOutcome::Loaded;
}
