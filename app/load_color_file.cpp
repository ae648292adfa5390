/*
 * Loads a file in two stages: LoadColors reads it apart from the state, then TakeColors moves the
 * result in and starts at row 1.
 */
#include "app/load_color_file.h"

#include <new>
#include <utility>

#include "colors/color_file_writer.h"
#include "app/loaded_message.h"
#include "colors/include_files.h"

namespace {

void TakeColors(EditorState& state, FileColors& file) {
    if (file.Dialect == FileDialect::Declarations) {
        RememberFileStyle(state.Styles, state.InputFileName, file.Read.Declarations);
    }
    state.Table = std::move(*file.Table);
    // The move leaves an emptied table behind; it is dropped before the names are indexed.
    file.Table.reset();
    IndexNames(state.Table, ColorCount(state));
    state.Dialect = file.Dialect;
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
    // Running out of memory while taking the colours over becomes an outcome, which
    // LoadFailureMessage can word.
    try {
        TakeColors(state, file);
    } catch (const std::bad_alloc&) {
        return LoadOutcome::OutOfMemory;
    }
    return LoadOutcome::Loaded;
}
