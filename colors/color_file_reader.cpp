#include "colors/color_file_reader.h"

#include "colors/file_dialogs.h"
#include "platform/text_files.h"

namespace {

const char* const TableFullMessage = "Only the first 512 colors were loaded.";

}  // namespace

int ReadColorItems(ColorTable& table, const std::string& dialect)
{
    int next = 1;
    std::string storage;
    std::string_view item;
    while (ReadItemView(storage, item)) {
        ParseColorItem(item, table, next, dialect);
    }
    return next - 1;
}

void ReadColorFile(EditorState& state)
{
    CloseRead();
    while (!OpenRead(state.InputFileName)) {
        InputFilePrompt(state);
    }
    state.LastInputFile = state.InputFileName;
    state.FileDialect = DialectForFileName(state.InputFileName);
    int found = ReadColorItems(state.Table, state.FileDialect);
    CloseRead();
    state.ColorCount = std::int16_t(found < ColorTableRows ? found : ColorTableRows);
    state.CurrentIndex = 1;
    if (found > ColorTableRows) {
        state.MessageText = TableFullMessage;
    }
}
